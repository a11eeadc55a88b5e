/*
 * Decodes the home page figures and derives two ratios from them. The counts must be whole JSON
 * numbers and the amounts JSON numbers. The reads go through RecordJson's strict helpers with this
 * record's name, so an error names the key and the record.
 */
#include "model/entity/home/mediation_performance_info.h"

#include "model/json/record_json.h"

namespace {

const char *const record = "MediationPerformanceInfo";

// strictInt rejects a fraction, so 2.5 throws while 2 or 2.0 passes.
int count(const QJsonObject &json, const char *key) {
    return RecordJson::strictInt(json.value(QLatin1String(key)), QLatin1String(key), record);
}

// strictReal accepts only a JSON number, so a text such as "100" throws.
double amount(const QJsonObject &json, const char *key) {
    return RecordJson::strictReal(json.value(QLatin1String(key)), QLatin1String(key), record);
}

}  // namespace

MediationPerformanceInfo MediationPerformanceInfo::fromJson(const QJsonObject &json) {
    // The fields are read one by one with no key table, so a key missing from the JSON is simply
    // left at its read default.
    MediationPerformanceInfo info;
    info.mediationCaseNum = count(json, "mediationCaseNum");
    info.totalCaseNum = count(json, "totalCaseNum");
    info.mediationAmount = amount(json, "mediationAmount");
    info.repaymentAmount = amount(json, "repaymentAmount");
    info.allowance = amount(json, "allowance");
    info.totalAllowance = amount(json, "totalAllowance");
    info.mediation = count(json, "mediation");
    info.complete = count(json, "complete");
    info.recycle = count(json, "recycle");
    return info;
}

double MediationPerformanceInfo::mediationSuccessRate() const {
    // The guard also covers a zero mediationAmount, which would otherwise divide by zero.
    if (repaymentAmount == 0.0 || mediationAmount == 0.0) {
        return 0.0;
    }
    // A percentage. For example, 30 repaid of 120 mediated gives 25.
    return repaymentAmount / mediationAmount * 100.0;
}

// A fraction, not a percentage like the rate above. For example, 3 of 4 gives 0.75.
double MediationPerformanceInfo::acceptanceShare() const {
    // Checking totalCaseNum for 0 keeps the double division from producing infinity or NaN.
    if (mediationCaseNum == 0 || totalCaseNum == 0) {
        return 0.0;
    }
    return double(mediationCaseNum) / double(totalCaseNum);
}
