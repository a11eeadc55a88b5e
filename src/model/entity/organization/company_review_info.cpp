/*
 * Decodes one history entry through a shared static table of setters and picks which status code
 * applies. A creation request is recognised by the presence of "createId".
 */
#include "model/entity/organization/company_review_info.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;
using Info = CompanyReviewInfo;

const RecordJson::Members<Info> &members() {
    // The names in the last list have no setter, so "nickName" is never kept.
    static const RecordJson::Members<Info> table(
        "CompanyReviewInfo",
        {
            {"createId", [](Info &i, const Member &m) { i.createId = m.optText(); }},
            {"joinId", [](Info &i, const Member &m) { i.joinId = m.optText(); }},
            {"companyName", [](Info &i, const Member &m) { i.companyName = m.optText(); }},
            {"status", [](Info &i, const Member &m) { i.status = m.optText(); }},
            {"approveStatus", [](Info &i, const Member &m) { i.approveStatus = m.optText(); }},
        },
        {"nickName"});
    return table;
}

}  // namespace

CompanyReviewInfo CompanyReviewInfo::fromJson(const QJsonObject &json) {
    CompanyReviewInfo info;
    members().read(json, info);
    return info;
}

// A creation request uses "status" and a join application uses "approveStatus". For example,
// createId present with status "3" gives cancelled, and no createId with approveStatus "8" gives
// revoked.
std::optional<CompanyReviewStatus> CompanyReviewInfo::reviewStatus() const {
    return getCompanyReviewStatus(isCreation() ? status : approveStatus);
}
