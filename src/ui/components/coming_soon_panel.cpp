/*
 * Builds a white panel with rounded corners: an optional AppBarTitle above a centred
 * secondary-colour label with the class's static text, which takes all spare height.
 */
#include "ui/components/coming_soon_panel.h"

#include "ui/components/app_bar_title.h"
#include "ui/style/theme.h"

#include <QLabel>
#include <QVBoxLayout>

ComingSoonPanel::ComingSoonPanel(const QString &title, QWidget *parent) : QWidget(parent), title_(title) {
    setObjectName(QStringLiteral("comingSoonPanel"));
    Theme::fillBackground(this, Qt::white, QStringLiteral("border-radius: 8px;"));
    auto *soon = new QLabel(text, this);
    soon->setObjectName(QStringLiteral("comingSoonText"));
    soon->setAlignment(Qt::AlignCenter);
    Theme::styleText(soon, 14, Theme::secondaryText());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 0, 16, 16);
    // An empty title adds no heading, and the label fills the panel.
    if (!title.isEmpty()) {
        layout->addWidget(new AppBarTitle(title, this));
    }
    layout->addWidget(soon, 1);
}
