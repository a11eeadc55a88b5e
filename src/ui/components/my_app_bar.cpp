/*
 * Builds a 48-high header row: a back control, an arrow and text in the brand colour wrapped in a
 * RippleArea, then 20 points of space and the bold title stretched over the rest. paintEvent()
 * fills the whole bar with the colour given at construction.
 */
#include "ui/components/my_app_bar.h"

#include "ui/components/keyboard_util.h"
#include "ui/components/ripple_area.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>

MyAppBar::MyAppBar(const QString &title, std::function<void()> onBack, QWidget *parent, const QColor &background)
    : QWidget(parent), background_(background) {
    setObjectName(QStringLiteral("myAppBar"));
    setFixedHeight(48);

    // Made without a parent and handed to the RippleArea together with the back action.
    auto *back = new QWidget();
    auto *backLayout = new QHBoxLayout(back);
    backLayout->setContentsMargins(8, 0, 8, 0);
    backLayout->setSpacing(2);
    auto *arrow = new QLabel(back);
    arrow->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_back.svg"), QSize(20, 20),
                                       Theme::brand(), devicePixelRatioF()));
    auto *backText = new QLabel(QStringLiteral("返回"), back);
    Theme::styleText(backText, 15, Theme::brand());
    backLayout->addWidget(arrow);
    backLayout->addWidget(backText);
    auto *backArea = new RippleArea(back,
                                    [this, onBack = std::move(onBack)] {
                                        KeyboardUtil::closeKeyboard(window());
                                        if (onBack) {
                                            onBack();
                                        }
                                    },
                                    this);
    backArea->setObjectName(QStringLiteral("appBarBack"));
    backArea->setAccessibleName(QStringLiteral("返回"));

    auto *titleLabel = new QLabel(title, this);
    titleLabel->setObjectName(QStringLiteral("appBarTitle"));
    Theme::styleText(titleLabel, 17, Qt::black, true);

    auto *layout = new QHBoxLayout(this);
    // 4 on the left lets the back control's own 8-point margins set its distance from the edge.
    layout->setContentsMargins(4, 0, 16, 0);
    layout->setSpacing(0);
    layout->addWidget(backArea);
    layout->addSpacing(20);
    // Stretch 1 gives the title all remaining width while the back control keeps its natural size.
    layout->addWidget(titleLabel, 1);
}

void MyAppBar::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Every pixel is filled on each paint, so the bar never shows what lies behind it.
    painter.fillRect(rect(), background_);
}
