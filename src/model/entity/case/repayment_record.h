#pragma once

#include "model/entity/case/repayment_review_status.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// One repayment made under an agreement, with its proof.
struct RepaymentRecord {
    double repaymentAmount = 0.0;  // yuan, read leniently
    std::optional<QString> repaymentDate;
    std::optional<QString> certificateUrl;   // addresses of the proofs, joined by ";"
    std::optional<QString> certificateName;  // their file names, joined by ";"
    std::optional<RepaymentReviewStatus> reviewStatus;

    // Throws DecodeError when a text holds another kind of value.
    static RepaymentRecord fromJson(const QJsonObject &json);
};
