#pragma once

#include "model/entity/case/case_review_status.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// The conditions of the list of submitted updates; a condition that is not set is sent as null.
struct CaseReviewSearch {
    std::optional<QString> lawyerCoId;
    std::optional<CaseReviewStatus> reviewStatus;  // none for every state
    std::optional<QString> debtorName;

    QJsonObject toJson() const;
};
