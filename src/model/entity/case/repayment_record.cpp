/*
 * Decodes one repayment made under an agreement through a key table built once on first use. Every
 * member is optional apart from the amount, which is read leniently. The review status comes from
 * its code.
 */
#include "model/entity/case/repayment_record.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;
using Record = RepaymentRecord;

const RecordJson::Members<Record> &members() {
    // Unlike the agreement's table, this one names no ignored keys, and the table is shared by
    // every call to fromJson.
    static const RecordJson::Members<Record> table(
        "RepaymentRecord",
        {
            {"repaymentAmount", [](Record &r, const Member &m) { r.repaymentAmount = m.lenientReal(); }},
            {"repaymentDate", [](Record &r, const Member &m) { r.repaymentDate = m.optText(); }},
            {"certificateUrl", [](Record &r, const Member &m) { r.certificateUrl = m.optText(); }},
            {"certificateName", [](Record &r, const Member &m) { r.certificateName = m.optText(); }},
            {"reviewStatus",
             [](Record &r, const Member &m) { r.reviewStatus = repaymentReviewStatusOfCode(m.optText()); }},
        });
    return table;
}

}  // namespace

RepaymentRecord RepaymentRecord::fromJson(const QJsonObject &json) {
    RepaymentRecord record;
    // Fields whose keys are absent keep their defaults: amount 0 and none for the rest.
    members().read(json, record);
    return record;
}
