/*
 * Keeps an owned list of items and places them in rows on each setGeometry. arrange both places
 * the items and, without placing, measures the height a given width needs. Empty (hidden) items
 * take neither room nor spacing. sizeHint asks for one row of all items, while minimumSize asks
 * only for the largest item.
 */
#include "ui/components/wrap_layout.h"

#include <QWidget>

WrapLayout::WrapLayout(int spacing, QWidget *parent) : QLayout(parent), gap_(spacing) {
    setContentsMargins(0, 0, 0, 0);
}

WrapLayout::~WrapLayout() {
    // takeAt answers null once the list is empty, which ends the loop. Deleting a layout item does
    // not delete its widget.
    while (QLayoutItem *item = takeAt(0)) {
        delete item;
    }
}

void WrapLayout::addItem(QLayoutItem *item) { items_.append(item); }

QLayoutItem *WrapLayout::takeAt(int index) {
    if (index < 0 || index >= items_.size()) {
        return nullptr;
    }
    return items_.takeAt(index);
}

int WrapLayout::heightForWidth(int width) const { return arrange(QRect(0, 0, width, 0), false); }

QSize WrapLayout::minimumSize() const {
    QSize size(0, 0);
    for (const QLayoutItem *item : items_) {
        if (!item->isEmpty()) {
            size = size.expandedTo(item->minimumSize());
        }
    }
    const QMargins margins = contentsMargins();
    return size + QSize(margins.left() + margins.right(), margins.top() + margins.bottom());
}

// One row of every visible item.
QSize WrapLayout::sizeHint() const {
    int width = 0;
    int visible = 0;
    for (const QLayoutItem *item : items_) {
        if (!item->isEmpty()) {
            width += item->sizeHint().width();
            ++visible;
        }
    }
    // Gaps fall only between visible items: three items give two gaps.
    width += qMax(0, visible - 1) * gap_;
    return QSize(width, heightForWidth(width));
}

void WrapLayout::setGeometry(const QRect &rect) {
    QLayout::setGeometry(rect);
    arrange(rect, true);
}

int WrapLayout::arrange(const QRect &rect, bool apply) const {
    const QRect area = rect.marginsRemoved(contentsMargins());
    int x = area.x();
    int y = area.y();
    int rowHeight = 0;
    for (QLayoutItem *item : items_) {
        if (item->isEmpty()) {
            continue;
        }
        const QSize size = item->sizeHint();
        // An item wraps only when its row already holds something, so an item wider than the area
        // gets a row of its own. Example: an area 100 wide with items 60 wide and a gap of 8 puts
        // the second item at x = 68; since 128 > 100, it wraps to y + rowHeight + 8.
        if (x > area.x() && x + size.width() > area.right() + 1) {
            x = area.x();
            y += rowHeight + gap_;
            rowHeight = 0;
        }
        if (apply) {
            item->setGeometry(QRect(QPoint(x, y), size));
        }
        x += size.width() + gap_;
        rowHeight = qMax(rowHeight, size.height());
    }
    const QMargins margins = contentsMargins();
    // y already includes the top margin, so the answer is the top margin, the rows and the bottom
    // margin. With no visible items it is only the margins.
    return y + rowHeight - rect.y() + margins.bottom();
}
