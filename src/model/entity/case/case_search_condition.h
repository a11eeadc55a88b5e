#pragma once

#include <QString>

#include <optional>

// The filter of one case list: debtor name, mediator name and an address of province, city and
// county names joined by "-". Unset texts are none.
struct CaseSearchCondition {
    std::optional<QString> debtorName;
    std::optional<QString> mediatorName;
    std::optional<QString> address;

    // The part after the last "-" of a non-empty address; none for an empty or absent one.
    std::optional<QString> countyAddress() const;

    friend bool operator==(const CaseSearchCondition &, const CaseSearchCondition &) = default;
};
