#include "model/entity/case/repayment_info.h"

#include "model/entity/case/record_json.h"

namespace {

const char *const record = "RepaymentInfo";

using RecordJson::textOrNull;

void readAmounts(const QJsonObject &json, RepaymentInfo &info) {
    info.repaymentAmount = RecordJson::strictReal(json.value(QStringLiteral("repaymentAmount")),
                                                  QStringLiteral("repaymentAmount"), record);
    info.disposalAmount =
        RecordJson::strictReal(json.value(QStringLiteral("disposalAmount")), QStringLiteral("disposalAmount"), record);
    info.instalmentCount = JsonTransformUtil::parseInt(json.value(QStringLiteral("instalmentCount")));
    info.instalmentDate = JsonTransformUtil::parseInt(json.value(QStringLiteral("instalmentDate")));
    info.agreedRepaymentAmount = JsonTransformUtil::parseDouble(json.value(QStringLiteral("agreedRepaymentAmount")));
    info.remainingAmount = JsonTransformUtil::parseDouble(json.value(QStringLiteral("remainingAmount")));
}

void readCodes(const JsonReader &read, RepaymentInfo &info) {
    info.repaymentStatus = repaymentStatusOfCode(read.optText(QStringLiteral("repaymentStatus")));
    info.instalment = read.optText(QStringLiteral("repaymentMode")) == QStringLiteral("2");
    info.paymentMode = PaymentMode::fromCode(read.text(QStringLiteral("paymentMode"), QString()));
}

}  // namespace

RepaymentInfo RepaymentInfo::fromJson(const QJsonObject &json) {
    const JsonReader read(json, record);
    RecordJson::dropTexts(read, {"id", "debtorIdCard", "projectId", "projectName", "repaymentStage"});
    RepaymentInfo info;
    info.caseId = read.text(QStringLiteral("caseId"), QString());
    info.caseNo = read.text(QStringLiteral("caseNo"), QString());
    info.settleCertificateUrl = read.text(QStringLiteral("settleCertificateUrl"), QString());
    info.debtorName = read.text(QStringLiteral("debtorName"), QString());
    info.agreedRepaymentDate = read.optText(QStringLiteral("agreedRepaymentDate"));
    info.creditorName = read.text(QStringLiteral("creditorName"), QString());
    info.repaymentDate = read.optText(QStringLiteral("repaymentDate"));
    info.repaymentCompanyName = read.optText(QStringLiteral("repaymentCompanyName"));
    info.paymentBankCardNo = read.optText(QStringLiteral("paymentBankCardNo"));
    readAmounts(json, info);
    readCodes(read, info);
    info.repaymentRecordList =
        RecordJson::list<RepaymentRecord>(json.value(QStringLiteral("repaymentRecordList")), record);
    return info;
}

OrderedJsonObject RepaymentInfo::toOrderedJson() const {
    OrderedJsonObject json;
    json.insert(QStringLiteral("instalmentCount"), instalmentCount);
    json.insert(QStringLiteral("instalmentDate"), instalmentDate);
    json.insert(QStringLiteral("agreedRepaymentAmount"), agreedRepaymentAmount);
    json.insert(QStringLiteral("agreedRepaymentDate"), textOrNull(agreedRepaymentDate));
    json.insert(QStringLiteral("settleCertificateUrl"), settleCertificateUrl);
    json.insert(QStringLiteral("creditorName"), creditorName);
    json.insert(QStringLiteral("repaymentAmount"), repaymentAmount);
    json.insert(QStringLiteral("repaymentDate"), textOrNull(repaymentDate));
    json.insert(QStringLiteral("paymentBankCardNo"), textOrNull(paymentBankCardNo));
    json.insert(QStringLiteral("paymentMode"),
                textOrNull(paymentMode ? std::optional<QString>(PaymentMode::code(*paymentMode)) : std::nullopt));
    json.insert(QStringLiteral("repaymentMode"), instalment ? QStringLiteral("2") : QStringLiteral("1"));
    json.insert(QStringLiteral("repaymentCompanyId"), textOrNull(repaymentCompanyId));
    json.insert(QStringLiteral("repaymentCompanyName"), textOrNull(repaymentCompanyName));
    json.insert(QStringLiteral("repaymentChannel"), textOrNull(repaymentChannel));
    return json;
}
