/*
 * Paints its text on one line, cut with an ellipsis to the contents width, and offers the full
 * text as a tooltip whenever it is cut.
 */
#include "ui/components/elided_label.h"

#include <QPainter>
#include <QResizeEvent>

ElidedLabel::ElidedLabel(const QString &text, QWidget *parent) : QLabel(text, parent) {
    // The ignored horizontal policy lets layouts shrink the label below its text width, which
    // makes eliding possible.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    setWordWrap(false);
}

// A zero minimum width keeps the height of a normal label but never forces a width.
QSize ElidedLabel::minimumSizeHint() const { return QSize(0, QLabel::minimumSizeHint().height()); }

bool ElidedLabel::isElided() const {
    return fontMetrics().horizontalAdvance(text()) > contentsRect().width();
}

void ElidedLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setFont(font());
    painter.setPen(palette().color(foregroundRole()));
    const QRect box = contentsRect();
    painter.drawText(box, int(alignment()), fontMetrics().elidedText(text(), Qt::ElideRight, box.width()));
}

void ElidedLabel::resizeEvent(QResizeEvent *event) {
    QLabel::resizeEvent(event);
    // The tooltip is recomputed on each resize from the current text and width.
    setToolTip(isElided() ? text() : QString());
}
