/*
 * Lays one child to the right of a painted timeline marker, with a 30-pixel left margin and a
 * 10-pixel bottom margin.
 */
#include "ui/components/step_container.h"

#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QPainter>

StepContainer::StepContainer(QWidget *child, QWidget *parent) : QWidget(parent) {
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(30, 0, 0, 10);
    child->setParent(this);
    layout->addWidget(child);
}

void StepContainer::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The 4-wide line from x 8 to 12 is centred under the dot, whose centre is at x 10, and starts
    // at the dot's centre.
    painter.fillRect(QRectF(8, 10, 4, height() - 10), Theme::brand());  // runs on into the next entry's dot
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::brand());
    painter.drawEllipse(QPointF(10, 10), 10, 10);
}
