/*
 * Shows the application's display name from the build configuration in bold red, centred both ways
 * on a white page by the stretches above and below it.
 */
#include "ui/pages/login/splash_page.h"

#include "config/build_config.h"

#include <QLabel>
#include <QVBoxLayout>

SplashPage::SplashPage(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("splashPage"));
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#splashPage { background: white; }"));

    auto *name = new QLabel(buildConfig().displayName, this);
    name->setObjectName(QStringLiteral("splashTitle"));
    name->setAlignment(Qt::AlignCenter);
    name->setStyleSheet(QStringLiteral("color: #F51B1B; font-size: 28px; font-weight: bold;"));

    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(name);
    layout->addStretch();
}
