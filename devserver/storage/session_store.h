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

    std::optional<QJsonObject> userById(const QString &id) const;
    std::optional<QJsonObject> userByMobile(const QString &mobile) const;

    // Opaque random tokens.
    QString createSession(const QString &userId, const QString &deviceId);
    std::optional<QString> userIdForToken(const QString &token) const;
    // Ends the account's other sessions and answers their tokens.
    QStringList endOtherSessions(const QString &userId, const QString &keptToken);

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
