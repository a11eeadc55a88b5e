/*
 * Shows chips in a WrapLayout inside a scroll area whose widget resizes with the viewport, so rows
 * wrap at the visible width and only vertical scrolling remains. setChips replaces all chips at
 * once, and each chip's click reports the path it was built with. texts and chip look through the
 * chips in display order.
 */
#include "ui/components/area/area_chip_list.h"

#include "ui/components/area/area_chip.h"
#include "ui/components/wrap_layout.h"
#include "ui/style/theme.h"

namespace {

constexpr int spacing = 8;

}  // namespace

AreaChipList::AreaChipList(QWidget *parent) : QScrollArea(parent), flow_(new QWidget()) {
    setObjectName(QStringLiteral("areaChips"));
    setAccessibleName(QStringLiteral("已选地区"));
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    flow_->setObjectName(QStringLiteral("areaChipFlow"));
    Theme::fillBackground(flow_, Qt::white);
    auto *layout = new WrapLayout(spacing, flow_);
    layout->setContentsMargins(0, 4, 0, 4);
    setWidget(flow_);
    Theme::fillBackground(viewport(), Qt::white);
}

// The old chips go later: the tap that changed the chips may come from one of them.
void AreaChipList::setChips(const QList<Chip> &chips) {
    for (AreaChip *old : std::as_const(chips_)) {
        flow_->layout()->removeWidget(old);
        // The chip is hidden now because its deletion waits for the event loop.
        old->hide();
        old->deleteLater();
    }
    chips_.clear();
    for (const Chip &entry : chips) {
        auto *chip = new AreaChip(entry.text, flow_);
        connect(chip, &AreaChip::clicked, this, [this, path = entry.path] { Q_EMIT chipTapped(path); });
        flow_->layout()->addWidget(chip);
        chips_.append(chip);
    }
    // Lets the scroll area recompute the flow's height for the new rows.
    flow_->updateGeometry();
}

QStringList AreaChipList::texts() const {
    QStringList texts;
    for (const AreaChip *chip : chips_) {
        texts.append(chip->text());
    }
    return texts;
}

AreaChip *AreaChipList::chip(const QString &text) const {
    for (AreaChip *chip : chips_) {
        if (chip->text() == text) {
            // When several chips share a text, the first one wins.
            return chip;
        }
    }
    return nullptr;
}
