/*
 * Builds the sign-in pages' brand block and moves it, together with a form, between a stacked and
 * a side-by-side layout. The constructor renders the logo and styles the name once, and setName
 * changes only the label. arrangeWith rebuilds the given layout around the same two widgets, so
 * callers invoke it again whenever the window turns.
 */
#include "ui/pages/session/login_brand.h"

#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

LoginBrand::LoginBrand(int spacing, QWidget *parent) : QWidget(parent), name_(new QLabel(this)) {
    auto *logo = new QLabel(this);
    // The logo is rendered at the widget's device pixel ratio so it stays sharp at 72 × 72 on
    // high-density screens.
    logo->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/login_logo.svg"), QSize(72, 72), QColor(),
                                      devicePixelRatioF()));
    logo->setFixedSize(72, 72);
    name_->setObjectName(QStringLiteral("loginBrandName"));
    Theme::styleText(name_, 20, Theme::brand());
    auto *layout = new QVBoxLayout(this);
    layout->setSpacing(spacing);
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addWidget(name_, 0, Qt::AlignHCenter);
}

void LoginBrand::setName(const QString &name) { name_->setText(name); }

QString LoginBrand::name() const { return name_->text(); }

void LoginBrand::arrangeWith(QWidget *form, QBoxLayout *layout, bool portrait, int top, int gap) {
    // takeAt also hands back spacers and stretches, so nothing of the old arrangement is left when
    // the new one is added.
    while (layout->count() > 0) {
        delete layout->takeAt(0);  // only the layout items
    }
    if (portrait) {
        layout->setDirection(QBoxLayout::TopToBottom);
        layout->setContentsMargins(16, top, 16, 16);
        layout->addWidget(this, 0, Qt::AlignHCenter);
        layout->addSpacing(gap);
        layout->addWidget(form, 0, Qt::AlignHCenter);
        layout->addStretch();
        return;
    }
    layout->setDirection(QBoxLayout::LeftToRight);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->addStretch();
    layout->addWidget(this, 0, Qt::AlignVCenter);
    layout->addSpacing(80);
    layout->addWidget(form, 0, Qt::AlignVCenter);
    layout->addStretch();
}
