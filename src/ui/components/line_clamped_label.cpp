/*
 * Wraps its text to the widget's width and stops at maxLines lines, eliding the last one. linesFor
 * does the layout, and painting, height-for-width and the tooltip check all use it. resizeEvent
 * sets the full text as tooltip only when the last shown line ends in an ellipsis.
 */
#include "ui/components/line_clamped_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

LineClampedLabel::LineClampedLabel(const QString &text, int maxLines, QWidget *parent)
    : QWidget(parent), maxLines_(std::max(maxLines, 1)) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    setText(text);
}

void LineClampedLabel::setText(const QString &text) {
    text_ = text;
    setAccessibleName(text);
    // Drops a tooltip left over from the previous text; resizeEvent is where it is set.
    setToolTip(QString());
    updateGeometry();
    update();
}

QStringList LineClampedLabel::linesFor(int width) const {
    QStringList lines;
    if (text_.isEmpty() || width <= 0) {
        return lines;
    }
    QTextLayout layout(text_, font());
    QTextOption option;
    // Breaks at word boundaries where it can and anywhere otherwise, so a long run without spaces
    // still wraps.
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // On the last allowed line (the third when maxLines is 3), the remaining text is collapsed
        // to one line and elided instead of being laid out further.
        if (lines.size() == maxLines_ - 1) {
            // The last line takes the rest of the text, cut with "…" where it does not fit.
            lines.append(
                QFontMetrics(font()).elidedText(text_.mid(line.textStart()).simplified(), Qt::ElideRight, width));
            break;
        }
        // Each line is trimmed so the space at a break is not drawn.
        lines.append(text_.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

QStringList LineClampedLabel::shownLines() const { return linesFor(width()); }

int LineClampedLabel::heightForWidth(int width) const {
    // An empty text still takes one line's height.
    const qsizetype lines = std::max<qsizetype>(linesFor(width).size(), 1);
    return int(lines) * QFontMetrics(font()).lineSpacing();
}

QSize LineClampedLabel::sizeHint() const {
    // The width is the whole text on one line plus one pixel, and the height comes from laying the
    // text out at that width.
    const int width = QFontMetrics(font()).horizontalAdvance(text_) + 1;
    return QSize(width, heightForWidth(width));
}

QSize LineClampedLabel::minimumSizeHint() const { return QSize(0, QFontMetrics(font()).lineSpacing()); }

void LineClampedLabel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(palette().color(QPalette::WindowText));
    const QFontMetrics metrics(font());
    int y = 0;
    for (const QString &line : shownLines()) {
        painter.drawText(QRect(0, y, width(), metrics.lineSpacing()), Qt::AlignLeft | Qt::AlignVCenter, line);
        y += metrics.lineSpacing();
    }
}

void LineClampedLabel::resizeEvent(QResizeEvent *event) {
    const QStringList lines = shownLines();
    // U+2026 is the ellipsis that elidedText adds; when it ends the last line, the text was cut.
    const bool clipped = !lines.isEmpty() && lines.last().endsWith(QChar(0x2026));
    setToolTip(clipped ? text_ : QString());
    QWidget::resizeEvent(event);
}

void LineClampedLabel::changeEvent(QEvent *event) {
    if (event->type() == QEvent::FontChange) {
        // A new font changes line spacing and wrapping, so the layout is asked for new sizes.
        updateGeometry();
    }
    QWidget::changeEvent(event);
}
