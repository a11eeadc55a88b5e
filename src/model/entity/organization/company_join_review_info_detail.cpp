/*
 * Decodes a join application's detail through a table of key-to-setter lambdas. The table is built
 * once, on first use, as a function-local static, and every fromJson call reuses it.
 */
#include "model/entity/organization/company_join_review_info_detail.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;
using Detail = CompanyJoinReviewInfoDetail;

const RecordJson::Members<Detail> &members() {
    // Six keys have setters. The names in the last list have none, so values such as "id" or
    // "mobile" never reach the detail.
    static const RecordJson::Members<Detail> table(
        "CompanyJoinReviewInfoDetail",
        {
            {"companyId", [](Detail &d, const Member &m) { d.companyId = m.optText(); }},
            {"createTime", [](Detail &d, const Member &m) { d.createTime = m.optText(); }},
            {"approveStatus", [](Detail &d, const Member &m) { d.approveStatus = m.optText(); }},
            {"approvalTime", [](Detail &d, const Member &m) { d.approvalTime = m.optText(); }},
            {"cancelTime", [](Detail &d, const Member &m) { d.cancelTime = m.optText(); }},
            {"approveRemark", [](Detail &d, const Member &m) { d.approveRemark = m.optText(); }},
        },
        {"id", "employeeName", "employeeId", "mobile", "role", "applyPersonName", "applyPersonMobile"});
    return table;
}

}  // namespace

CompanyJoinReviewInfoDetail CompanyJoinReviewInfoDetail::fromJson(const QJsonObject &json) {
    CompanyJoinReviewInfoDetail detail;
    // detail starts with every field none, and read fills fields only through the setters above.
    members().read(json, detail);
    return detail;
}
