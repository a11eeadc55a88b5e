#pragma once

#include "storage/area_store.h"

#include <QString>

// Which sessions proved, by a code sent to the account's mobile number, that they hold it: a change
// of the number is accepted only from such a session, within a while of the proof.
class MobileCheckStore : public AreaStore {
public:
    static constexpr qint64 validSeconds = 10 * 60;

    using AreaStore::AreaStore;

    bool seed() override { return true; }

    void markVerified(const QString &token, const QString &userId);
    // Proved by this session for this account less than `validSeconds` ago.
    bool isVerified(const QString &token, const QString &userId) const;
    void forget(const QString &token);

protected:
    QStringList schema() const override;
};
