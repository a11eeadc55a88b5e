/*
 * Reads the mediator's three income amounts, each converted from yuan into a whole number of fen.
 */
#include "model/entity/profile/cash_stat.h"

#include "model/json/record_json.h"
#include "util/money.h"

namespace {

using RecordJson::Member;

const RecordJson::Members<CashStat> &members() {
    static const RecordJson::Members<CashStat> table(
        "CashStat",
        {
            {"canWithdrawal", [](CashStat &s, const Member &m) { s.canWithdrawal = Money::fenOfJson(m.value()); }},
            {"inReviewWithdrawal",
             [](CashStat &s, const Member &m) { s.inReviewWithdrawal = Money::fenOfJson(m.value()); }},
            {"totalWithdrawal", [](CashStat &s, const Member &m) { s.totalWithdrawal = Money::fenOfJson(m.value()); }},
        });
    return table;
}

}  // namespace

CashStat CashStat::fromJson(const QJsonObject &json) {
    // Amounts whose key is absent keep their default of 0.
    CashStat stat;
    members().read(json, stat);
    return stat;
}
