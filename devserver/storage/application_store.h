#pragma once

#include "storage/area_store.h"

#include <QList>
#include <QString>

#include <optional>

// Applications to organizations: to join one ("0" pending, "1" approved, "2" refused, "8" withdrawn
// by the applicant; a user has at most one pending application per organization) and to create one
// ("0" under review, "1" passed, "2" rejected, "3" cancelled). Ids are numbers written as text.
class ApplicationStore : public AreaStore {
public:
    static inline const QString pending = QStringLiteral("0");
    static inline const QString approved = QStringLiteral("1");
    static inline const QString refused = QStringLiteral("2");
    static inline const QString withdrawn = QStringLiteral("8");

    // Times are texts "yyyy-MM-dd HH:mm:ss", empty until reached.
    struct Join {
        QString id;
        QString companyId;
        QString userId;
        QString status;
        QString createTime;
        QString approvalTime;
        QString cancelTime;
        QString remark;
    };

    struct Creation {
        QString id;
        QString userId;
        QString companyName;
        QString status;
        QString createTime;
    };

    using AreaStore::AreaStore;

    bool seed() override;

    std::optional<Join> byId(const QString &id) const;
    // Newest first.
    QList<Join> ofUser(const QString &userId) const;
    // Oldest first.
    QList<Join> pendingOf(const QString &companyId) const;
    qint64 pendingCount(const QString &companyId) const;
    bool hasPending(const QString &companyId, const QString &userId) const;
    // Stores a new application under the next id, which it writes into `join`.
    bool insert(Join &join);
    // Writes the state: status, times and remark.
    bool save(const Join &join);

    // Newest first.
    QList<Creation> creationsOf(const QString &userId) const;

protected:
    QStringList schema() const override;

private:
    bool insertCreation(const Creation &creation);
};
