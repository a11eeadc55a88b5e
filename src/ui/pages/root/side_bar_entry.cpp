/*
 * Paints one side-bar entry at a fixed 84×70. It draws a 24-pixel brand-tinted icon centred near
 * the top with the label below it. A rounded fill appears when the entry is selected, has keyboard
 * focus or is pressed, and a red dot sits at the icon's top right. The setters store their state
 * and request a repaint; clicks reach onTap through ClickableWidget's clicked signal.
 */
#include "ui/pages/root/side_bar_entry.h"

#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QPainter>
#include <QPainterPath>

SideBarEntry::SideBarEntry(const QString &label, const QString &icon, std::function<void()> onTap, QWidget *parent)
    : ClickableWidget(parent), label_(label) {
    setObjectName(QStringLiteral("sideBarEntry"));
    icon_ = AppImages::pixmap(QStringLiteral("assets/images/") + icon + QStringLiteral(".svg"), QSize(24, 24),
                              Theme::brand(), devicePixelRatioF());
    // Fixed to sizeHint's 84×70; the frame's side-bar width of 84 plus margins assumes this width.
    setFixedSize(sizeHint());
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::TabFocus);
    setAccessibleName(label);
    // A null onTap is never connected, so clicking such an entry does nothing.
    if (onTap) {
        connect(this, &ClickableWidget::clicked, this, std::move(onTap));
    }
}

void SideBarEntry::setSelected(bool selected) {
    selected_ = selected;
    update();
}

void SideBarEntry::setDot(bool dot) {
    dot_ = dot;
    update();
}

void SideBarEntry::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    if (selected_ || hasVisibleFocus() || isPressed()) {
        QPainterPath box;
        box.addRoundedRect(QRectF(rect()), 5, 5);
        painter.fillPath(box, Theme::selectedEntry());
    }
    // With the width of 84 the icon sits at (30, 10), and the label box starts at y 42 (10 + 24 +
    // 8) and is 20 high.
    const QPointF iconAt((width() - 24) / 2.0, 10);
    painter.drawPixmap(iconAt, icon_);
    painter.setPen(Qt::black);
    painter.setFont(Theme::font(14));
    painter.drawText(QRectF(0, 10 + 24 + 8, width(), 20), Qt::AlignHCenter | Qt::AlignTop, label_);
    if (dot_) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::red);
        // With the width of 84 the dot's centre is at (56, 12): 30 + 24 + 2 across and 10 + 2
        // down, with radius 4.
        painter.drawEllipse(QPointF(iconAt.x() + 24 + 2, iconAt.y() + 2), 4, 4);
    }
}
