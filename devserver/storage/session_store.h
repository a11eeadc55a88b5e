#pragma once

#include "storage/area_store.h"

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

// The session area: users, their sessions by opaque token, and the picture and SMS codes of a login.
class SessionStore : public AreaStore {
public:
    using AreaStore::AreaStore;

    bool createSchema() override;
    bool seed() override;

    // The profile of a new account, as registration creates it.
    static QJsonObject newProfile(const QString &id, const QString &mobile, const QString &name);

    std::optional<QJsonObject> userById(const QString &id) const;
    std::optional<QJsonObject> userByMobile(const QString &mobile) const;
    // Adds an account under the next free id ("u" and a number); answers its profile, none when the
    // mobile is taken or the write failed.
    std::optional<QJsonObject> createUser(const QString &mobile, const QString &name);
    // Writes the account's profile as it stands.
    bool saveProfile(const QString &userId, const QJsonObject &profile);
    // Moves the account to another mobile number; false when the number is taken.
    bool changeMobile(const QString &userId, const QString &mobile);
    // A closed account keeps its id (nothing else may get it) but no longer answers to its number.
    bool closeAccount(const QString &userId);

    // Opaque random tokens; empty when the session could not be stored.
    QString createSession(const QString &userId, const QString &deviceId);
    std::optional<QString> userIdForToken(const QString &token) const;
    // Ends the account's other sessions and answers their tokens.
    QStringList endOtherSessions(const QString &userId, const QString &keptToken);
    // Ends the account's sessions (only those of one device when `deviceId` is given) and answers their tokens.
    QStringList endSessions(const QString &userId, const QString &deviceId = QString());
    // The device a session was opened on; empty when it named none.
    std::optional<QString> deviceIdForToken(const QString &token) const;

    // A code of a kind ("picture", "sms") that expires; answers its id.
    QString storeCode(const QString &kind, const QString &mobile, const QString &code, int lifetimeSeconds);
    // True when the code with this id is valid and matches (letter case aside; a null mobile
    // matches any). Nothing is used up.
    bool codeMatches(const QString &kind, const QString &id, const QString &mobile, const QString &code) const;
    // Counts a failed login against the code; at `limit` failures the code ends.
    void countFailure(const QString &id, int limit);
    void removeCode(const QString &id);

protected:
    QStringList schema() const override;

private:
    bool addFailureColumn();
};
