/*
 * Keeps the menu column's rows in step with a list of entries. setEntries throws away every row
 * and builds new ones above a trailing stretch, each row emitting tapped with its own index, while
 * setSelected only moves the highlight. row() gives nullptr for an index outside the rows.
 */
#include "ui/pages/profile/mine_menu.h"

#include "ui/components/list_cell_title.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QVBoxLayout>

namespace {

constexpr int iconSize = 22;

}  // namespace

MineMenu::MineMenu(QWidget *parent) : QWidget(parent), layout_(new QVBoxLayout(this)) {
    setObjectName(QStringLiteral("mineMenu"));
    setFixedWidth(columnWidth);
    Theme::fillBackground(this, Qt::white);
    layout_->setContentsMargins(0, 8, 0, 8);
    layout_->setSpacing(0);
    // The stretch stays last, so rows inserted before it stack at the top.
    layout_->addStretch();
}

void MineMenu::setEntries(const QList<Entry> &entries, int selected) {
    for (ListCellTitle *row : std::as_const(rows_)) {
        // Hidden at once because deleteLater frees the row only once control returns to the event
        // loop, and until then it would still show.
        row->hide();
        row->deleteLater();
    }
    rows_.clear();
    for (int index = 0; index < entries.size(); ++index) {
        const Entry &entry = entries.at(index);
        ListCellTitle::Settings settings;
        settings.title = entry.title;
        settings.subtitle = entry.subtitle;
        settings.leading = AppImages::pixmap(entry.icon, QSize(iconSize, iconSize), QColor(), devicePixelRatioF());
        settings.leadingGap = 12;
        settings.selected = index == selected;
        settings.height = 56;
        settings.padding = QMargins(24, 0, 16, 0);
        settings.onTap = [this, index] { Q_EMIT tapped(index); };
        auto *row = new ListCellTitle(settings, this);
        row->setObjectName(QStringLiteral("mineMenuRow%1").arg(index));
        // Inserting at index keeps the rows above the stretch: with five entries the rows take
        // places 0 to 4 and the stretch moves to 5.
        layout_->insertWidget(index, row);
        rows_.append(row);
    }
}

void MineMenu::setSelected(int index) {
    for (int row = 0; row < rows_.size(); ++row) {
        rows_.at(row)->setSelected(row == index);
    }
}

ListCellTitle *MineMenu::row(int index) const { return index >= 0 && index < rows_.size() ? rows_.at(index) : nullptr; }
