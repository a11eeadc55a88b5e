/*
 * Draws a faint, tilted text grid over a whole window without taking mouse input. It is a child of
 * the window, sized to the window's rect and raised over its siblings when made. The event filter
 * it installs on the window fits it to the window again on each resize. textFor builds the text
 * from a name and a phone number.
 */
#include "ui/pages/root/watermark_overlay.h"

#include "ui/style/theme.h"

#include <QEvent>
#include <QPainter>

#include <numbers>

WatermarkOverlay::WatermarkOverlay(const QString &text, QWidget *window) : QWidget(window), text_(text) {
    setObjectName(QStringLiteral("watermark"));
    // Clicks and hovers pass through to the widgets beneath the overlay.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setGeometry(window->rect());
    window->installEventFilter(this);
    show();
    raise();
}

QString WatermarkOverlay::textFor(const QString &employeeName, const QString &mobile) {
    // An 11-character number keeps only its last four characters, so "12345678901" gives "8901";
    // any other length, including empty, is kept whole.
    const QString tail = mobile.size() == 11 ? mobile.right(4) : mobile;
    return employeeName + QLatin1Char(' ') + tail;
}

void WatermarkOverlay::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setFont(Theme::font(13));
    // Black at alpha 16 out of 255, which keeps the text faint.
    painter.setPen(QColor(0, 0, 0, 0x10));
    // The overlay is split into a grid of columns × rows cells, and the text is drawn centred in
    // each one.
    const qreal cellWidth = width() / qreal(columns);
    const qreal cellHeight = height() / qreal(rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const QPointF centre((column + 0.5) * cellWidth, (row + 0.5) * cellHeight);
            painter.save();
            painter.translate(centre);
            // Rotates each cell's text 18 degrees clockwise about the cell's centre; save and
            // restore keep the turns from adding up.
            painter.rotate(180.0 / 10);  // π/10
            painter.drawText(QRectF(-cellWidth / 2, -cellHeight / 2, cellWidth, cellHeight), Qt::AlignCenter, text_);
            painter.restore();
        }
    }
}

bool WatermarkOverlay::eventFilter(QObject *watched, QEvent *event) {
    // Only resizes of the parent refit the overlay, and the event still goes on to the base
    // filter.
    if (watched == parentWidget() && event->type() == QEvent::Resize) {
        setGeometry(parentWidget()->rect());
    }
    return QWidget::eventFilter(watched, event);
}
