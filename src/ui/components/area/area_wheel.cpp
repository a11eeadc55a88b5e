/*
 * A picker column holding a list of texts, the index of the centre row and, while dragging, a
 * pixel offset. Painting lays every row out relative to that index and offset. The wheel, keys,
 * drags and clicks all go through clamped, and moveTo is the only path that emits
 * currentIndexChanged. setItems and drag moves set the index silently; a release then restores the
 * index from the press and makes one moveTo, so a whole drag gives at most one signal.
 */
#include "ui/components/area/area_wheel.h"

#include "ui/style/theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

constexpr int fontSize = 14;
constexpr int textMargin = 8;
constexpr int wheelStep = 120;  // one notch of a mouse wheel
constexpr int clickSlop = 4;    // pixels a click may move before it counts as a drag

}  // namespace

AreaWheel::AreaWheel(const QString &accessibleName, QWidget *parent) : QWidget(parent) {
    setAccessibleName(accessibleName);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::OpenHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Five rows of 40 make the widget 200 px high, which puts the centre band's top at (200 - 40)
    // / 2 = 80.
    setFixedHeight(rowHeight * visibleRows);
}

QSize AreaWheel::sizeHint() const { return QSize(120, rowHeight * visibleRows); }

void AreaWheel::setItems(const QStringList &items, int current) {
    items_ = items;
    current_ = clamped(current);
    // A leftover drag offset would draw the new list shifted.
    dragOffset_ = 0;
    describeChoice();
    update();
}

// An empty list clamps every index to 0; currentText then gives an empty string through value().
int AreaWheel::clamped(int index) const { return items_.isEmpty() ? 0 : std::clamp(index, 0, int(items_.size()) - 1); }

void AreaWheel::step(int rows) { moveTo(current_ + rows); }

void AreaWheel::moveTo(int index) {
    const int target = clamped(index);
    // Repaints even without a change, because a release clears the drag offset just before calling
    // this.
    if (target == current_) {
        update();
        return;
    }
    current_ = target;
    describeChoice();
    update();
    Q_EMIT currentIndexChanged(current_);
}

void AreaWheel::describeChoice() { setAccessibleDescription(currentText()); }

void AreaWheel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // Top of the centre band between the two divider lines; the current row is drawn there.
    const int centreTop = (height() - rowHeight) / 2;
    const QColor lines = hasFocus() ? Theme::brandWithAlpha(90) : Theme::divider();
    painter.setPen(QPen(lines, 1));
    painter.drawLine(0, centreTop, width(), centreTop);
    painter.drawLine(0, centreTop + rowHeight, width(), centreTop + rowHeight);

    painter.setFont(Theme::font(fontSize));
    const QFontMetrics metrics = painter.fontMetrics();
    const int textWidth = width() - 2 * textMargin;
    for (int index = 0; index < items_.size(); ++index) {
        // Example: current 3, index 5, offset 10 gives top = 80 + 2 × 40 - 10 = 150.
        const int top = centreTop + (index - current_) * rowHeight - dragOffset_;
        // Rows wholly above or below the widget are skipped.
        if (top + rowHeight < 0 || top > height()) {
            continue;
        }
        const double distance = std::abs(top - centreTop) / double(rowHeight);
        QColor colour = Theme::black();
        // Opacity falls by 0.3 per row of distance from the centre, down to 0.25: one row away
        // 0.7, two rows 0.4, three or more 0.25.
        colour.setAlphaF(std::max(0.25, 1.0 - 0.3 * distance));
        painter.setPen(colour);
        painter.drawText(QRect(textMargin, top, textWidth, rowHeight), Qt::AlignCenter,
                         metrics.elidedText(items_[index], Qt::ElideRight, textWidth));
    }
}

void AreaWheel::wheelEvent(QWheelEvent *event) {
    // Small deltas from a touchpad add up until a full notch. Integer division truncates toward
    // zero, so -130 gives one row and keeps -10 for the next event.
    wheelRemainder_ += event->angleDelta().y();
    const int rows = wheelRemainder_ / wheelStep;
    wheelRemainder_ -= rows * wheelStep;
    if (rows != 0) {
        step(-rows);  // turning away from the user shows the rows above
    }
    event->accept();
}

void AreaWheel::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragging_ = true;
    // The press position and index are the base both for following a drag and for telling a click
    // from one.
    pressY_ = int(event->position().y());
    pressIndex_ = current_;
    dragOffset_ = 0;
    setCursor(Qt::ClosedHandCursor);
}

// The rows follow the pointer: the row under the centre changes every full row height dragged.
void AreaWheel::mouseMoveEvent(QMouseEvent *event) {
    if (!dragging_) {
        return;
    }
    const int dragged = pressY_ - int(event->position().y());
    // Rounds to the nearest row: 25 px dragged is 0.625 of a row, so the next row is already
    // current and the offset is 25 - 40 = -15. Past either end the clamped index stops and the
    // offset is held within half a row.
    const int wanted = pressIndex_ + int(std::lround(double(dragged) / rowHeight));
    current_ = clamped(wanted);
    dragOffset_ = std::clamp(dragged - (current_ - pressIndex_) * rowHeight, -rowHeight / 2, rowHeight / 2);
    // No signal during the drag; only the release reports a change.
    describeChoice();
    update();
}

void AreaWheel::mouseReleaseEvent(QMouseEvent *event) {
    if (!dragging_ || event->button() != Qt::LeftButton) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    dragging_ = false;
    dragOffset_ = 0;
    setCursor(Qt::OpenHandCursor);
    int chosen = current_;
    const int y = int(event->position().y());
    // Movement under 4 px between press and release counts as a click.
    if (std::abs(y - pressY_) < clickSlop) {
        // A click on a row above or below the centre turns the wheel to it.
        const int centreTop = (height() - rowHeight) / 2;
        // Example: with the band at 80, a click at y 130 gives floor(50 / 40) = 1, the next row;
        // at y 70, floor(-10 / 40) = -1, the row above.
        chosen = pressIndex_ + int(std::floor(double(y - centreTop) / rowHeight));
    }
    // Going back to the press index lets moveTo compare the final row with the row before the drag
    // and signal once only if they differ.
    current_ = pressIndex_;
    moveTo(chosen);
}

void AreaWheel::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Up:
        step(-1);
        return;
    case Qt::Key_Down:
        step(1);
        return;
    case Qt::Key_PageUp:
        // Page keys move four rows, one less than are visible.
        step(-(visibleRows - 1));
        return;
    case Qt::Key_PageDown:
        step(visibleRows - 1);
        return;
    case Qt::Key_Home:
        moveTo(0);
        return;
    case Qt::Key_End:
        // On an empty list -1 clamps to 0, so End does nothing.
        moveTo(int(items_.size()) - 1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}
