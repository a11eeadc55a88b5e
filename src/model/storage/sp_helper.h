#pragma once

#include "model/entity/organization/company.h"
#include "model/entity/session/user_info.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// Typed accessors for the stored keys. The user getters read "kUser" afresh on each call.
class SpHelper {
public:
    static std::optional<QJsonObject> getUserJson();
    // The stored user; none when none is stored or the stored text does not decode.
    static std::optional<UserInfo> getUserInfo();
    static QString getUserToken();
    static QString getUserId();
    static QString getUserName();
    static QString getUserMobile();

    static bool getUserAgree();
    static void setUserAgree();
    static bool getNewsStatus();
    static void setNewsStatus(bool value);

    static QString getSelectCompanyId();
    static void setSelectCompanyId(const QString &id);

    static QList<Company> getCompanyList();
    static void setCompanyList(const QList<Company> &list);

    // A key of the signed-in user's own: the base key, "_" and the stored user's mobile.
    static QString perUserKey(const QString &baseKey);

private:
    static QString userText(const QString &member);
};
