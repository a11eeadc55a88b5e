/*
 * Builds the address book: one entry per organization of the signed-in user, each with its
 * members. Mobiles are masked for a viewer who does not administer an organization that hides
 * them, except the viewer's own number. A search name filters members and drops organizations left
 * empty. Administrators also get the count of pending applications to join.
 */
#include "routes/address_book_routes.h"

#include "dev_caller.h"
#include "dev_router.h"
#include "json_body.h"
#include "storage/dev_stores.h"

#include <QJsonArray>
#include <QRegularExpression>

#include <optional>

namespace AddressBookRoutes {

namespace {

// The company's isHideMobile value that hides members' mobiles.
const QString hidden = QStringLiteral("1");

// The first run of four digits from the fourth character on becomes "****".
QString maskedMobile(QString mobile) {
    static const QRegularExpression fourDigits(QStringLiteral("\\d{4}"));
    // The search starts at index 3. Example: "13812345678" matches "1234" at index 3 and becomes
    // "138****5678"; a number without four consecutive digits there stays unchanged.
    const QRegularExpressionMatch match = fourDigits.match(mobile, 3);
    return match.hasMatch() ? mobile.replace(match.capturedStart(), 4, QStringLiteral("****")) : mobile;
}

QString flag(bool set) { return set ? QStringLiteral("1") : QStringLiteral("0"); }

struct Viewer {
    QString userId;
    bool seesMobiles = true;
};

QJsonObject empOf(const QJsonObject &profile, const OrganizationStore::Member &member, const QString &isHideMobile,
                  const Viewer &viewer) {
    const QString mobile = profile.value(QStringLiteral("mobile")).toString();
    // The viewer's own mobile is never masked, whatever the company's setting.
    const bool masked = !viewer.seesMobiles && member.userId != viewer.userId;
    const QString certification = profile.value(QStringLiteral("certificationStatus")).toString();
    // status is always "1". isQualificationCertification is "1" only when certificationStatus is
    // "2". A missing description becomes an empty string.
    return QJsonObject{
        {QStringLiteral("employeeName"), profile.value(QStringLiteral("employeeName"))},
        {QStringLiteral("id"), member.userId},
        {QStringLiteral("role"), member.role},
        {QStringLiteral("mobile"), masked ? maskedMobile(mobile) : mobile},
        {QStringLiteral("status"), QStringLiteral("1")},
        {QStringLiteral("headImgUrl"), profile.value(QStringLiteral("headImgUrl"))},
        {QStringLiteral("ecId"), member.ecId},
        {QStringLiteral("isHideMobile"), isHideMobile},
        {QStringLiteral("orderReceivingStatus"), profile.value(QStringLiteral("orderReceivingStatus"))},
        {QStringLiteral("isQualificationCertification"), flag(certification == QLatin1String("2"))},
        {QStringLiteral("isRealNameAuthentication"), profile.value(QStringLiteral("isRealNameAuthentication"))},
        {QStringLiteral("description"), profile.value(QStringLiteral("description")).toString()},
    };
}

// The members of the company whose name contains `searchName` (all without one).
QJsonArray membersOf(const DevStores &stores, const QJsonObject &company, const Viewer &viewer,
                     const std::optional<QString> &searchName) {
    const QString companyId = company.value(QStringLiteral("id")).toString();
    const QString isHideMobile = company.value(QStringLiteral("isHideMobile")).toString();
    QJsonArray members;
    for (const OrganizationStore::Member &member : stores.organizations.membersOf(companyId)) {
        // Members without a profile are left out. The name match is case-sensitive, and an empty
        // search name matches everyone because contains("") is true.
        const std::optional<QJsonObject> profile = stores.sessions.userById(member.userId);
        const bool found =
            profile && (!searchName || profile->value(QStringLiteral("employeeName")).toString().contains(*searchName));
        if (found) {
            members.append(empOf(*profile, member, isHideMobile, viewer));
        }
    }
    return members;
}

QJsonObject entryOf(const DevStores &stores, const QJsonObject &company, const QJsonArray &members, bool administers) {
    const QString companyId = company.value(QStringLiteral("id")).toString();
    return QJsonObject{
        {QStringLiteral("companyId"), companyId},
        {QStringLiteral("role"), company.value(QStringLiteral("role"))},
        {QStringLiteral("businessType"), company.value(QStringLiteral("businessType"))},
        {QStringLiteral("status"), QStringLiteral("1")},
        {QStringLiteral("totalNewEmployee"), administers ? stores.applications.pendingCount(companyId) : 0},
        {QStringLiteral("company"), company},
        {QStringLiteral("empList"), members},
    };
}

// {"appName", "searchName"}: one entry per organization of the caller; a search name keeps only the
// members whose name contains it, and the organizations that have such a member.
DevResponse addressBook(const DevRequest &request, const DevStores &stores) {
    JsonBody body = JsonBody::of(request);
    body.optionalText(QStringLiteral("appName"));
    // Without a searchName every member is kept and every organization is listed.
    const std::optional<QString> searchName = body.nullableText(QStringLiteral("searchName"));
    // The fields are read before the check, so the bad request reports every problem the body
    // holds.
    if (!body.isValid()) {
        return body.badRequest();
    }
    QJsonArray entries;
    for (const QJsonValue &value : stores.organizations.companiesOf(request.userId)) {
        const QJsonObject company = value.toObject();
        const bool administers = DevCaller::isAdministratorRole(company.value(QStringLiteral("role")).toString());
        const Viewer viewer{request.userId,
                            administers || company.value(QStringLiteral("isHideMobile")).toString() != hidden};
        const QJsonArray members = membersOf(stores, company, viewer, searchName);
        // With a search, organizations that have no matching member are omitted; without one, even
        // empty organizations are listed.
        if (!searchName || !members.isEmpty()) {
            entries.append(entryOf(stores, company, members, administers));
        }
    }
    return DevResponse::ok(entries);
}

}  // namespace

void install(DevRouter &router, DevStores &stores) {
    // Signed-in access makes request.userId the caller whose organizations are listed.
    router.add("POST", QStringLiteral("/user-service/employeeAppI/getAppEmployeeCompanyList"),
               DevRouter::Access::signedIn,
               [&stores](const DevRequest &request) { return addressBook(request, stores); });
}

}  // namespace AddressBookRoutes
