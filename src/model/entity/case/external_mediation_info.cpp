#include "model/entity/case/external_mediation_info.h"

#include "model/entity/case/case_review_item_data.h"
#include "model/entity/case/record_json.h"

namespace {

const char *const record = "ExternalMediationInfo";

template <typename T>
std::optional<T> nested(const QJsonObject &json, const char *key) {
    const std::optional<QJsonObject> object = RecordJson::objectOrSkip(json.value(QLatin1String(key)));
    return object ? std::optional<T>(T::fromJson(*object)) : std::nullopt;
}

void readTexts(const JsonReader &read, ExternalMediationInfo &info) {
    info.id = read.optText(QStringLiteral("id"));
    info.caseId = read.optText(QStringLiteral("caseId"));
    info.caseNo = read.optText(QStringLiteral("caseNo"));
    info.debtorName = read.optText(QStringLiteral("debtorName"));
    info.debtorIdCard = read.optText(QStringLiteral("debtorIdCard"));
    info.debtorDomicileArea = read.optText(QStringLiteral("debtorDomicileArea"));
    info.disposalLawyerName = read.optText(QStringLiteral("disposalLawyerName"));
    if (!info.disposalLawyerName) {
        info.disposalLawyerName = read.optText(QStringLiteral("mediator"));
    }
    info.recycleTime = read.optText(QStringLiteral("recycleTime"));
    info.creditorName = read.optText(QStringLiteral("creditorName"));
    info.creditorAddress = read.optText(QStringLiteral("creditorAddress"));
    info.creditorLegalPerson = read.optText(QStringLiteral("creditorLegalPerson"));
    info.creditorLegalPersonTel = read.optText(QStringLiteral("creditorLegalPersonTel"));
}

void readAmounts(const QJsonObject &json, ExternalMediationInfo &info) {
    const auto amount = [&json](const char *key) {
        return JsonTransformUtil::parseDouble(json.value(QLatin1String(key)));
    };
    info.delegationAmount = amount("delegationAmount");
    info.estimatedSubsidy = amount("estimatedSubsidy");
    info.subsidiesReceived = amount("subsidiesReceived");
    info.remainingMediationAmount = amount("remainingMediationAmount");
}

void checkDropped(const QJsonObject &json, const JsonReader &read) {
    read.boolean(QStringLiteral("isReviewing"), false);
    read.optText(QStringLiteral("creditorLegalPersonPosition"));
    nested<CaseReviewItemData>(json, "caseReviewRecord");
}

}  // namespace

ExternalMediationInfo ExternalMediationInfo::fromJson(const QJsonObject &json) {
    const JsonReader read(json, record);
    checkDropped(json, read);
    ExternalMediationInfo info;
    readTexts(read, info);
    readAmounts(json, info);
    info.mediationStatus = externalMediationStatusOfCode(read.optText(QStringLiteral("mediationStatus")));
    info.debtorDtoList = RecordJson::list<Debtor>(json.value(QStringLiteral("debtorDtoList")), record);
    info.mediateRecord = nested<MediateRecord>(json, "mediateRecord");
    info.mediateRuleEntity = nested<ExternalMediationRule>(json, "mediateRuleEntity");
    info.repaymentInfo = nested<RepaymentInfo>(json, "repaymentInfo");
    info.annexes = RecordJson::list<FileUploadInfo>(json.value(QStringLiteral("annexes")), record);
    return info;
}
