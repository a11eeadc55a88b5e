/*
 * Shows a left-aligned row of flat text buttons, one per item, each labelled with its count. It
 * tracks the chosen item by its key rather than its position. `setItems` rebuilds the buttons, and
 * `choose` (from a click or a caller) records the key and emits `chosen`. `showSelection` then
 * recolours every button from `selectedIndex`. Because the key survives rebuilds, a new list of
 * counts keeps the same filter highlighted as long as it still holds that key.
 */
#include "ui/components/counted_filter_toolbar.h"

#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace {

constexpr qint64 largestShownCount = 99;

}  // namespace

CountedFilterToolbar::CountedFilterToolbar(QWidget *parent) : QWidget(parent), layout_(new QHBoxLayout(this)) {
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(24);
    layout_->addStretch(1);
}

QString CountedFilterToolbar::countText(qint64 count) {
    // For example, 99 gives "99" and 100 gives "99+".
    return count > largestShownCount ? QStringLiteral("99+") : QString::number(count);
}

void CountedFilterToolbar::setItems(const QList<Item> &items) {
    // An identical list skips the rebuild, but only once buttons exist. A first call, or a call
    // after an empty list, always builds.
    if (items == items_ && !buttons_.isEmpty()) {
        return;
    }
    // A button may be the sender of the click being handled: it goes on the next turn of the loop.
    for (QPushButton *button : std::as_const(buttons_)) {
        layout_->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    buttons_.clear();
    items_ = items;
    // The first item is picked only while no key has ever been chosen. A kept key that the new
    // list lacks stays stored, so no button is highlighted until one is chosen.
    if (!selectedKey_ && !items_.isEmpty()) {
        selectedKey_ = items_.first().key;
    }
    for (int i = 0; i < items_.size(); ++i) {
        const Item &item = items_.at(i);
        auto *button = new QPushButton(item.label + QLatin1Char('(') + countText(item.count) + QLatin1Char(')'), this);
        button->setObjectName(QStringLiteral("countedFilter%1").arg(i));
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(Theme::font(14));
        // The lambda captures the position, not the key; `choose` turns it back into the key of
        // the current list.
        connect(button, &QPushButton::clicked, this, [this, i] { choose(i); });
        // Inserting at `i` places each button before the stretch added in the constructor, which
        // keeps the row packed to the left.
        layout_->insertWidget(i, button);
        buttons_.append(button);
    }
    showSelection();
}

QStringList CountedFilterToolbar::itemTexts() const {
    QStringList texts;
    for (const QPushButton *button : buttons_) {
        texts.append(button->text());
    }
    return texts;
}

QPushButton *CountedFilterToolbar::item(int index) const { return buttons_.value(index); }

// This is a linear search by key. An unset `selectedKey_` never equals an int, so it also yields
// -1.
int CountedFilterToolbar::selectedIndex() const {
    for (int i = 0; i < items_.size(); ++i) {
        if (items_.at(i).key == selectedKey_) {
            return i;
        }
    }
    return -1;
}

void CountedFilterToolbar::choose(int index) {
    // Out-of-range positions are ignored, and nothing is emitted.
    if (index < 0 || index >= items_.size()) {
        return;
    }
    selectedKey_ = items_.at(index).key;
    showSelection();
    // The signal fires even when the same filter is chosen again.
    Q_EMIT chosen(*selectedKey_);
}

void CountedFilterToolbar::showSelection() {
    const int selected = selectedIndex();
    for (int i = 0; i < buttons_.size(); ++i) {
        const bool chosen = i == selected;
        buttons_[i]->setStyleSheet(
            Theme::flatButtonStyle(chosen ? Theme::brand() : Theme::mutedText(), QStringLiteral("padding: 4px 0;")));
        buttons_[i]->setAccessibleDescription(chosen ? QStringLiteral("已选中") : QString());
    }
}
