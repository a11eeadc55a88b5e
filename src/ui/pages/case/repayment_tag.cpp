/*
 * Gives the colours, size and drawing of repayment state tags. The two colour functions map a
 * repayment status or a review status to a colour. size measures the text and adds padding at a
 * fixed height; both paintFilled and createFaint use the same font size, so painted tags and label
 * tags look alike.
 */
#include "ui/pages/case/repayment_tag.h"

#include "ui/style/theme.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>

namespace RepaymentTag {

namespace {

// These constants are shared by size, paintFilled and createFaint; changing one changes every tag.
constexpr int fontSize = 11;
constexpr int horizontalPadding = 8;
constexpr int height = 20;

}  // namespace

// No status gives grey. The return after the switch also gives grey for any value outside the
// listed enumerators.
QColor statusColour(std::optional<RepaymentStatus> status) {
    if (!status) {
        return QColor(0xBB, 0xBB, 0xBB);
    }
    switch (*status) {
    case RepaymentStatus::unRepay:
        return QColor(0xFA, 0x8C, 0x16);
    case RepaymentStatus::inRepayment:
        return QColor(0x18, 0x90, 0xFF);
    case RepaymentStatus::repaid:
        return QColor(0xF5, 0x1B, 0x1B);
    case RepaymentStatus::timedOut:
        return QColor(0xFF, 0x4D, 0x4F);
    }
    return QColor(0xBB, 0xBB, 0xBB);
}

QColor reviewColour(std::optional<RepaymentReviewStatus> status) {
    if (!status) {
        // The default QColor is invalid, which marks "no review status".
        return QColor();
    }
    switch (*status) {
    case RepaymentReviewStatus::pending:
        return QColor(0xFA, 0x8C, 0x16);
    case RepaymentReviewStatus::reviewed:
        return QColor(0xF5, 0x1B, 0x1B);
    case RepaymentReviewStatus::fail:
        return QColor(0xFF, 0x4D, 0x4F);
    case RepaymentReviewStatus::cancelled:
        return QColor(0xBB, 0xBB, 0xBB);
    }
    return QColor();
}

QSize size(const QString &text) {
    // A text 22px wide gives 22 + 2 × 8 = 38 by 20.
    const int width = QFontMetrics(Theme::font(fontSize)).horizontalAdvance(text);
    return QSize(width + 2 * horizontalPadding, height);
}

void paintFilled(QPainter *painter, const QRect &rect, const QString &text, const QColor &colour) {
    // save and restore leave the caller's pen, brush, font and hints as they were.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->setPen(Qt::NoPen);
    painter->setBrush(colour);
    painter->drawRoundedRect(QRectF(rect), 3, 3);
    painter->setPen(Qt::white);
    painter->setFont(Theme::font(fontSize));
    painter->drawText(rect, Qt::AlignCenter, text);
    painter->restore();
}

// An empty text returns nullptr, so callers must accept no tag.
QLabel *createFaint(const QString &text, const QColor &colour, QWidget *parent) {
    if (text.isEmpty()) {
        return nullptr;
    }
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("repaymentTag"));
    label->setFont(Theme::font(fontSize));
    label->setFixedSize(size(text));
    label->setAlignment(Qt::AlignCenter);
    // The background is the same colour at alpha 26 of 255, about a tenth, which gives the faint
    // tint behind the full-colour text.
    label->setStyleSheet(QStringLiteral("QLabel { color: %1; background: rgba(%2, %3, %4, 26); border-radius: 3px; }")
                             .arg(colour.name())
                             .arg(colour.red())
                             .arg(colour.green())
                             .arg(colour.blue()));
    return label;
}

}  // namespace RepaymentTag
