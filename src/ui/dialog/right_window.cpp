/*
 * Builds the sliding panel: the card gets a header (title and close button), a divider and the
 * content. One 300 ms animation moves progress_ from 1 to 0, fading the card in and recomputing
 * its place from cardGeometry on each step. present runs open before starting the slide, so the
 * card begins at progress 1, outside the right edge.
 */
#include "ui/dialog/right_window.h"

#include "ui/components/h_divider.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QEasingCurve>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

RightWindow::RightWindow(QWidget *content, QWidget *context, const QString &title, double widthFlex)
    : OverlayDialog(context, true), widthFlex_(widthFlex > 0 ? widthFlex : 2.6), slide_(new QVariantAnimation(this)) {
    setObjectName(QStringLiteral("rightWindow"));
    Theme::fillBackground(card(), Qt::white);

    auto *titleLabel = new QLabel(title, card());
    titleLabel->setObjectName(QStringLiteral("rightWindowTitle"));
    Theme::styleText(titleLabel, 15, Qt::black);

    auto *close = new QToolButton(card());
    close->setObjectName(QStringLiteral("rightWindowClose"));
    close->setIcon(QIcon(AppImages::pixmap(QStringLiteral("assets/images/icon_close.svg"), QSize(24, 24), QColor(),
                                           devicePixelRatioF())));
    close->setIconSize(QSize(24, 24));
    close->setAutoRaise(true);
    close->setCursor(Qt::PointingHandCursor);
    close->setToolTip(QStringLiteral("关闭"));
    // The close button ends the panel without a value, like Esc or an outside click.
    connect(close, &QToolButton::clicked, this, [this] { finish(); });

    auto *header = new QHBoxLayout();
    header->setContentsMargins(16, 12, 12, 12);
    header->addWidget(titleLabel);
    header->addStretch();
    header->addWidget(close);

    // The panel takes the content over as a child of its card.
    content->setParent(card());
    auto *layout = new QVBoxLayout(card());
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(header);
    layout->addWidget(new HDivider(card(), Theme::divider(), 1));
    layout->addWidget(content, 1);

    auto *fade = new QGraphicsOpacityEffect(card());
    card()->setGraphicsEffect(fade);
    slide_->setDuration(300);
    slide_->setEasingCurve(QEasingCurve::OutCubic);  // fast out, slow in
    slide_->setStartValue(1.0);
    slide_->setEndValue(0.0);
    connect(slide_, &QVariantAnimation::valueChanged, this, [this, fade](const QVariant &value) {
        progress_ = value.toDouble();
        fade->setOpacity(1.0 - progress_);
        card()->setGeometry(cardGeometry());
    });
}

void RightWindow::present() {
    open();
    slide_->start();
}

RightWindow *RightWindow::of(QWidget *content) {
    // The walk starts at the content itself, so passing the panel returns the panel.
    for (QWidget *widget = content; widget; widget = widget->parentWidget()) {
        if (auto *window = qobject_cast<RightWindow *>(widget)) {
            return window;
        }
    }
    return nullptr;
}

QRect RightWindow::cardGeometry() const {
    // Example: a 1300-wide overlay with a flex of 2.6 gives a 500-wide panel, at left 1300 when
    // progress is 1 and at 800 when it reaches 0.
    const int panelWidth = int(width() / widthFlex_);
    const int left = width() - panelWidth + int(progress_ * panelWidth);
    return QRect(left, 0, panelWidth, height());
}
