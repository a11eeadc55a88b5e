#pragma once

#include "model/entity/case/case_review_status.h"

#include <QColor>
#include <QWidget>

#include <optional>

// The state of a review as a small rounded label: its text in the state's colour on a faint
// background. Nothing is shown for no state.
class CaseReviewBadge : public QWidget {
    Q_OBJECT
public:
    CaseReviewBadge(std::optional<CaseReviewStatus> status, int minWidth, int maxHeight = 24, int fontPixelSize = 12,
                    QWidget *parent = nullptr);

    static QColor textColor(CaseReviewStatus status);
    static QColor backgroundColor(CaseReviewStatus status);

    std::optional<CaseReviewStatus> status() const { return status_; }
    QString text() const { return text_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    std::optional<CaseReviewStatus> status_;
    QString text_;
    int minWidth_;
    int maxHeight_;
};
