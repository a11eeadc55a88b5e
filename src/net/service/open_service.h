#pragma once

#include "model/entity/organization/organization_item.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

class BaseHttp;

// "/open-api": what may be asked without a signed-in user.
class OpenService {
public:
    explicit OpenService(BaseHttp &client);
    static OpenService &instance();

    // A page of the organization search, as during registration (a null page reads as empty).
    QCoro::Task<QList<OrganizationItem>> getOrganizationDataWithOutLogin(QString keyword, int pageNumber);

private:
    BaseHttp &client_;
};
