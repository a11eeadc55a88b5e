/*
 * Builds one article row of a news list: a two-line title above a plain-text summary, and a cover
 * at the right only when the article has one. The row paints its own background, selection bar and
 * bottom divider in paintEvent, which reads the flag that setSelected stores before asking for a
 * repaint.
 */
#include "ui/pages/news/news_item.h"

#include "ui/components/file/my_image_view.h"
#include "ui/components/line_clamped_label.h"
#include "ui/navigation/app_router.h"
#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// Left and right margin of the row, shared by the layout and the divider in paintEvent so that
// both line up.
constexpr int inset = 16;
const QSize coverSize(96, 72);

}  // namespace

NewsItem::NewsItem(const InformationInfo &article, QWidget *parent)
    : ClickableWidget(parent), title_(new LineClampedLabel(article.title, 2, this)),
      summary_(new QLabel(article.summaryLine(QStringLiteral("    ")), this)) {
    setObjectName(QStringLiteral("newsItem"));
    setAccessibleName(article.title);
    setCursor(Qt::PointingHandCursor);
    title_->setObjectName(QStringLiteral("newsItemTitle"));
    title_->setFont(Theme::font(15, true));
    summary_->setObjectName(QStringLiteral("newsItemSummary"));
    summary_->setTextFormat(Qt::PlainText);
    Theme::styleTextOverPaint(summary_, 12, Theme::mutedText());

    auto *texts = new QVBoxLayout();
    texts->setSpacing(6);
    texts->addWidget(title_);
    // The stretch keeps the title at the top and the summary at the bottom of the fixed-height
    // row.
    texts->addStretch();
    texts->addWidget(summary_);
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(inset, 12, inset, 12);
    layout->setSpacing(12);
    layout->addLayout(texts, 1);
    if (const std::optional<QString> path = article.coverPath()) {
        cover_ = new MyImageView(coverSize, 6, this);
        cover_->setObjectName(QStringLiteral("newsItemCover"));
        cover_->setAccessibleName(QStringLiteral("封面"));
        cover_->setCursor(Qt::PointingHandCursor);
        cover_->setPath(*path);
        // The lambda holds its own copy of the optional path, so the path stays valid after the
        // constructor returns.
        connect(cover_, &MyImageView::clicked, this, [this, path] { Navigator::startBigImagePreview(this, *path); });
        layout->addWidget(cover_, 0, Qt::AlignVCenter);
    }
    // 104 minus the 12-pixel top and bottom margins leaves 80 pixels, enough for the 72-pixel
    // cover.
    setFixedHeight(rowHeight);
}

QString NewsItem::summary() const { return summary_->text(); }

void NewsItem::setSelected(bool selected) {
    selected_ = selected;
    update();
}

void NewsItem::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), selected_ ? Theme::rowHighlight() : QColor(Qt::white));
    if (selected_) {
        painter.fillRect(QRect(0, 0, 3, height()), Theme::brand());
    }
    // A 0.8-pixel line along the bottom edge, indented by inset on both sides: a 400-pixel-wide
    // row draws it from x 16 to x 384.
    painter.fillRect(QRectF(inset, height() - 0.8, width() - 2 * inset, 0.8), Theme::divider());
}
