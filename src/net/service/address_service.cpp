#include "net/service/address_service.h"

#include "net/api/api_client.h"
#include "util/json_transform_util.h"

AddressService::AddressService(BaseHttp &client) : client_(client) {}

AddressService &AddressService::instance() {
    static AddressService service(ApiClient::instance());
    return service;
}

QCoro::Task<QList<Company>> AddressService::getMyCompanyData() {
    const HttpResponse response =
        co_await client_.get(QStringLiteral("/user-service/companyI/getLoginUserFirmAndMediationOrg"));
    QList<Company> companies;
    for (const QJsonValue &element : JsonTransformUtil::transformList(response.data)) {
        companies.append(Company::fromJson(element.toObject()));
    }
    co_return companies;
}

QCoro::Task<QList<UserInfo>> AddressService::getAllPersonByCompanyId(QString companyId) {
    const HttpResponse response =
        co_await client_.get(QStringLiteral("/user-service/employeeI/findByCompanyId/") + companyId);
    QList<UserInfo> members;
    for (const QJsonValue &element : JsonTransformUtil::transformList(response.data)) {
        members.append(UserInfo::fromJson(element.toObject()));
    }
    co_return members;
}
