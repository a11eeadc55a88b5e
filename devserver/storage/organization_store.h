#pragma once

#include "storage/area_store.h"

#include <QJsonArray>
#include <QList>
#include <QString>

// The organization area: companies and their members with roles.
class OrganizationStore : public AreaStore {
public:
    struct Member {
        QString userId;
        QString role;  // "-1" super administrator, "0" administrator, "1" member
    };

    using AreaStore::AreaStore;

    bool seed() override;

    // The user's companies, each with the user's "role" and its "totalPeople".
    QJsonArray companiesOf(const QString &userId) const;
    bool isMember(const QString &companyId, const QString &userId) const;
    // Ordered by role, then user id.
    QList<Member> membersOf(const QString &companyId) const;

protected:
    QStringList schema() const override;
};
