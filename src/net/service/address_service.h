#pragma once

#include "model/entity/organization/company.h"
#include "model/entity/session/user_info.h"

#include <QList>

#include <qcoro/qcorotask.h>

class BaseHttp;

// "/user-service" organizations and their members.
class AddressService {
public:
    explicit AddressService(BaseHttp &client);
    static AddressService &instance();

    QCoro::Task<QList<Company>> getMyCompanyData();
    QCoro::Task<QList<UserInfo>> getAllPersonByCompanyId(QString companyId);

private:
    BaseHttp &client_;
};
