#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QSqlDatabase>
#include <QString>
#include <QStringList>

#include <optional>

// The devserver's state in SQLite: seeded with demo data on first start, kept across restarts.
class DevDatabase {
public:
    // Opens (and, when new or `reseed` is set, seeds) the database in `dataDirectory`.
    bool open(const QString &dataDirectory, bool reseed, QString *problem);

    std::optional<QJsonObject> userById(const QString &id) const;
    std::optional<QJsonObject> userByMobile(const QString &mobile) const;

    // Opaque random tokens. Signing in ends the account's other sessions.
    QString createSession(const QString &userId, const QString &deviceId);
    std::optional<QString> userIdForToken(const QString &token) const;
    // Answers the tokens that stopped working.
    QStringList endOtherSessions(const QString &userId, const QString &keptToken);

    // Picture and SMS codes; each is used once and expires.
    QString storeCode(const QString &kind, const QString &mobile, const QString &code, int lifetimeSeconds);
    // True when the code with this id matches (letter case aside for pictures) and is still valid;
    // a matching code is used up.
    bool consumeCode(const QString &kind, const QString &id, const QString &mobile, const QString &code);

    // Notices: stored with a read flag, newest first.
    void storeMessage(const QString &userId, const QJsonObject &message);
    QJsonArray messagesOf(const QString &userId, int pageNumber, int pageSize) const;
    int unreadCountOf(const QString &userId) const;
    void markAllRead(const QString &userId);

    QJsonArray companiesOf(const QString &userId) const;
    QJsonArray membersOf(const QString &companyId) const;

    struct VersionRow {
        int versionCode = 0;
        QJsonObject record;
    };
    std::optional<VersionRow> latestVersion(const QString &optSystem, const QString &projectCode) const;

private:
    bool createSchema();
    bool seed();

    QSqlDatabase db_;
};
