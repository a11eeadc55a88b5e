#include "net/service/address_service.h"

#include "net/api/api_client.h"
#include "net/api/path_segment.h"
#include "util/json_reader.h"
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
        co_await client_.get(QStringLiteral("/user-service/employeeI/findByCompanyId/") + pathSegment(companyId));
    QList<UserInfo> members;
    for (const QJsonValue &element : JsonTransformUtil::transformList(response.data)) {
        members.append(UserInfo::fromJson(element.toObject()));
    }
    co_return members;
}

QCoro::Task<QList<AddressInfo>> AddressService::getAddressData() {
    QList<AddressInfo> trees = co_await getAreaTrees(QStringLiteral("/user-service/area/getAreaTree"));
    co_return trees;
}

QCoro::Task<QList<AddressInfo>> AddressService::getSimpleAddressData() {
    QList<AddressInfo> trees = co_await getAreaTrees(QStringLiteral("/user-service/area/getSimpleAreaTree"));
    co_return trees;
}

QCoro::Task<QList<AddressInfo>> AddressService::getAreaTrees(QString path) {
    const HttpResponse response = co_await client_.get(path);
    if (!response.data.isArray()) {
        throw DecodeError(QStringLiteral("AddressInfo: the data is not a list"));
    }
    QList<AddressInfo> trees;
    for (const QJsonValue &element : response.data.toArray()) {
        trees.append(AddressInfo::fromJson(JsonReader::requireObject(element, "AddressInfo")));
    }
    co_return trees;
}
