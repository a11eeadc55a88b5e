/*
 * Typed getters and setters over StorageManager's stored keys. Every user getter reads the stored
 * user object again, so it always reflects the latest save. The company list and the selected
 * company are stored under per-user keys, built from the stored mobile, so each account keeps its
 * own. Decoding failures do not escape: an unreadable user reads as none, and unreadable company
 * elements are left out.
 */
#include "model/storage/sp_helper.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "util/json_reader.h"

std::optional<QJsonObject> SpHelper::getUserJson() { return StorageManager::getObject(StorageKeys::user); }

// None has two causes: nothing stored under the user key, or a stored object that
// UserInfo::fromJson rejects.
std::optional<UserInfo> SpHelper::getUserInfo() {
    const auto json = getUserJson();
    if (!json) {
        return std::nullopt;
    }
    try {
        return UserInfo::fromJson(*json);
    } catch (const DecodeError &) {
        return std::nullopt;  // a record we cannot read counts as signed out
    }
}

QList<Company> SpHelper::getCompanyList() {
    QList<Company> companies;
    // A list that was never stored reads as empty, so the loop runs zero times.
    for (const QJsonObject &json :
         StorageManager::getObjectList(perUserKey(StorageKeys::companyList)).value_or(QList<QJsonObject>())) {
        try {
            companies.append(Company::fromJson(json));
        } catch (const DecodeError &) {
            // an unreadable element is left out
        }
    }
    return companies;
}

void SpHelper::setCompanyList(const QList<Company> &list) {
    QList<QJsonObject> objects;
    for (const Company &company : list) {
        // Each company is re-encoded, so the stored list always holds exactly the given elements,
        // in order.
        objects.append(company.toJson());
    }
    StorageManager::putObjectList(perUserKey(StorageKeys::companyList), objects);
}

QString SpHelper::userText(const QString &member) {
    const auto user = getUserJson();
    // QJsonValue::toString gives an empty text for a missing or non-text member, so each of these
    // getters returns an empty QString rather than failing.
    return user ? user->value(member).toString() : QString();
}

QString SpHelper::getUserToken() { return userText(StorageKeys::userTokenMember); }
QString SpHelper::getUserId() { return userText(QStringLiteral("id")); }
QString SpHelper::getUserName() { return userText(QStringLiteral("employeeName")); }
QString SpHelper::getUserMobile() { return userText(QStringLiteral("mobile")); }

// The agreement reads false until setUserAgree stores true; the news status reads true until it is
// set.
bool SpHelper::getUserAgree() { return StorageManager::getBool(StorageKeys::userAgree, false); }
void SpHelper::setUserAgree() { StorageManager::putBool(StorageKeys::userAgree, true); }
bool SpHelper::getNewsStatus() { return StorageManager::getBool(StorageKeys::newsStatus, true); }
void SpHelper::setNewsStatus(bool value) { StorageManager::putBool(StorageKeys::newsStatus, value); }

QString SpHelper::getSelectCompanyId() { return StorageManager::getString(perUserKey(StorageKeys::selectCompanyId)); }

void SpHelper::setSelectCompanyId(const QString &id) {
    StorageManager::putString(perUserKey(StorageKeys::selectCompanyId), id);
}

// For a base key "k" and a stored mobile "123" this gives "k_123". With no stored user the mobile
// is empty, and the key is "k_".
QString SpHelper::perUserKey(const QString &baseKey) { return baseKey + QLatin1Char('_') + getUserMobile(); }
