#pragma once

#include <QString>

// Every key of the local store.
namespace StorageKeys {
inline const QString user = QStringLiteral("kUser");
inline const QString userAgree = QStringLiteral("kUserAgree");
inline const QString newsStatus = QStringLiteral("kNewsStatus");
inline const QString deviceId = QStringLiteral("kDeviceId");
inline const QString loginName = QStringLiteral("kLoginName");
inline const QString selectCompanyId = QStringLiteral("kSelectCompanyId");
inline const QString companyList = QStringLiteral("kCompanyList");
// The main window's size, position and maximised state (a desktop habit of ours).
inline const QString windowGeometry = QStringLiteral("kWindowGeometry");

// The stored user's secret member, kept apart from the plain settings.
inline const QString userTokenMember = QStringLiteral("accessToken");
// Where the token lives when no credential store answers (owner-only settings file).
inline const QString userTokenFallback = QStringLiteral("kUserTokenFallback");
}  // namespace StorageKeys
