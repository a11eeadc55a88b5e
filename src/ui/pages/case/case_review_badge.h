/*
 * Declares the review status chip. Its static kindOf is the one mapping from state to colour kind:
 * the colour helpers below use it, and so do the card delegate and the detail page when they paint
 * or pick a picture.
 */
#pragma once

#include "model/entity/case/case_review_status.h"
#include "ui/components/status_button.h"

#include <QColor>

#include <optional>

// The status chip of a submitted update's review. Nothing is shown for no state.
class CaseReviewBadge : public StatusButton {
    Q_OBJECT
public:
    CaseReviewBadge(std::optional<CaseReviewStatus> status, int minWidth, int maxHeight = 24, int fontPixelSize = 12,
                    QWidget *parent = nullptr);

    static StatusKind kindOf(CaseReviewStatus status);
    // Both colours come from the StatusButton kind, so they always match the chip drawn for the
    // same state.
    static QColor textColor(CaseReviewStatus status) { return StatusButton::textColor(kindOf(status)); }
    static QColor backgroundColor(CaseReviewStatus status) { return StatusButton::backgroundColor(kindOf(status)); }

    std::optional<CaseReviewStatus> status() const { return status_; }

private:
    std::optional<CaseReviewStatus> status_;
};
