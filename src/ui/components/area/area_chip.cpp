/*
 * Draws a pill-shaped chip sized to its text, capped at 240 wide, with a clear mark after the
 * text. It tracks hover so the fill switches to the pressed colour while the pointer is over it,
 * while it is pressed or while it has visible keyboard focus. Click handling comes from
 * ClickableWidget.
 */
#include "ui/components/area/area_chip.h"

#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QPainter>

namespace {

constexpr int chipHeight = 26;
constexpr int padding = 10;
constexpr int markSize = 12;
constexpr int markGap = 4;
constexpr int fontSize = 12;
constexpr int longestText = 240;

}  // namespace

AreaChip::AreaChip(const QString &text, QWidget *parent) : ClickableWidget(parent), text_(text) {
    setObjectName(QStringLiteral("areaChip"));
    setAccessibleName(QStringLiteral("移除") + text);
    setToolTip(text);
    setCursor(Qt::PointingHandCursor);
    // The size is fixed once from the text, so the chip never stretches inside a layout.
    setFixedSize(sizeHint());
}

QSize AreaChip::sizeHint() const {
    const int textWidth = std::min(QFontMetrics(Theme::font(fontSize)).horizontalAdvance(text_), longestText);
    // Example: text 60 wide gives 60 + 2×10 + 4 + 12 = 96 by 26. Text wider than 240 is capped, so
    // no chip is wider than 276.
    return QSize(textWidth + 2 * padding + markGap + markSize, chipHeight);
}

void AreaChip::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool highlighted = hovered_ || isPressed() || hasVisibleFocus();
    painter.setPen(QPen(hasVisibleFocus() ? Theme::brand() : Theme::outline(), 1));
    painter.setBrush(highlighted ? Theme::pressedFill() : Theme::rowHighlight());
    // The half-pixel inset puts the 1-wide pen on whole pixels. A radius of half the height rounds
    // the ends fully.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), chipHeight / 2.0, chipHeight / 2.0);
    painter.setFont(Theme::font(fontSize));
    painter.setPen(Theme::secondaryText());
    const QRect textRect(padding, 0, width() - 2 * padding - markGap - markSize, height());
    painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                     painter.fontMetrics().elidedText(text_, Qt::ElideRight, textRect.width()));
    // For the 96-wide example the mark spans x 74 to 86, leaving the 10 padding on the right. It
    // sits at y 8, one pixel below centre.
    const QRect mark(textRect.right() + 1 + markGap, (height() - markSize) / 2 + 1, markSize, markSize);
    painter.drawPixmap(mark.topLeft(), AppImages::pixmap(QStringLiteral("assets/images/icon_close.svg"), mark.size(),
                                                         Theme::mutedText(), devicePixelRatioF()));
}

void AreaChip::enterEvent(QEnterEvent *event) {
    hovered_ = true;
    update();
    ClickableWidget::enterEvent(event);
}

void AreaChip::leaveEvent(QEvent *event) {
    hovered_ = false;
    update();
    ClickableWidget::leaveEvent(event);
}
