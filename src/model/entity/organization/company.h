/*
 * Holds one organization of the signed-in user as fromJson decodes it. role and businessType stay
 * raw text, and myJobRole and companyType turn them into the two enums. Equality goes only through
 * toJson's five keys.
 */
#pragma once

#include <QJsonObject>
#include <QString>

#include <optional>

enum class JobRoleType { superAdmin, admin, staff };
enum class CompanyType { peopleMediation };

// One organization as the signed-in user belongs to it.
struct Company {
    QString id;
    std::optional<QString> companyName;
    std::optional<QString> nickName;
    std::optional<QString> address;
    std::optional<QString> serviceAreasName;
    std::optional<QString> serviceAreas;
    std::optional<QString> socialCreditCode;
    std::optional<QString> companyDescription;
    std::optional<QString> isHideMobile;
    std::optional<QString> businessType;
    // Zero when the backend gives no readable count.
    int totalPeople = 0;
    std::optional<QString> role;
    std::optional<QString> corporateName;
    std::optional<QString> corporatePhone;
    std::optional<QString> corporateIdCard;
    std::optional<QString> corporateIdCardExpireDate;
    bool adminIsCreator = false;
    std::optional<QString> adminName;
    std::optional<QString> adminIdCard;
    std::optional<QString> adminIdCardExpireDate;

    static Company fromJson(const QJsonObject &json);
    // The five-key form kept in the store and used for equality.
    QJsonObject toJson() const;

    JobRoleType myJobRole() const;
    // True for any role other than "-1" and "0", which includes an absent role.
    bool isStaff() const { return myJobRole() == JobRoleType::staff; }
    std::optional<CompanyType> companyType() const;

    // Fields outside toJson's five keys, such as address or the admin fields, play no part in this
    // comparison.
    bool sameAs(const Company &other) const { return toJson() == other.toJson(); }
};
