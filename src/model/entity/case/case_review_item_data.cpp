/*
 * Decodes one row of the update list: a member table built once reads the id, debtor name, review
 * state and stage label, and lists four more keys that it stores nowhere.
 */
#include "model/entity/case/case_review_item_data.h"

#include "model/entity/case/external_mediation_status.h"
#include "model/json/record_json.h"

namespace {

using RecordJson::Member;
using Item = CaseReviewItemData;

const RecordJson::Members<Item> &members() {
    static const RecordJson::Members<Item> table(
        "CaseReviewItemData",
        {
            {"id", [](Item &i, const Member &m) { i.id = m.optText(); }},
            {"debtorName", [](Item &i, const Member &m) { i.debtorName = m.optText(); }},
            {"reviewStatus", [](Item &i, const Member &m) { i.reviewStatus = caseReviewStatusOfCode(m.optText()); }},
            {"caseStage",
             [](Item &i, const Member &m) { i.caseStage = externalMediationStatusLabelOfCode(m.optText()); }},
        },
        {"caseId", "reviewTime", "createTime", "cancelTime"});
    return table;
}

}  // namespace

// Seeding caseStage with the label for no code before read() means a row without a "caseStage" key
// still carries that label rather than an empty string; a present key overwrites it.
CaseReviewItemData CaseReviewItemData::fromJson(const QJsonObject &json) {
    CaseReviewItemData item;
    // What an absent stage reads as.
    item.caseStage = externalMediationStatusLabelOfCode(std::nullopt);
    members().read(json, item);
    return item;
}
