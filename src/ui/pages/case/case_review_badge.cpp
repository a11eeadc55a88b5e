#include "ui/pages/case/case_review_badge.h"

#include "ui/style/theme.h"

#include <QPainter>

#include <algorithm>

namespace {

constexpr int horizontalPadding = 8;
constexpr int verticalPadding = 3;
constexpr int radius = 4;
// About a tenth of full opacity.
constexpr int faintAlpha = 26;

}  // namespace

CaseReviewBadge::CaseReviewBadge(std::optional<CaseReviewStatus> status, int minWidth, int maxHeight, int fontPixelSize,
                                 QWidget *parent)
    : QWidget(parent), status_(status), text_(caseReviewStatusBadgeLabel(status)), minWidth_(minWidth),
      maxHeight_(maxHeight) {
    setObjectName(QStringLiteral("caseReviewBadge"));
    setFont(Theme::font(fontPixelSize));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text_);
    setVisible(status.has_value());
}

QColor CaseReviewBadge::textColor(CaseReviewStatus status) {
    switch (status) {
    case CaseReviewStatus::underReview:
        return QColor(0xFA, 0x8C, 0x16);
    case CaseReviewStatus::passed:
        return QColor(0x52, 0xC4, 0x1A);
    case CaseReviewStatus::rejected:
        return QColor(0xFF, 0x4D, 0x4F);
    case CaseReviewStatus::cancelled:
        break;
    }
    return Theme::mutedText();
}

QColor CaseReviewBadge::backgroundColor(CaseReviewStatus status) {
    if (status == CaseReviewStatus::cancelled) {
        return Theme::selectedEntry();
    }
    QColor faint = textColor(status);
    faint.setAlpha(faintAlpha);
    return faint;
}

QSize CaseReviewBadge::sizeHint() const {
    const QFontMetrics metrics(font());
    const int width = std::max(minWidth_, metrics.horizontalAdvance(text_) + 2 * horizontalPadding);
    const int height = std::min(maxHeight_, metrics.height() + 2 * verticalPadding);
    return QSize(width, height);
}

void CaseReviewBadge::paintEvent(QPaintEvent *) {
    if (!status_) {
        return;
    }
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backgroundColor(*status_));
    painter.drawRoundedRect(QRectF(rect()), radius, radius);
    painter.setPen(textColor(*status_));
    painter.drawText(rect(), Qt::AlignCenter, text_);
}
