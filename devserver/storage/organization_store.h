#pragma once

#include "storage/area_store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

class Paging;

// The organization area: companies (ids are digit texts) and their members with roles, each
// membership under its own id ("ecId", a digit text).
class OrganizationStore : public AreaStore {
public:
    struct Member {
        QString userId;
        QString role;  // "-1" super administrator, "0" administrator, "1" member
        QString ecId;
        QString companyId;
    };

    using AreaStore::AreaStore;

    bool createSchema() override;
    bool seed() override;

    std::optional<QJsonObject> company(const QString &companyId) const;
    // Replaces the stored record of the company with this "id".
    bool saveCompany(const QJsonObject &record);
    // The company as the user's list gives it (with his "role" and its "totalPeople"), if he is a member.
    std::optional<QJsonObject> companyOf(const QString &userId, const QString &companyId) const;
    // The user's companies in the order he joined them, each with the user's "role" and its "totalPeople".
    QJsonArray companiesOf(const QString &userId) const;
    bool isMember(const QString &companyId, const QString &userId) const;
    // Ordered by role, then user id.
    QList<Member> membersOf(const QString &companyId) const;
    // Adds the user under a new membership id; false when he is a member already or the write failed.
    bool addMember(const QString &companyId, const QString &userId, const QString &role);
    std::optional<Member> membership(const QString &ecId) const;
    // False when no membership has the id or the write failed.
    bool setRole(const QString &ecId, const QString &role);
    bool removeMembership(const QString &ecId);

    // Companies whose name contains `condition` or whose id is it (an empty condition matches all),
    // each with its "totalPeople", ordered by id.
    QJsonArray search(const QString &condition, const Paging &paging) const;
    qint64 searchCount(const QString &condition) const;

protected:
    QStringList schema() const override;

private:
    bool addMembershipIds();
};
