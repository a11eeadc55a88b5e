/*
 * Draws each notice row of the message list and measures its height from the same layout() result,
 * so painting and sizeHint always agree. Rows are read by row number from the ListRowModel given
 * at construction, not through the index's model. layout() puts an optional time-over-date column
 * on the left, then the wrapped title and content in the remaining width. For join applications
 * that width is narrowed to leave room for the details button on the right. editorEvent turns a
 * mouse release on that button into the onDetails callback.
 */
#include "ui/pages/message/notice_delegate.h"

#include "ui/style/theme.h"
#include "util/date_util.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace {

constexpr int minimumRowHeight = 62;
constexpr int inset = 20;
constexpr int top = 10;
constexpr int bottomGap = 12;  // from the text to the divider
constexpr int timeColumnWidth = 80;
// Shared by measuring and drawing, so a wrapped height always matches the text that is painted.
constexpr int textFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;

// Measures inside a box 1<<20 pixels tall so the height is never clipped. The width is clamped to
// at least 1 so a collapsed column still wraps. Empty text gives 0, so a notice without content
// adds no height.
int wrappedHeight(const QFont &font, int width, const QString &text) {
    if (text.isEmpty()) {
        return 0;
    }
    return QFontMetrics(font).boundingRect(QRect(0, 0, std::max(width, 1), 1 << 20), textFlags, text).height();
}

// The width the rows are laid out in: the list's visible width.
int rowWidth(const QStyleOptionViewItem &option) {
    // Inside an item view the viewport width is used rather than option.rect, so sizeHint lays
    // rows out for the full visible width; 400 is the last fallback when neither width is known.
    if (const auto *view = qobject_cast<const QAbstractItemView *>(option.widget)) {
        return view->viewport()->width();
    }
    return option.rect.width() > 0 ? option.rect.width() : 400;
}

// The content line without the blanks that end each entry.
QString shownContent(const MessageInfo &notice) { return notice.contentLine().trimmed(); }

}  // namespace

NoticeDelegate::NoticeDelegate(const ListRowModel<MessageInfo> *notices,
                               std::function<void(std::optional<QString>)> onDetails, QObject *parent)
    : QStyledItemDelegate(parent), notices_(notices), onDetails_(std::move(onDetails)) {}

// Display gives the title alone. Tooltip and accessible text add the content on a second line only
// when the trimmed content is not empty. Every other role yields an empty QVariant.
QVariant NoticeDelegate::roleData(const MessageInfo &notice, int role) {
    switch (role) {
    case Qt::DisplayRole:
        return notice.title();
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole: {
        const QString content = shownContent(notice);
        return content.isEmpty() ? notice.title() : notice.title() + QLatin1Char('\n') + content;
    }
    default:
        return QVariant();
    }
}

// An 80×26 box, 20 pixels in from the row's right edge and 18 below its top. For a row at x=0 that
// is 400 wide, right() is 399, so the button spans x 299 to 378 at y 18.
QRect NoticeDelegate::detailsButtonRect(const QRect &row) {
    return QRect(row.right() - inset - 80, row.top() + top + 8, 80, 26);
}

NoticeDelegate::Layout NoticeDelegate::layout(const MessageInfo &notice, const QRect &row) {
    Layout result;
    int x = row.left() + inset;
    const int y = row.top() + top;
    int columnHeight = 0;
    if (notice.createTime) {
        result.time = QRect(x, y, timeColumnWidth, 20);
        result.date = QRect(x, y + 20, timeColumnWidth, 18);
        columnHeight = 38;
        // With the time column, text starts 85 pixels further right: at left+105 instead of
        // left+20.
        x += timeColumnWidth + 25 - inset;
    }
    const bool details = notice.command == MessageCommand::userJoinApply;
    // With the 400-wide row, text ends at 287 (button left 299 minus 12) for applications, else at
    // 379.
    const int textRight = details ? detailsButtonRect(row).left() - 12 : row.right() - inset;
    const int width = std::max(textRight - x, 40);
    const QFont font = Theme::font(12);
    const int titleHeight = std::max(wrappedHeight(font, width, notice.title()), 20);
    result.contentText = shownContent(notice);
    const int contentHeight = wrappedHeight(font, width, result.contentText);
    result.title = QRect(x, y, width, titleHeight);
    result.content = QRect(x, y + titleHeight, width, contentHeight);
    // The tallest of the time column (38), the title plus content, and the button's 42 for
    // applications decides the text height.
    const int textHeight = std::max({columnHeight, titleHeight + contentHeight, details ? 42 : 0});
    // Adds the top margin and bottom gap, never below 62. A one-line title with no content and a
    // time gives max(10+38+12, 62) = 62; a join application gets at least 10+42+12 = 64.
    result.height = std::max(top + textHeight + bottomGap, minimumRowHeight);
    return result;
}

QSize NoticeDelegate::sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const int width = rowWidth(option);
    // Lays out at the origin with zero height; only the computed height is used.
    return QSize(width, layout(notices_->item(index.row()), QRect(0, 0, width, 0)).height);
}

void NoticeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const MessageInfo &notice = notices_->item(index.row());
    const QRect row = option.rect;
    const Layout rects = layout(notice, row);
    // Saving and restoring keeps this row's font, pen and brush from leaking into the next row the
    // view paints.
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(row, Qt::white);
    if (notice.createTime) {
        painter->setFont(Theme::font(12));
        painter->setPen(Qt::black);
        painter->drawText(rects.time, Qt::AlignLeft | Qt::AlignVCenter,
                          DateUtil::formatDateStr(*notice.createTime, QStringLiteral("HH:mm:ss")));
        painter->setFont(Theme::font(10));
        painter->setPen(Theme::mutedText());
        painter->drawText(rects.date, Qt::AlignLeft | Qt::AlignVCenter,
                          DateUtil::formatDateStr(*notice.createTime, QStringLiteral("yyyy-MM-dd")));
    }
    painter->setFont(Theme::font(12));
    painter->setPen(Theme::brand());
    painter->drawText(rects.title, textFlags, notice.title());
    painter->setPen(Theme::mutedText());
    painter->drawText(rects.content, textFlags, rects.contentText);
    if (notice.command == MessageCommand::userJoinApply) {
        const QRect button = detailsButtonRect(row);
        painter->setPen(QPen(Theme::brand(), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), 13, 13);
        painter->drawText(button, Qt::AlignCenter, QStringLiteral("查看详情"));
    }
    // A 0.8-pixel divider along the row's bottom, inset 20 on both sides.
    painter->fillRect(QRectF(row.left() + inset, row.bottom() - 0.8, row.width() - 2 * inset, 0.8), Theme::divider());
    painter->restore();
}

// Only a release is handled. Returning true consumes it, and every other event returns false so
// the view keeps its default handling. The hit test uses option.rect exactly as paint does, so the
// clickable area matches the drawn button.
bool NoticeDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) {
    if (event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const MessageInfo &notice = notices_->item(index.row());
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (notice.command == MessageCommand::userJoinApply &&
        detailsButtonRect(option.rect).contains(mouse->position().toPoint()) && onDetails_) {
        const QJsonValue companyId = notice.extras.value(QStringLiteral("companyId"));
        // companyId is passed only when the extras hold it as a string; a missing or non-string
        // value gives nullopt.
        onDetails_(companyId.isString() ? std::optional<QString>(companyId.toString()) : std::nullopt);
        return true;
    }
    return false;
}
