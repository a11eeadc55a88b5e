/*
 * Decodes a repayment agreement from the backend and encodes the update sent back. Decoding runs
 * through a key table built once, where each key has a setter lambda that picks a strict, lenient
 * or optional read. Some keys are accepted but not stored. Encoding writes a fixed subset of
 * fields in a fixed order. Some decoded fields are never written back, and repaymentCompanyId and
 * repaymentChannel are written but never read.
 */
#include "model/entity/case/repayment_info.h"

#include "model/json/record_json.h"

namespace {

using RecordJson::Member;
using RecordJson::textOrNull;
using Info = RepaymentInfo;

// The function-local static builds the table on the first call and reuses it for every later
// decode.
const RecordJson::Members<Info> &members() {
    static const RecordJson::Members<Info> table(
        "RepaymentInfo",
        {
            {"caseId", [](Info &i, const Member &m) { i.caseId = m.optText().value_or(QString()); }},
            {"caseNo", [](Info &i, const Member &m) { i.caseNo = m.optText().value_or(QString()); }},
            {"settleCertificateUrl",
             [](Info &i, const Member &m) { i.settleCertificateUrl = m.optText().value_or(QString()); }},
            {"debtorName", [](Info &i, const Member &m) { i.debtorName = m.optText().value_or(QString()); }},
            {"agreedRepaymentDate", [](Info &i, const Member &m) { i.agreedRepaymentDate = m.optText(); }},
            {"creditorName", [](Info &i, const Member &m) { i.creditorName = m.optText().value_or(QString()); }},
            {"repaymentDate", [](Info &i, const Member &m) { i.repaymentDate = m.optText(); }},
            {"repaymentCompanyName", [](Info &i, const Member &m) { i.repaymentCompanyName = m.optText(); }},
            {"paymentBankCardNo", [](Info &i, const Member &m) { i.paymentBankCardNo = m.optText(); }},
            {"repaymentAmount", [](Info &i, const Member &m) { i.repaymentAmount = m.strictReal(); }},
            {"disposalAmount", [](Info &i, const Member &m) { i.disposalAmount = m.strictReal(); }},
            {"instalmentCount", [](Info &i, const Member &m) { i.instalmentCount = m.lenientInt(); }},
            {"instalmentDate", [](Info &i, const Member &m) { i.instalmentDate = m.lenientInt(); }},
            {"agreedRepaymentAmount", [](Info &i, const Member &m) { i.agreedRepaymentAmount = m.lenientReal(); }},
            {"remainingAmount", [](Info &i, const Member &m) { i.remainingAmount = m.lenientReal(); }},
            {"repaymentStatus",
             [](Info &i, const Member &m) { i.repaymentStatus = repaymentStatusOfCode(m.optText()); }},
            {"repaymentMode", [](Info &i, const Member &m) { i.instalment = m.optText() == QStringLiteral("2"); }},
            {"paymentMode",
             [](Info &i, const Member &m) { i.paymentMode = PaymentMode::fromCode(m.optText().value_or(QString())); }},
            {"repaymentRecordList",
             [](Info &i, const Member &m) { i.repaymentRecordList = m.list<RepaymentRecord>(); }},
        },
        {"id", "debtorIdCard", "projectId", "projectName", "repaymentStage"});
    return table;
}

}  // namespace

RepaymentInfo RepaymentInfo::fromJson(const QJsonObject &json) {
    RepaymentInfo info;
    // What an absent "paymentMode" reads as; a new instance has none.
    info.paymentMode = PaymentModeEnum::other;
    // Setters run only for the keys they handle, so fields whose keys are absent keep their
    // defaults, including the `other` payment mode set just above.
    members().read(json, info);
    return info;
}

// Leaves out caseId, caseNo, debtorName, disposalAmount, remainingAmount, repaymentStatus and
// repaymentRecordList. The order of the inserts is the order the keys appear in the output.
OrderedJsonObject RepaymentInfo::toOrderedJson() const {
    OrderedJsonObject json;
    json.insert(QStringLiteral("instalmentCount"), instalmentCount);
    json.insert(QStringLiteral("instalmentDate"), instalmentDate);
    json.insert(QStringLiteral("agreedRepaymentAmount"), agreedRepaymentAmount);
    // textOrNull turns a missing value into JSON null rather than dropping the key.
    json.insert(QStringLiteral("agreedRepaymentDate"), textOrNull(agreedRepaymentDate));
    json.insert(QStringLiteral("settleCertificateUrl"), settleCertificateUrl);
    json.insert(QStringLiteral("creditorName"), creditorName);
    json.insert(QStringLiteral("repaymentAmount"), repaymentAmount);
    json.insert(QStringLiteral("repaymentDate"), textOrNull(repaymentDate));
    json.insert(QStringLiteral("paymentBankCardNo"), textOrNull(paymentBankCardNo));
    // A fresh instance has no paymentMode, so it is written as null. A decoded one carries at
    // least `other`, so it is written with that mode's code.
    json.insert(QStringLiteral("paymentMode"),
                textOrNull(paymentMode ? std::optional<QString>(PaymentMode::code(*paymentMode)) : std::nullopt));
    json.insert(QStringLiteral("repaymentMode"), instalment ? QStringLiteral("2") : QStringLiteral("1"));
    json.insert(QStringLiteral("repaymentCompanyId"), textOrNull(repaymentCompanyId));
    json.insert(QStringLiteral("repaymentCompanyName"), textOrNull(repaymentCompanyName));
    json.insert(QStringLiteral("repaymentChannel"), textOrNull(repaymentChannel));
    return json;
}
