/*
 * Reads the stored user object and a few flags through StorageManager. User fields are read fresh
 * from storage on each call, and a missing user or a member that is not a string gives empty text.
 * The selected company id is stored under a key suffixed with the user's mobile, so each user
 * keeps their own selection.
 */
#include "util/sp_helper.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"

std::optional<QJsonObject> SpHelper::getUserJson() { return StorageManager::getObject(StorageKeys::user); }

QString SpHelper::userText(const QString &member) {
    const auto user = getUserJson();
    // toString of a non-string value gives an empty text.
    return user ? user->value(member).toString() : QString();
}

QString SpHelper::getUserToken() { return userText(StorageKeys::userTokenMember); }
QString SpHelper::getUserId() { return userText(QStringLiteral("id")); }
QString SpHelper::getUserName() { return userText(QStringLiteral("employeeName")); }
QString SpHelper::getUserMobile() { return userText(QStringLiteral("mobile")); }

bool SpHelper::getUserAgree() { return StorageManager::getBool(StorageKeys::userAgree, false); }
void SpHelper::setUserAgree() { StorageManager::putBool(StorageKeys::userAgree, true); }
// Unlike the agreement flag, the news status counts as on until it is stored.
bool SpHelper::getNewsStatus() { return StorageManager::getBool(StorageKeys::newsStatus, true); }
void SpHelper::setNewsStatus(bool value) { StorageManager::putBool(StorageKeys::newsStatus, value); }

QString SpHelper::getSelectCompanyId() { return StorageManager::getString(perUserKey(StorageKeys::selectCompanyId)); }

void SpHelper::setSelectCompanyId(const QString &id) {
    StorageManager::putString(perUserKey(StorageKeys::selectCompanyId), id);
}

// With no stored user the mobile is empty, so the key becomes the base key followed by "_".
QString SpHelper::perUserKey(const QString &baseKey) { return baseKey + QLatin1Char('_') + getUserMobile(); }
