#pragma once

#include "model/entity/address_book/emp.h"
#include "model/entity/organization/company.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// One organization of the signed-in user in the address book, with its members.
struct AddressListItem {
    std::optional<QString> companyId;
    std::optional<QString> role;  // the signed-in user's there, copied into every member's viewerRole
    std::optional<QString> businessType;
    std::optional<QString> status;  // of the membership, not interpreted
    int totalNewEmployee = 0;       // pending applications
    Company company;
    QList<Emp> empList;  // in the order received

    // Throws DecodeError when "company" is missing or not an object, when it or a member does not
    // decode, or when a text holds another kind of value. A non-list "empList" reads as empty.
    static AddressListItem fromJson(const QJsonObject &json);
};
