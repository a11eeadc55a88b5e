#pragma once

#include <QJsonObject>
#include <QString>

// The paged search for organizations by name or id, with or without a signed-in user.
struct OrganizationSearch {
    static constexpr int pageSize = 20;

    QString keyword;  // "companyCondition"
    int pageNumber = 1;

    // {"pageNumber", "pageSize", "searchExample": {"appName", "companyCondition"}}
    QJsonObject toJson() const;
};
