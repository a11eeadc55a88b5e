/*
 * Decodes a mediation case from JSON. A table maps each key to a setter, nested objects go through
 * their own fromJson, and lists decode element by element. The table is built once and shared by
 * every call. After the table has filled the record, the mediator name gets a second chance from
 * another key.
 */
#include "model/entity/case/external_mediation_info.h"

#include "model/entity/case/case_review_item_data.h"
#include "model/json/record_json.h"

namespace {

using RecordJson::Member;

using Info = ExternalMediationInfo;

// Decodes an object-valued member with T::fromJson. Null, an array or a text gives none without
// failing, but an object whose own fields do not decode still throws.
template <typename T>
std::optional<T> nested(const Member &member) {
    const std::optional<QJsonObject> object = RecordJson::objectOrSkip(member.value());
    return object ? std::optional<T>(T::fromJson(*object)) : std::nullopt;
}

// Amounts go through lenientReal. The status text is mapped by externalMediationStatusOfCode, so
// an unknown code becomes defaultStatus instead of failing. The value of "isReviewing" is read and
// then discarded, so only its kind can affect decoding. "creditorLegalPersonPosition" has no
// setter, and nothing of it is stored.
const RecordJson::Members<Info> &members() {
    static const RecordJson::Members<Info> table(
        "ExternalMediationInfo",
        {
            {"id", [](Info &d, const Member &m) { d.id = m.optText(); }},
            {"caseId", [](Info &d, const Member &m) { d.caseId = m.optText(); }},
            {"caseNo", [](Info &d, const Member &m) { d.caseNo = m.optText(); }},
            {"debtorName", [](Info &d, const Member &m) { d.debtorName = m.optText(); }},
            {"debtorIdCard", [](Info &d, const Member &m) { d.debtorIdCard = m.optText(); }},
            {"debtorDomicileArea", [](Info &d, const Member &m) { d.debtorDomicileArea = m.optText(); }},
            {"delegationAmount", [](Info &d, const Member &m) { d.delegationAmount = m.lenientReal(); }},
            {"estimatedSubsidy", [](Info &d, const Member &m) { d.estimatedSubsidy = m.lenientReal(); }},
            {"subsidiesReceived", [](Info &d, const Member &m) { d.subsidiesReceived = m.lenientReal(); }},
            {"remainingMediationAmount",
             [](Info &d, const Member &m) { d.remainingMediationAmount = m.lenientReal(); }},
            {"disposalLawyerName", [](Info &d, const Member &m) { d.disposalLawyerName = m.optText(); }},
            {"mediationStatus",
             [](Info &d, const Member &m) { d.mediationStatus = externalMediationStatusOfCode(m.optText()); }},
            {"recycleTime", [](Info &d, const Member &m) { d.recycleTime = m.optText(); }},
            {"isReviewing", [](Info &, const Member &m) { m.boolean(); }},
            {"creditorName", [](Info &d, const Member &m) { d.creditorName = m.optText(); }},
            {"creditorAddress", [](Info &d, const Member &m) { d.creditorAddress = m.optText(); }},
            {"creditorLegalPerson", [](Info &d, const Member &m) { d.creditorLegalPerson = m.optText(); }},
            {"creditorLegalPersonTel", [](Info &d, const Member &m) { d.creditorLegalPersonTel = m.optText(); }},
            {"debtorDtoList", [](Info &d, const Member &m) { d.debtorDtoList = m.list<Debtor>(); }},
            // A review row that does not decode fails the case, although nothing of it is kept.
            {"caseReviewRecord", [](Info &, const Member &m) { nested<CaseReviewItemData>(m); }},
            {"mediateRecord", [](Info &d, const Member &m) { d.mediateRecord = nested<MediateRecord>(m); }},
            {"mediateRuleEntity",
             [](Info &d, const Member &m) { d.mediateRuleEntity = nested<ExternalMediationRule>(m); }},
            {"repaymentInfo", [](Info &d, const Member &m) { d.repaymentInfo = nested<RepaymentInfo>(m); }},
            {"annexes", [](Info &d, const Member &m) { d.annexes = m.list<FileUploadInfo>(); }},
        },
        {"creditorLegalPersonPosition"});
    return table;
}

}  // namespace

ExternalMediationInfo ExternalMediationInfo::fromJson(const QJsonObject &json) {
    ExternalMediationInfo info;
    members().read(json, info);
    // "mediator" counts only when "disposalLawyerName" is absent or null.
    info.disposalLawyerName = RecordJson::textOr(info.disposalLawyerName, json, "mediator", members().record());
    return info;
}
