/*
 * Organization and membership calls to "/user-service". Each call awaits one request on the shared
 * client and decodes its data into entity types. Small helpers in the anonymous namespace build
 * the bodies and query parameters. Private coroutines serve calls that differ only in path: the
 * two area trees, the two review record lists, and the POSTs whose answer is returned as raw data.
 * Decode failures such as DecodeError reach the caller as exceptions from the awaited task.
 */
#include "net/service/address_service.h"

#include "config/build_config.h"
#include "model/entity/organization/organization_search.h"
#include "model/json/record_json.h"
#include "net/api/api_client.h"
#include "net/api/path_segment.h"
#include "util/json_reader.h"
#include "util/json_transform_util.h"

namespace {

using Query = QList<QPair<QString, QString>>;

// The app name is the whole body of both review record requests.
QJsonObject appNameBody() { return QJsonObject{{QStringLiteral("appName"), buildConfig().appName}}; }

QJsonObject addressSearchBody(const std::optional<QString> &keyword) {
    return QJsonObject{{QStringLiteral("appName"), buildConfig().appName},
                       {QStringLiteral("searchName"), RecordJson::textOrNull(keyword)}};
}

Query companyQuery(const QString &companyId) { return {{QStringLiteral("companyId"), companyId}}; }

Query withdrawalQuery(const QString &joinId) {
    // Status "8" is the value that withdraws a join application.
    return {{QStringLiteral("id"), joinId}, {QStringLiteral("status"), QStringLiteral("8")}};
}

// The decision and remark are passed on as given; nothing here checks them.
Query decisionQuery(const QString &id, const QString &approveStatus, const QString &approveRemark) {
    return {{QStringLiteral("id"), id},
            {QStringLiteral("approveStatus"), approveStatus},
            {QStringLiteral("approveRemark"), approveRemark}};
}

// The flag travels as text: hide true sends isHideMobile=1, false sends 0.
Query hideMobileQuery(const QString &companyId, bool hide) {
    return {{QStringLiteral("isHideMobile"), hide ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("companyId"), companyId}};
}

// The flag is inverted: revoke true sends isAdmin=0, and revoke false sends isAdmin=1.
Query adminQuery(const QString &ecId, bool revoke) {
    return {{QStringLiteral("ecId"), ecId},
            {QStringLiteral("isAdmin"), revoke ? QStringLiteral("0") : QStringLiteral("1")}};
}

Query membershipQuery(const QString &ecId) { return {{QStringLiteral("ecId"), ecId}}; }

// Company replies must be objects; requireObject receives "Company" to name the record in its
// failure.
Company companyOf(const QJsonValue &data) { return Company::fromJson(JsonReader::requireObject(data, "Company")); }

}  // namespace

AddressService::AddressService(BaseHttp &client) : client_(client) {}

// The first call builds the service around ApiClient::instance(); every later call returns that
// same object.
AddressService &AddressService::instance() {
    static AddressService service(ApiClient::instance());
    return service;
}

QCoro::Task<QList<Company>> AddressService::getMyCompanyData() {
    const HttpResponse response =
        co_await client_.get(QStringLiteral("/user-service/companyI/getLoginUserFirmAndMediationOrg"));
    QList<Company> companies;
    // QJsonValue::toObject gives an empty object for a non-object element, so such an element
    // decodes from empty rather than failing.
    for (const QJsonValue &element : JsonTransformUtil::transformList(response.data)) {
        companies.append(Company::fromJson(element.toObject()));
    }
    co_return companies;
}

QCoro::Task<QList<UserInfo>> AddressService::getAllPersonByCompanyId(QString companyId) {
    const HttpResponse response =
        co_await client_.get(QStringLiteral("/user-service/employeeI/findByCompanyId/") + pathSegment(companyId));
    QList<UserInfo> members;
    // As with the companies, a non-object element decodes from an empty object.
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
    // Unlike the company and member lists, the area trees reject a non-array data outright, and
    // requireObject checks each element.
    if (!response.data.isArray()) {
        throw DecodeError(QStringLiteral("AddressInfo: the data is not a list"));
    }
    QList<AddressInfo> trees;
    for (const QJsonValue &element : response.data.toArray()) {
        trees.append(AddressInfo::fromJson(JsonReader::requireObject(element, "AddressInfo")));
    }
    co_return trees;
}

QCoro::Task<QList<OrganizationItem>> AddressService::getOrganizationData(QString keyword, int pageNumber) {
    // The keyword and page number go in a JSON body built by OrganizationSearch.
    const HttpResponse response =
        co_await client_.postJson(QStringLiteral("/user-service/companyI/searchInfoPageByCondition"),
                                  OrganizationSearch{keyword, pageNumber}.toJson());
    QList<OrganizationItem> page = OrganizationItem::listOfPage(response.data);
    co_return page;
}

QCoro::Task<QJsonValue> AddressService::applyJoinCompany(QString companyId) {
    QJsonValue data =
        co_await postForData(QStringLiteral("/user-service/todoEmployeeAppI/saveApplyInfo"), companyQuery(companyId));
    co_return data;
}

QCoro::Task<QList<CompanyReviewInfo>> AddressService::getApplyJoinRecord() {
    QList<CompanyReviewInfo> records =
        co_await getReviewRecords(QStringLiteral("/user-service/employeeAppI/searchSelfAllApplyEmployeeCompanyList"));
    co_return records;
}

QCoro::Task<QList<CompanyReviewInfo>> AddressService::getCreateRecord() {
    QList<CompanyReviewInfo> records =
        co_await getReviewRecords(QStringLiteral("/user-service/todoCompany/searchSelfAllCreateCompanyList"));
    co_return records;
}

QCoro::Task<QList<CompanyReviewInfo>> AddressService::getReviewRecords(QString path) {
    // Both record lists send the same body and decode the same record type; only the path differs.
    const HttpResponse response = co_await client_.postJson(path, appNameBody());
    QList<CompanyReviewInfo> records = RecordJson::list<CompanyReviewInfo>(response.data, "CompanyReviewInfo");
    co_return records;
}

QCoro::Task<CompanyJoinReviewInfoDetail> AddressService::getCompanyJoinReviewDetail(QString joinId) {
    // The id is appended to the path through pathSegment, not sent as a query parameter.
    const HttpResponse response =
        co_await client_.get(QStringLiteral("/user-service/employeeAppI/getById/") + pathSegment(joinId));
    CompanyJoinReviewInfoDetail detail =
        CompanyJoinReviewInfoDetail::fromJson(JsonReader::requireObject(response.data, "CompanyJoinReviewInfoDetail"));
    co_return detail;
}

QCoro::Task<QJsonValue> AddressService::cancelApplyJoinCompany(QString joinId) {
    QJsonValue data =
        co_await postForData(QStringLiteral("/user-service/todoemployeeI/updateStatus"), withdrawalQuery(joinId));
    co_return data;
}

QCoro::Task<QList<EmpApplyItem>> AddressService::getNewApplyData(QString companyId) {
    // The company id goes as a query parameter on a POST. The reply is decoded as EmpApplyItem
    // records rather than handed back raw.
    const HttpResponse response =
        co_await client_.post(QStringLiteral("/user-service/employeeAppI/getTodoEmpByComId"), companyQuery(companyId));
    QList<EmpApplyItem> applications = RecordJson::list<EmpApplyItem>(response.data, "EmpApplyItem");
    co_return applications;
}

QCoro::Task<QJsonValue> AddressService::handleApply(QString id, QString approveStatus, QString approveRemark) {
    QJsonValue data = co_await postForData(QStringLiteral("/user-service/todoEmployeeAppI/todoApproveEmployee"),
                                           decisionQuery(id, approveStatus, approveRemark));
    co_return data;
}

// Six action calls use this: apply, withdraw, decide, hide numbers, set admin and resign. The
// envelope's data comes back undecoded for the caller to read.
QCoro::Task<QJsonValue> AddressService::postForData(QString path, QList<QPair<QString, QString>> query) {
    const HttpResponse response = co_await client_.post(path, query);
    QJsonValue data = response.data;
    co_return data;
}

QCoro::Task<qint64> AddressService::getApplyNum(QString companyId) {
    const HttpResponse response =
        co_await client_.post(QStringLiteral("/user-service/employeeAppI/countNewEmployee"), companyQuery(companyId));
    // The count is read by RecordJson::count in its number form, not here.
    const qint64 count =
        RecordJson::count(response.data, QStringLiteral("data"), "applyNum", RecordJson::CountForm::number);
    co_return count;
}

QCoro::Task<QList<AddressListItem>> AddressService::getAddressListSearchData(std::optional<QString> keyword) {
    // A missing keyword still sends a body; the keyword goes in as an optional.
    const HttpResponse response = co_await client_.postJson(
        QStringLiteral("/user-service/employeeAppI/getAppEmployeeCompanyList"), addressSearchBody(keyword));
    QList<AddressListItem> items = RecordJson::list<AddressListItem>(response.data, "AddressListItem");
    co_return items;
}

QCoro::Task<Company> AddressService::getCompanyInfo(QString companyId) {
    const HttpResponse response = co_await client_.post(
        QStringLiteral("/user-service/todoCompany/searchCreateCompanyInfoById"), companyQuery(companyId));
    // getCompanyInfo and editOrganization both decode through companyOf, so a non-object data
    // fails the same way in each.
    Company company = companyOf(response.data);
    co_return company;
}

QCoro::Task<Company> AddressService::editOrganization(CompanyEditParam edit) {
    const HttpResponse response =
        co_await client_.postJson(QStringLiteral("/user-service/companyI/companyEditApp"), edit.toJson());
    Company company = companyOf(response.data);
    co_return company;
}

QCoro::Task<QJsonValue> AddressService::hidePhoneChange(QString companyId, bool hide) {
    QJsonValue data = co_await postForData(QStringLiteral("/user-service/companyI/updateIsHideMobile"),
                                           hideMobileQuery(companyId, hide));
    co_return data;
}

QCoro::Task<QJsonValue> AddressService::setAdmin(QString ecId, bool revoke) {
    QJsonValue data =
        co_await postForData(QStringLiteral("/user-service/employeeAppI/setAdmin"), adminQuery(ecId, revoke));
    co_return data;
}

QCoro::Task<QJsonValue> AddressService::applyResign(QString ecId) {
    QJsonValue data =
        co_await postForData(QStringLiteral("/user-service/employeeAppI/leaveAndDelete"), membershipQuery(ecId));
    co_return data;
}
