#pragma once

#include <QJsonObject>

// One bracket of a subsidy rule: the subsidy paid for a mediated amount between two bounds (yuan).
struct RuleDetail {
    double minNum = 0.0;
    double maxNum = 0.0;
    double amount = 0.0;

    // The amounts are read leniently; throws DecodeError when a dropped text holds another kind.
    static RuleDetail fromJson(const QJsonObject &json);
};
