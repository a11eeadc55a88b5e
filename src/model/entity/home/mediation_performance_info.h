#pragma once

#include <QJsonObject>

// The figures of the home page for the selected organization. Absent or null reads as 0; a present
// value must be a JSON number, and a whole one for the counts.
struct MediationPerformanceInfo {
    int mediationCaseNum = 0;  // platform cases accepted
    int totalCaseNum = 0;      // platform cases received
    double mediationAmount = 0.0;
    double repaymentAmount = 0.0;
    double allowance = 0.0;       // this month's subsidy
    double totalAllowance = 0.0;  // accumulated subsidy
    int mediation = 0;            // cases in mediation
    int complete = 0;
    int recycle = 0;

    // Throws DecodeError for a value of another kind or a fraction in a count.
    static MediationPerformanceInfo fromJson(const QJsonObject &json);
    // repaymentAmount ÷ mediationAmount × 100; 0 when either is 0.
    double mediationSuccessRate() const;
    // mediationCaseNum ÷ totalCaseNum; 0 when either is 0.
    double acceptanceShare() const;
};
