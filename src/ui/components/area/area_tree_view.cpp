/*
 * Paints and hit-tests the rows of a flat list model that carries tree depth, expansion and
 * selection in its own roles. The delegate and the view share rowGeometry, so the arrow, check and
 * name boxes that are drawn are the same boxes partRect and partAt test clicks against. A
 * left-button release or a key press becomes one rowTapped signal naming the row and the part.
 * Nothing here writes to the model; what a tap does is left to whoever handles rowTapped.
 */
#include "ui/components/area/area_tree_view.h"

#include "ui/components/area/area_tree_row_model.h"
#include "ui/style/app_images.h"
#include "ui/components/round_check_mark.h"
#include "ui/style/theme.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

namespace {

// Horizontal layout in pixels: a row at depth 2 starts its arrow 14 + 20 × 2 = 54 px from the
// row's left edge.
constexpr int indent = 14;
constexpr int indentPerLevel = 20;
constexpr int arrowSize = 16;
constexpr int checkSize = 16;
constexpr int fontSize = 13;

struct RowGeometry {
    QRect arrow;
    QRect check;
    QRect name;
};

// Lays the parts out left to right from the indent: arrow, a 4 px gap, the check box and an 8 px
// gap when there are checks, then the name. The arrow box is reserved even for rows without
// sub-areas, so siblings' names line up. Example: a row at x 0 with right() 299, depth 1, with
// checks: arrow at 34, check at 54, name from 78, at most 299 - 8 - 78 = 213 wide.
RowGeometry rowGeometry(const QRect &row, int depth, bool withChecks, const QString &text) {
    RowGeometry geometry;
    int left = row.left() + indent + indentPerLevel * depth;
    const int middle = row.center().y();
    geometry.arrow = QRect(left, middle - arrowSize / 2, arrowSize, arrowSize);
    left += arrowSize + 4;
    if (withChecks) {
        geometry.check = QRect(left, middle - checkSize / 2, checkSize, checkSize);
        left += checkSize + 8;
    }
    const int textWidth = QFontMetrics(Theme::font(fontSize)).horizontalAdvance(text);
    // The name box is as wide as the text itself, capped 8 px before the row's end and never
    // negative, and spans the full row height so a tap above or below the glyphs still counts.
    geometry.name = QRect(left, row.top(), std::max(0, std::min(textWidth, row.right() - 8 - left)), row.height());
    return geometry;
}

class AreaTreeDelegate : public QStyledItemDelegate {
public:
    AreaTreeDelegate(bool withChecks, QObject *parent) : QStyledItemDelegate(parent), withChecks_(withChecks) {}

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override {
        painter->save();
        // Hovered and focused rows share one highlight; all other rows are plain white.
        const bool highlighted = option.state & (QStyle::State_MouseOver | QStyle::State_HasFocus);
        painter->fillRect(option.rect, highlighted ? Theme::rowHighlight() : QColor(Qt::white));
        const QString text = index.data(Qt::DisplayRole).toString();
        const RowGeometry geometry =
            rowGeometry(option.rect, index.data(AreaTreeRowModel::depthRole).toInt(), withChecks_, text);
        if (index.data(AreaTreeRowModel::hasNodesRole).toBool()) {
            const bool expanded = index.data(AreaTreeRowModel::expandedRole).toBool();
            const QString arrow = expanded ? QStringLiteral("assets/images/icon_arrow_down.svg")
                                           : QStringLiteral("assets/images/icon_arrow_right.svg");
            // The arrow is rendered at the device's pixel ratio so it stays sharp on high-density
            // screens.
            const qreal ratio = painter->device()->devicePixelRatioF();
            painter->drawPixmap(geometry.arrow.topLeft(),
                                AppImages::pixmap(arrow, geometry.arrow.size(), Theme::symbolGrey(), ratio));
        }
        if (withChecks_) {
            RoundCheckMark::paint(painter, geometry.check, index.data(AreaTreeRowModel::selectedRole).toBool());
        }
        painter->setFont(Theme::font(fontSize));
        painter->setPen(Theme::black());
        // The painted text box runs to 8 px before the row's end and is elided there, while
        // geometry.name stops at the text's own width, so a tap on blank space after a short name
        // falls to elsewhere.
        const QRect textRect(geometry.name.left(), option.rect.top(), option.rect.right() - 8 - geometry.name.left(),
                             option.rect.height());
        painter->drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter,
                          painter->fontMetrics().elidedText(text, Qt::ElideRight, textRect.width()));
        painter->restore();
    }

    // Every row has the same height, which uniform item sizes in the constructor relies on; the
    // width is only a hint.
    QSize sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const override {
        return QSize(200, AreaTreeView::rowHeight);
    }

private:
    bool withChecks_;
};

}  // namespace

// rows_ keeps the same model pointer that partRect reads, so that model has to outlive the view.
AreaTreeView::AreaTreeView(AreaTreeRowModel *rows, bool withChecks, QWidget *parent)
    : QListView(parent), rows_(rows), withChecks_(withChecks) {
    setObjectName(QStringLiteral("areaTree"));
    setAccessibleName(QStringLiteral("地区"));
    setModel(rows);
    setItemDelegate(new AreaTreeDelegate(withChecks, this));
    setUniformItemSizes(true);
    // The view's own selection stays off; the row's selected role, painted as the check mark,
    // carries the choice, while the current index still moves with the keys that keyPressEvent
    // reads.
    setSelectionMode(QAbstractItemView::NoSelection);
    setFrameShape(QFrame::NoFrame);
    setMouseTracking(true);
    setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    viewport()->setCursor(Qt::PointingHandCursor);
    Theme::fillBackground(this, Qt::white);
}

// Recomputed from visualRect, so the boxes follow scrolling; elsewhere is a 40 px strip at the
// row's right end.
QRect AreaTreeView::partRect(int row, Part part) const {
    const QModelIndex index = rows_->index(row);
    const QRect rect = visualRect(index);
    const RowGeometry geometry = rowGeometry(rect, index.data(AreaTreeRowModel::depthRole).toInt(), withChecks_,
                                             index.data(Qt::DisplayRole).toString());
    switch (part) {
    case Part::check:
        return geometry.check;
    case Part::name:
        return geometry.name;
    case Part::elsewhere:
        return QRect(rect.right() - 40, rect.top(), 40, rect.height());
    }
    // Reached only for a value outside the three enumerators.
    return QRect();
}

// Tests the check box first with its box widened by 6 px each side and 8 px above and below (a 16
// px box answers across 28 × 32), then the name; anything else in a row, the arrow included, is
// elsewhere.
std::optional<AreaTreeView::Part> AreaTreeView::partAt(const QPoint &position) const {
    const QModelIndex index = indexAt(position);
    if (!index.isValid()) {
        return std::nullopt;
    }
    // The check box answers a little beyond its edge, as small targets should.
    if (withChecks_ && partRect(index.row(), Part::check).adjusted(-6, -8, 6, 8).contains(position)) {
        return Part::check;
    }
    if (partRect(index.row(), Part::name).contains(position)) {
        return Part::name;
    }
    return Part::elsewhere;
}

void AreaTreeView::mouseReleaseEvent(QMouseEvent *event) {
    // The base class runs first, so the view's own release handling is done before the signal's
    // handler can change the model.
    QListView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton) {
        return;
    }
    const QPoint position = event->position().toPoint();
    if (const auto part = partAt(position)) {
        // The same position is looked up again, so the row matches the one partAt tested.
        Q_EMIT rowTapped(indexAt(position).row(), *part);
    }
}

void AreaTreeView::keyPressEvent(QKeyEvent *event) {
    // Without a current row every key goes to the base class, which lets the arrow keys pick a
    // first row.
    const QModelIndex current = currentIndex();
    if (!current.isValid()) {
        QListView::keyPressEvent(event);
        return;
    }
    const bool expanded = current.data(AreaTreeRowModel::expandedRole).toBool();
    const bool hasNodes = current.data(AreaTreeRowModel::hasNodesRole).toBool();
    switch (event->key()) {
    // Space ticks in the multi-choice form and acts like a tap on the name otherwise.
    case Qt::Key_Space:
        Q_EMIT rowTapped(current.row(), withChecks_ ? Part::check : Part::name);
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        Q_EMIT rowTapped(current.row(), Part::name);
        return;
    // Right acts only on a collapsed row with sub-areas and Left only on an expanded one; either
    // way the key is consumed and never reaches the base class.
    case Qt::Key_Right:
        if (hasNodes && !expanded) {
            Q_EMIT rowTapped(current.row(), Part::elsewhere);
        }
        return;
    case Qt::Key_Left:
        if (expanded) {
            Q_EMIT rowTapped(current.row(), Part::elsewhere);
        }
        return;
    // Up, Down and the other keys keep the list's own handling, which moves the current row.
    default:
        QListView::keyPressEvent(event);
    }
}
