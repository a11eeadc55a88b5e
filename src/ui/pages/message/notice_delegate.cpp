#include "ui/pages/message/notice_delegate.h"

#include "ui/pages/message/notice_item_model.h"
#include "ui/style/theme.h"
#include "util/date_util.h"

#include <QMouseEvent>
#include <QPainter>

namespace {
constexpr int rowHeight = 62;
constexpr int inset = 20;
}  // namespace

NoticeDelegate::NoticeDelegate(const NoticeItemModel *notices, std::function<void(std::optional<QString>)> onDetails,
                               QObject *parent)
    : QStyledItemDelegate(parent), notices_(notices), onDetails_(std::move(onDetails)) {}

QSize NoticeDelegate::sizeHint(const QStyleOptionViewItem &, const QModelIndex &) const { return QSize(400, rowHeight); }

QRect NoticeDelegate::detailsButtonRect(const QRect &row) {
    return QRect(row.right() - inset - 80, row.top() + 10 + 8, 80, 26);
}

void NoticeDelegate::paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const {
    const MessageInfo &notice = notices_->notice(index.row());
    const QRect row = option.rect;
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing);
    painter->fillRect(row, Qt::white);
    int x = row.left() + inset;
    const int top = row.top() + 10;
    if (notice.createTime) {
        painter->setFont(Theme::font(12));
        painter->setPen(Qt::black);
        painter->drawText(QRect(x, top, 80, 20), Qt::AlignLeft | Qt::AlignVCenter,
                          DateUtil::formatDateStr(*notice.createTime, QStringLiteral("HH:mm:ss")));
        painter->setFont(Theme::font(10));
        painter->setPen(QColor(0x99, 0x99, 0x99));
        painter->drawText(QRect(x, top + 20, 80, 18), Qt::AlignLeft | Qt::AlignVCenter,
                          DateUtil::formatDateStr(*notice.createTime, QStringLiteral("yyyy-MM-dd")));
        x += 80 + 25 - 20;
    }
    const bool details = notice.command == MessageCommand::userJoinApply;
    const int textRight = details ? detailsButtonRect(row).left() - 12 : row.right() - inset;
    painter->setFont(Theme::font(12));
    painter->setPen(Theme::brand());
    const QRect titleRect(x, top, textRight - x, 20);
    painter->drawText(titleRect, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(notice.title(), Qt::ElideRight, titleRect.width()));
    painter->setPen(QColor(0x99, 0x99, 0x99));
    const QRect contentRect(x, top + 20, textRight - x, 18);
    painter->drawText(contentRect, Qt::AlignLeft | Qt::AlignVCenter,
                      painter->fontMetrics().elidedText(notice.contentLine(), Qt::ElideRight, contentRect.width()));
    if (details) {
        const QRect button = detailsButtonRect(row);
        painter->setPen(QPen(Theme::brand(), 1));
        painter->setBrush(Qt::NoBrush);
        painter->drawRoundedRect(QRectF(button).adjusted(0.5, 0.5, -0.5, -0.5), 13, 13);
        painter->drawText(button, Qt::AlignCenter, QStringLiteral("查看详情"));
    }
    painter->fillRect(QRectF(row.left() + inset, row.bottom() - 0.8, row.width() - 2 * inset, 0.8), Theme::divider());
    painter->restore();
}

bool NoticeDelegate::editorEvent(QEvent *event, QAbstractItemModel *, const QStyleOptionViewItem &option,
                                 const QModelIndex &index) {
    if (event->type() != QEvent::MouseButtonRelease) {
        return false;
    }
    const MessageInfo &notice = notices_->notice(index.row());
    const auto *mouse = static_cast<QMouseEvent *>(event);
    if (notice.command == MessageCommand::userJoinApply &&
        detailsButtonRect(option.rect).contains(mouse->position().toPoint()) && onDetails_) {
        const QJsonValue companyId = notice.extras.value(QStringLiteral("companyId"));
        onDetails_(companyId.isString() ? std::optional<QString>(companyId.toString()) : std::nullopt);
        return true;
    }
    return false;
}
