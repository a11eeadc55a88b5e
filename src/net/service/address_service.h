#pragma once

#include "model/entity/area/address_info.h"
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
    // The area trees: provinces, cities and districts; the simple tree without districts.
    // The data must be a list; a list of something else fails with DecodeError.
    QCoro::Task<QList<AddressInfo>> getAddressData();
    QCoro::Task<QList<AddressInfo>> getSimpleAddressData();

private:
    QCoro::Task<QList<AddressInfo>> getAreaTrees(QString path);

    BaseHttp &client_;
};
