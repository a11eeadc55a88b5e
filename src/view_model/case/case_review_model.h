#pragma once

#include "model/entity/case/case_review_info.h"
#include "view_model/base/base_model.h"

#include <QString>

#include <optional>

class MediateService;

// The review detail's model: one submitted update with its review, and its withdrawal.
class CaseReviewModel : public BaseModel {
    Q_OBJECT
public:
    explicit CaseReviewModel(MediateService &service) : service_(service) {}

    const std::optional<CaseReviewInfo> &info() const { return info_; }

    // The first load shows the busy state and, when it fails, the error state; a later load that
    // fails leaves everything as it was.
    QCoro::Task<> loadReviewInfo(QString id, bool isFirst = false);
    // Withdraws the loaded update; false without one, and after a failure, which is shown as an error toast.
    QCoro::Task<bool> cancelReview();

private:
    MediateService &service_;
    std::optional<CaseReviewInfo> info_;
};
