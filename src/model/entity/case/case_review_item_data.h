#pragma once

#include "model/entity/case/case_review_status.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// One row of the list of submitted updates.
struct CaseReviewItemData {
    std::optional<QString> id;  // the review record
    std::optional<QString> debtorName;
    std::optional<CaseReviewStatus> reviewStatus;
    QString caseStage;  // the label of the update's stage

    // Throws DecodeError when a text holds another kind of value.
    static CaseReviewItemData fromJson(const QJsonObject &json);
};
