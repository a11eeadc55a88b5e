/*
 * Draws a square clickable tile: a tinted rounded background that darkens on hover or press, with
 * a picture over a caption. A badge label floats over the top-right corner, outside the layout.
 * Because the layout does not position the badge, placeBadge sets it by hand, and both setBadge
 * and resizeEvent call it.
 */
#include "ui/pages/organization/company_info_tile.h"

#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int iconSide = 24;
constexpr int badgeHeight = 16;

}  // namespace

CompanyInfoTile::CompanyInfoTile(const QString &icon, const QString &caption, QWidget *parent)
    : ClickableWidget(parent), badge_(new QLabel(this)) {
    setFixedSize(side, side);
    setAccessibleName(caption);
    setCursor(Qt::PointingHandCursor);
    // WA_Hover repaints the tile on mouse enter and leave, so the underMouse() fill updates.
    setAttribute(Qt::WA_Hover);
    auto *picture = new QLabel(this);
    picture->setPixmap(AppImages::pixmap(icon, QSize(iconSide, iconSide), QColor(), devicePixelRatioF()));
    picture->setFixedSize(iconSide, iconSide);
    // The picture, caption and badge ignore the mouse, so every click lands on the tile itself.
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *text = new QLabel(caption, this);
    text->setObjectName(QStringLiteral("tileCaption"));
    Theme::styleTextOverPaint(text, 12, Theme::black());
    text->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 10, 0, 8);
    layout->setSpacing(4);
    layout->addWidget(picture, 0, Qt::AlignHCenter);
    layout->addWidget(text, 0, Qt::AlignHCenter);

    badge_->setObjectName(QStringLiteral("tileBadge"));
    badge_->setAlignment(Qt::AlignCenter);
    badge_->setFont(Theme::font(10));
    badge_->setStyleSheet(
        QStringLiteral("#tileBadge { color: white; background: %1; border-radius: %2px; padding: 0 4px; }")
            .arg(Theme::css(Theme::brand()))
            .arg(badgeHeight / 2));
    badge_->setAttribute(Qt::WA_TransparentForMouseEvents);
    badge_->hide();
}

void CompanyInfoTile::setBadge(const QString &text) {
    badge_->setText(text);
    badge_->setVisible(!text.isEmpty());
    setAccessibleDescription(text);
    placeBadge();
}

QString CompanyInfoTile::badge() const { return badge_->text(); }

bool CompanyInfoTile::badgeShown() const { return !badge_->isHidden(); }

void CompanyInfoTile::placeBadge() {
    // The width is never below the height, so one character gives a 16 × 16 circle and longer text
    // widens it leftward from the right edge.
    const int width = qMax(badgeHeight, badge_->sizeHint().width());
    badge_->setGeometry(this->width() - width, 0, width, badgeHeight);
    badge_->raise();
}

void CompanyInfoTile::resizeEvent(QResizeEvent *event) {
    ClickableWidget::resizeEvent(event);
    placeBadge();
}

void CompanyInfoTile::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(isPressed() || underMouse() ? Theme::brandWithAlpha(36) : Theme::brandWithAlpha(18));
    // The fill is inset 4 at the top and right, so the badge, set flush to the widget's corner,
    // overhangs the card.
    painter.drawRoundedRect(QRectF(rect()).adjusted(0, 4, -4, 0), 8, 8);
    if (hasVisibleFocus()) {
        painter.setPen(QPen(Theme::brand(), 1, Qt::DotLine));
        painter.setBrush(Qt::NoBrush);
        painter.drawRoundedRect(QRectF(rect()).adjusted(1, 5, -5, -1), 8, 8);
    }
}
