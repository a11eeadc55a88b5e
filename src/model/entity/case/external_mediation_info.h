#pragma once

#include "model/entity/case/debtor.h"
#include "model/entity/case/external_mediation_rule.h"
#include "model/entity/case/external_mediation_status.h"
#include "model/entity/case/mediate_record.h"
#include "model/entity/case/repayment_info.h"
#include "model/entity/file/file_upload_info.h"

#include <QJsonObject>
#include <QList>
#include <QMetaType>
#include <QString>

#include <optional>

// One mediation case as the case list and the case detail show it.
struct ExternalMediationInfo {
    std::optional<QString> id;      // the case record, sent when the case is taken
    std::optional<QString> caseId;  // the case itself
    std::optional<QString> caseNo;
    std::optional<QString> debtorName;
    std::optional<QString> debtorIdCard;
    std::optional<QString> debtorDomicileArea;
    double delegationAmount = 0.0;  // yuan, like the other amounts, read leniently
    double estimatedSubsidy = 0.0;
    double subsidiesReceived = 0.0;
    double remainingMediationAmount = 0.0;
    std::optional<QString> disposalLawyerName;  // "disposalLawyerName", else "mediator"
    ExternalMediationStatus mediationStatus = ExternalMediationStatus::defaultStatus;
    std::optional<QString> recycleTime;
    std::optional<QString> creditorName;
    std::optional<QString> creditorAddress;
    std::optional<QString> creditorLegalPerson;
    std::optional<QString> creditorLegalPersonTel;
    QList<Debtor> debtorDtoList;
    std::optional<MediateRecord> mediateRecord;
    std::optional<ExternalMediationRule> mediateRuleEntity;
    std::optional<RepaymentInfo> repaymentInfo;  // the current agreement
    QList<FileUploadInfo> annexes;               // documents of the current agreement

    // Nested members that are not objects are skipped; throws DecodeError when a text or flag holds
    // another kind of value, or a nested object does not decode.
    static ExternalMediationInfo fromJson(const QJsonObject &json);
};

Q_DECLARE_METATYPE(ExternalMediationInfo)
