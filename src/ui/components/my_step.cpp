/*
 * Paints one step: a numbered disc of diameter 22 centred at the top, 2-high connector bars from
 * the disc out to each edge unless the step is first or last, and the title 10 below the disc.
 * When steps sit side by side without spacing, their connectors meet at the edges.
 */
#include "ui/components/my_step.h"

#include "ui/style/theme.h"

#include <QPainter>

namespace {
constexpr int circle = 22;
constexpr int titleGap = 10;
}  // namespace

MyStep::MyStep(int number, const QString &title, bool isFirst, bool isLast, bool active, QWidget *parent)
    : QWidget(parent), number_(number), title_(title), isFirst_(isFirst), isLast_(isLast), active_(active) {
    setObjectName(QStringLiteral("myStep"));
    // Minimum height 22 + 10 + 18 = 50, the 18 for one title line.
    setMinimumSize(60, circle + titleGap + 18);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void MyStep::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor color = active_ ? Theme::brand() : Theme::stepInactive();
    const qreal centreX = width() / 2.0;
    // Connectors run through the disc's middle: a bar 2 high centred on y 11 covers 10 to 12.
    const qreal lineY = circle / 2.0;
    if (!isFirst_) {
        // With width 100 the centre is 50, so the left bar runs from 0 to the disc's left edge at
        // 39.
        painter.fillRect(QRectF(0, lineY - 1, centreX - circle / 2.0, 2), color);
    }
    if (!isLast_) {
        // Mirrors the left bar: from the disc's right edge at 61 to the right edge at 100.
        painter.fillRect(QRectF(centreX + circle / 2.0, lineY - 1, width() - centreX - circle / 2.0, 2), color);
    }
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    const QRectF disc(centreX - circle / 2.0, 0, circle, circle);
    painter.drawEllipse(disc);
    painter.setPen(Qt::white);
    painter.setFont(Theme::font(12));
    painter.drawText(disc, Qt::AlignCenter, QString::number(number_));
    painter.setPen(Theme::secondaryText());
    painter.drawText(QRectF(0, circle + titleGap, width(), height() - circle - titleGap), Qt::AlignHCenter | Qt::AlignTop,
                     title_);
}
