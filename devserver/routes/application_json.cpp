/*
 * Builds the JSON objects that the application routes answer with, from stored join and creation
 * records. A join record carries only ids, so the history, detail and pending builders look up the
 * organization or the applicant in DevStores and copy selected fields out of the record they find.
 * A missing organization or user gives an empty object, so the looked-up fields are read from
 * nothing instead of failing the answer.
 */
#include "routes/application_json.h"

#include "storage/dev_stores.h"

namespace {

// Empty text becomes JSON null, so a join with approvalTime "" answers "approvalTime": null; any
// non-empty text stays a string.
QJsonValue textOrNull(const QString &text) { return text.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(text); }

// An unknown id falls back to an empty object rather than an empty optional, so callers need no
// branch.
QJsonObject companyOf(const QString &companyId, const DevStores &stores) {
    return stores.organizations.company(companyId).value_or(QJsonObject());
}

QJsonObject applicantOf(const ApplicationStore::Join &join, const DevStores &stores) {
    return stores.sessions.userById(join.userId).value_or(QJsonObject());
}

}  // namespace

// companyName and nickName come from the organization's own record, not from the join.
QJsonObject ApplicationJson::historyEntryOf(const ApplicationStore::Join &join, const DevStores &stores) {
    const QJsonObject company = companyOf(join.companyId, stores);
    return QJsonObject{{QStringLiteral("joinId"), join.id},
                       {QStringLiteral("companyName"), company.value(QStringLiteral("companyName"))},
                       {QStringLiteral("nickName"), company.value(QStringLiteral("nickName"))},
                       {QStringLiteral("approveStatus"), join.status}};
}

// A creation request has no nickName to show, so it is always null; its state sits under "status",
// not under "approveStatus" as in the join history.
QJsonObject ApplicationJson::creationEntryOf(const ApplicationStore::Creation &creation) {
    return QJsonObject{{QStringLiteral("createId"), creation.id},
                       {QStringLiteral("companyName"), creation.companyName},
                       {QStringLiteral("nickName"), QJsonValue(QJsonValue::Null)},
                       {QStringLiteral("status"), creation.status}};
}

QJsonObject ApplicationJson::detailOf(const ApplicationStore::Join &join, const DevStores &stores) {
    // The applicant is looked up once. Name and mobile are each written twice, under the employee
    // keys and under the applyPerson keys, and role is fixed at "1".
    const QJsonObject applicant = applicantOf(join, stores);
    const QJsonValue name = applicant.value(QStringLiteral("employeeName"));
    const QJsonValue mobile = applicant.value(QStringLiteral("mobile"));
    return QJsonObject{{QStringLiteral("id"), join.id},
                       {QStringLiteral("companyId"), join.companyId},
                       {QStringLiteral("createTime"), join.createTime},
                       {QStringLiteral("approveStatus"), join.status},
                       {QStringLiteral("approvalTime"), textOrNull(join.approvalTime)},
                       {QStringLiteral("cancelTime"), textOrNull(join.cancelTime)},
                       {QStringLiteral("approveRemark"), textOrNull(join.remark)},
                       {QStringLiteral("employeeId"), join.userId},
                       {QStringLiteral("employeeName"), name},
                       {QStringLiteral("mobile"), mobile},
                       {QStringLiteral("role"), QStringLiteral("1")},
                       {QStringLiteral("applyPersonName"), name},
                       {QStringLiteral("applyPersonMobile"), mobile}};
}

QJsonObject ApplicationJson::pendingItemOf(const ApplicationStore::Join &join, const DevStores &stores) {
    const QJsonObject applicant = applicantOf(join, stores);
    return QJsonObject{{QStringLiteral("id"), join.id},
                       {QStringLiteral("employeeId"), join.userId},
                       {QStringLiteral("employeeName"), applicant.value(QStringLiteral("employeeName"))},
                       {QStringLiteral("mobile"), applicant.value(QStringLiteral("mobile"))},
                       {QStringLiteral("headImg"), applicant.value(QStringLiteral("headImgUrl"))}};
}
