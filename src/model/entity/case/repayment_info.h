#pragma once

#include "model/entity/case/payment_mode.h"
#include "model/entity/case/repayment_record.h"
#include "model/entity/case/repayment_status.h"
#include "model/json/ordered_json_object.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <optional>

// A repayment agreement or a repayment: read from the backend, and written in an update.
struct RepaymentInfo {
    QString caseId;
    QString caseNo;
    QString settleCertificateUrl;
    double repaymentAmount = 0.0;  // yuan; a JSON number or null, never a text
    std::optional<RepaymentStatus> repaymentStatus;
    double disposalAmount = 0.0;  // yuan; a JSON number or null, never a text
    QString debtorName;
    int instalmentCount = 0;  // 1 for a one-time payment
    int instalmentDate = 0;   // day of the month, 1–31
    double agreedRepaymentAmount = 0.0;
    std::optional<QString> agreedRepaymentDate;  // "yyyy-MM-dd"
    double remainingAmount = 0.0;
    bool instalment = false;  // "repaymentMode" "2"; one-time otherwise
    QString creditorName;
    std::optional<QString> repaymentDate;  // "yyyy-MM-dd"
    // Read as `other` when absent or unknown; none on a new instance, written as null.
    std::optional<PaymentModeEnum> paymentMode;
    std::optional<QString> repaymentCompanyId;  // written only
    std::optional<QString> repaymentCompanyName;
    std::optional<QString> repaymentChannel;  // written only: "1" party A, "2" party B
    std::optional<QString> paymentBankCardNo;
    QList<RepaymentRecord> repaymentRecordList;

    // Throws DecodeError when a text or a strict amount holds another kind of value.
    static RepaymentInfo fromJson(const QJsonObject &json);
    // The fourteen written keys in their fixed order.
    OrderedJsonObject toOrderedJson() const;
    QByteArray toJsonText() const { return toOrderedJson().toJson(); }
};
