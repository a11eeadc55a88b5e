/*
 * Serves a debtor's contacts. The list starts with an entry built from the debtor record and
 * follows it with the stored contacts. Saving fills a contact from the body and collects every
 * refusal on the JsonBody before one isValid check, then checks membership and debtor visibility,
 * then inserts or updates. saveSelf writes the phone and reachability back onto the debtor record
 * itself. Each handler asks seesDebtor with the caller's company ids, and a debtor the caller
 * cannot see is answered exactly like a missing one.
 */
#include "routes/contact_routes.h"

#include "dev_caller.h"
#include "dev_router.h"
#include "json_body.h"
#include "storage/dev_stores.h"

namespace ContactRoutes {

namespace {

// Limits are compared with QString::size, so they count UTF-16 units; a name of ten Chinese
// characters passes and an eleventh is refused.
constexpr qsizetype longestName = 10;
constexpr qsizetype longestPhone = 20;
constexpr qsizetype longestRelation = 5;

// isConnect values are matched as exact strings, so "1" passes while "3" or "1 " is refused.
const QStringList reachability{QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2")};
const QStringList sexes{QStringLiteral("男"), QStringLiteral("女")};

// Also used when the debtor exists but the caller cannot see it, so the answer does not tell the
// two apart.
DevResponse debtorNotFound() { return DevResponse::fail(QStringLiteral("债务人不存在"), 404); }
DevResponse contactNotFound() { return DevResponse::fail(QStringLiteral("联系人不存在"), 404); }

bool seesDebtor(const DevRequest &request, const DevStores &stores, const QString &idCard) {
    return stores.cases.isDebtorVisibleTo(idCard, DevCaller::of(request, stores).companyIds());
}

// The debtor as the first entry of the list; it has no contact id.
QJsonObject selfEntry(const QJsonObject &debtor) {
    // The id card fills both idCard and relatedIdCard, so the self entry is shaped like a contact
    // related to this same debtor.
    const QString idCard = debtor.value(QStringLiteral("debtorIdCard")).toString();
    return QJsonObject{{QStringLiteral("name"), debtor.value(QStringLiteral("debtorName"))},
                       {QStringLiteral("phone"), debtor.value(QStringLiteral("debtorPhone"))},
                       {QStringLiteral("sex"), debtor.value(QStringLiteral("debtorSex"))},
                       {QStringLiteral("isConnect"), debtor.value(QStringLiteral("isConnect"))},
                       {QStringLiteral("relationship"), QStringLiteral("本人")},
                       {QStringLiteral("idCard"), idCard},
                       {QStringLiteral("relatedIdCard"), idCard},
                       {QStringLiteral("isSelf"), true}};
}

DevResponse contactList(const DevRequest &request, DevStores &stores) {
    // The id card is whatever follows the route's trailing slash.
    const QString idCard = request.pathTail();
    const std::optional<QJsonObject> debtor = stores.cases.debtor(idCard);
    if (!debtor || !seesDebtor(request, stores, idCard)) {
        return debtorNotFound();
    }
    // The self entry is always first, so the list has at least one element for any visible debtor.
    QJsonArray contacts{selfEntry(*debtor)};
    for (const QJsonValue &contact : stores.contacts.contactsOf(idCard)) {
        contacts.append(contact);
    }
    return DevResponse::ok(contacts);
}

// refuse records the problem on the body instead of returning, so later checks still run and the
// final isValid check decides.
void checkLength(JsonBody &body, const QString &key, const QString &value, qsizetype longest) {
    if (value.size() > longest) {
        body.refuse(key);
    }
}

DevResponse save(const DevRequest &request, DevStores &stores) {
    JsonBody body = JsonBody::of(request);
    // An absent, null or empty id means a new contact; any other value means an update of that id.
    const std::optional<QString> id = body.nullableText(QStringLiteral("id"));
    QJsonObject contact{{QStringLiteral("name"), body.text(QStringLiteral("name"))},
                        {QStringLiteral("phone"), body.text(QStringLiteral("phone"))},
                        {QStringLiteral("relationship"), body.text(QStringLiteral("relationship"))},
                        {QStringLiteral("sex"), body.text(QStringLiteral("sex"))},
                        {QStringLiteral("isConnect"), body.text(QStringLiteral("isConnect"))},
                        {QStringLiteral("createCoId"), body.text(QStringLiteral("createCoId"))},
                        {QStringLiteral("createCoName"), body.optionalText(QStringLiteral("createCoName"))},
                        {QStringLiteral("relatedIdCard"), body.text(QStringLiteral("relatedIdCard"))},
                        {QStringLiteral("isSelf"), false}};
    body.optionalText(QStringLiteral("sourceType"));
    const auto value = [&contact](const char *key) { return contact.value(QLatin1String(key)).toString(); };
    checkLength(body, QStringLiteral("name"), value("name"), longestName);
    checkLength(body, QStringLiteral("phone"), value("phone"), longestPhone);
    checkLength(body, QStringLiteral("relationship"), value("relationship"), longestRelation);
    // The label the self entry carries is refused, so the debtor stays the only entry with that
    // relationship.
    if (value("relationship") == QStringLiteral("本人")) {
        body.refuse(QStringLiteral("relationship"), QStringLiteral("自定义关系不能为本人"));
    }
    // The sex and reachability check runs only when nothing else was refused. When sex is bad,
    // only sex is reported even if isConnect is bad too. With sex "男" and isConnect "3", isConnect
    // is refused.
    if (body.isValid() && (!sexes.contains(value("sex")) || !reachability.contains(value("isConnect")))) {
        body.refuse(sexes.contains(value("sex")) ? QStringLiteral("isConnect") : QStringLiteral("sex"));
    }
    if (!body.isValid()) {
        return body.badRequest();
    }
    // Membership is checked only after the body is valid, so a malformed body gets 400 before any
    // 403.
    if (!DevCaller::of(request, stores).isMember(value("createCoId"))) {
        return DevResponse::fail(QStringLiteral("您不是该机构的成员"), 403);
    }
    // Visibility is checked for the debtor named in the body, not for any stored one.
    if (!seesDebtor(request, stores, value("relatedIdCard"))) {
        return debtorNotFound();
    }
    if (!id || id->isEmpty()) {
        // The store signals a failed insert with an empty id.
        const QString newId = stores.contacts.insert(contact);
        return newId.isEmpty() ? DevResponse::fail(QStringLiteral("保存失败，请稍后再试")) : DevResponse::ok(newId);
    }
    const std::optional<QJsonObject> stored = stores.contacts.byId(*id);
    // The stored contact must already belong to the debtor named in the body. Since only that
    // debtor's visibility was checked, this keeps an update from reaching or moving a contact of
    // another debtor.
    if (!stored || stored->value(QStringLiteral("relatedIdCard")).toString() != value("relatedIdCard")) {
        return contactNotFound();
    }
    // The id is put into the record handed to update, so the store knows which contact it
    // replaces.
    contact.insert(QStringLiteral("id"), *id);
    stores.contacts.update(contact);
    return DevResponse::ok(*id);
}

// Only the debtor's phone and isConnect change; the id card in the body chooses the debtor.
DevResponse saveSelf(const DevRequest &request, DevStores &stores) {
    JsonBody body = JsonBody::of(request);
    const QString phone = body.text(QStringLiteral("phone"));
    const QString connect = body.text(QStringLiteral("isConnect"));
    const QString idCard = body.text(QStringLiteral("idCard"));
    checkLength(body, QStringLiteral("phone"), phone, longestPhone);
    // Reachability is checked only when the phone length already passed.
    if (body.isValid() && !reachability.contains(connect)) {
        body.refuse(QStringLiteral("isConnect"));
    }
    if (!body.isValid()) {
        return body.badRequest();
    }
    // The debtor is copied, changed and saved back whole through saveDebtor.
    std::optional<QJsonObject> debtor = stores.cases.debtor(idCard);
    if (!debtor || !seesDebtor(request, stores, idCard)) {
        return debtorNotFound();
    }
    debtor->insert(QStringLiteral("debtorPhone"), phone);
    debtor->insert(QStringLiteral("isConnect"), connect);
    stores.cases.saveDebtor(*debtor);
    return DevResponse::ok();
}

DevResponse remove(const DevRequest &request, DevStores &stores) {
    const QString id = request.pathTail();
    const std::optional<QJsonObject> contact = stores.contacts.byId(id);
    // Visibility comes from the stored contact's own relatedIdCard, so a missing and an invisible
    // contact both get 404.
    if (!contact || !seesDebtor(request, stores, contact->value(QStringLiteral("relatedIdCard")).toString())) {
        return contactNotFound();
    }
    stores.contacts.remove(id);
    return DevResponse::ok();
}

}  // namespace

// Routes ending in "/" take their id from pathTail. Deleting a contact uses GET.
void install(DevRouter &router, DevStores &stores) {
    using Access = DevRouter::Access;
    router.add("GET", QStringLiteral("/case-service/emergencyContact/findAllInfoByRelatedIdCard/"), Access::signedIn,
               [&stores](const DevRequest &request) { return contactList(request, stores); });
    router.add("POST", QStringLiteral("/case-service/emergencyContact/save"), Access::signedIn,
               [&stores](const DevRequest &request) { return save(request, stores); });
    router.add("POST", QStringLiteral("/case-service/debtor/updateSelfDebtorInfo"), Access::signedIn,
               [&stores](const DevRequest &request) { return saveSelf(request, stores); });
    router.add("GET", QStringLiteral("/case-service/emergencyContact/deleteById/"), Access::signedIn,
               [&stores](const DevRequest &request) { return remove(request, stores); });
}

}  // namespace ContactRoutes
