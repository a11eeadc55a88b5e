/*
 * Lays out a fixed 70-high heading. A stretch on top pushes the centred title and the upward
 * semicircle mark to the bottom, 15 apart, with no margins or spacing anywhere else.
 */
#include "ui/components/app_bar_title.h"

#include "ui/components/semicircle_mark.h"
#include "ui/style/theme.h"

#include <QLabel>
#include <QVBoxLayout>

AppBarTitle::AppBarTitle(const QString &title, QWidget *parent) : QWidget(parent) {
    setFixedHeight(70);
    auto *label = new QLabel(title, this);
    label->setObjectName(QStringLiteral("appBarTitle"));
    Theme::styleText(label, 17, Qt::black);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(label, 0, Qt::AlignHCenter);
    layout->addSpacing(15);
    layout->addWidget(new SemicircleMark(SemicircleMark::Direction::top, this), 0, Qt::AlignHCenter);
}
