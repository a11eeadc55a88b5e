#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QString>

#include <optional>

// One organization found by the search.
struct OrganizationItem {
    QString id;
    std::optional<QString> companyName;
    std::optional<QString> businessType;  // the codes of Company::businessType

    // Throws DecodeError when "id" is missing or not a text, or another text holds another kind.
    static OrganizationItem fromJson(const QJsonObject &json);
    // The hits of a page of the search: its "content"; none for a null page or a "content" that is
    // not a list.
    static QList<OrganizationItem> listOfPage(const QJsonValue &data);
};
