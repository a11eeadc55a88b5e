/*
 * Wraps one child in a clickable rounded area; when a tap callback is given, a press overlays the
 * theme's ripple colour, and visible keyboard focus shows the same overlay.
 */
#include "ui/components/ripple_area.h"

#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>

RippleArea::RippleArea(QWidget *child, std::function<void()> onTap, QWidget *parent, const QColor &background,
                       int radius)
    : ClickableWidget(parent), background_(background), radius_(radius), tappable_(bool(onTap)) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    child->setParent(this);
    // The child ignores the mouse so presses reach this widget's click handling rather than the
    // child.
    child->setAttribute(Qt::WA_TransparentForMouseEvents);
    layout->addWidget(child);
    if (tappable_) {
        setCursor(Qt::PointingHandCursor);
        // tappable_ was read from onTap in the initializer list before it is moved into the
        // connection here.
        connect(this, &ClickableWidget::clicked, this, std::move(onTap));
    } else {
        // Without a callback the area takes no focus, so tabbing passes over it.
        setFocusPolicy(Qt::NoFocus);
    }
}

void RippleArea::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(rect(), radius_, radius_);
    painter.fillPath(path, background_);
    if ((tappable_ && isPressed()) || hasVisibleFocus()) {
        painter.fillPath(path, Theme::ripple());
    }
}
