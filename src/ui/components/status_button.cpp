/*
 * Keeps one chip painting for the widget and for delegates. sizeFor measures the label in the font
 * for the chosen size and adds padding; paintChip fills a rounded rectangle in backgroundColor and
 * centres the label in textColor. The widget holds its text, kind and Size, reports sizeFor as its
 * size hint and paints the chip over its whole rectangle.
 */
#include "ui/components/status_button.h"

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

StatusButton::StatusButton(const QString &label, StatusKind kind, Size size, QWidget *parent)
    : QWidget(parent), text_(label), kind_(kind), size_(size) {
    setObjectName(QStringLiteral("statusButton"));
    setFont(Theme::font(size.labelSize));
    // A fixed policy keeps layouts from stretching the chip beyond its size hint.
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAccessibleName(text_);
}

QColor StatusButton::textColor(StatusKind kind) {
    switch (kind) {
    case StatusKind::warning:
        return QColor(0xFA, 0x8C, 0x16);
    case StatusKind::success:
        return QColor(0x52, 0xC4, 0x1A);
    case StatusKind::fail:
        return QColor(0xFF, 0x4D, 0x4F);
    case StatusKind::cancel:
        // cancel and any value outside the four cases get the muted text colour.
        break;
    }
    return Theme::mutedText();
}

QColor StatusButton::backgroundColor(StatusKind kind) {
    // cancel uses a theme colour of its own rather than a faint copy of its text colour.
    if (kind == StatusKind::cancel) {
        return Theme::selectedEntry();
    }
    QColor faint = textColor(kind);
    faint.setAlpha(faintAlpha);
    return faint;
}

QSize StatusButton::sizeFor(const QString &label, Size size) {
    const QFontMetrics metrics(Theme::font(size.labelSize));
    // A label 30 pixels wide with padding 8 gives 46, raised to minWidth when that is larger.
    const int width = std::max(size.minWidth, metrics.horizontalAdvance(label) + 2 * horizontalPadding);
    // Height is capped, not raised: a 17-pixel line plus padding gives 23, under the default 24.
    const int height = std::min(size.maxHeight, metrics.height() + 2 * verticalPadding);
    return QSize(width, height);
}

void StatusButton::paintChip(QPainter &painter, const QRect &rect, const QString &label, StatusKind kind,
                             int labelSize) {
    // save and restore hand the painter back unchanged to the delegate that shares it.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backgroundColor(kind));
    painter.drawRoundedRect(QRectF(rect), radius, radius);
    painter.setFont(Theme::font(labelSize));
    painter.setPen(textColor(kind));
    painter.drawText(rect, Qt::AlignCenter, label);
    painter.restore();
}

QSize StatusButton::sizeHint() const { return sizeFor(text_, size_); }

void StatusButton::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    paintChip(painter, rect(), text_, kind_, size_.labelSize);
}
