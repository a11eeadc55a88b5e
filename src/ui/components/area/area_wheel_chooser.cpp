/*
 * Ties three AreaWheel columns to an AreaWheelSelection that holds the areas and the chosen index
 * at each level. A wheel's signal updates the selection at its level; showLists copies every list
 * and index back into the wheels; report hands the selection's choice to the callback. setItems
 * emits nothing, so reloading the wheels never re-enters these handlers.
 */
#include "ui/components/area/area_wheel_chooser.h"

#include "ui/components/area/area_wheel.h"

#include <QHBoxLayout>

namespace {

QStringList namesOf(const QList<AddressInfo> &areas) {
    QStringList names;
    for (const AddressInfo &area : areas) {
        names.append(area.text);
    }
    return names;
}

}  // namespace

AreaWheelChooser::AreaWheelChooser(const QList<AddressInfo> &areas, OnChanged onChanged, QWidget *parent)
    : QWidget(parent), selection_(areas), onChanged_(std::move(onChanged)),
      provinces_(new AreaWheel(QStringLiteral("省份"), this)), cities_(new AreaWheel(QStringLiteral("城市"), this)),
      districts_(new AreaWheel(QStringLiteral("区县"), this)) {
    setObjectName(QStringLiteral("areaWheelChooser"));
    provinces_->setObjectName(QStringLiteral("provinceWheel"));
    cities_->setObjectName(QStringLiteral("cityWheel"));
    districts_->setObjectName(QStringLiteral("districtWheel"));
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(provinces_, 1);
    layout->addWidget(cities_, 1);
    layout->addWidget(districts_, 1);

    // A province or city change reloads all three lists, since the lists to its right depend on
    // it; a district change only reports, as nothing hangs below it.
    connect(provinces_, &AreaWheel::currentIndexChanged, this, [this](int index) {
        selection_.chooseProvince(index);
        showLists();
        report();
    });
    connect(cities_, &AreaWheel::currentIndexChanged, this, [this](int index) {
        selection_.chooseCity(index);
        showLists();
        report();
    });
    connect(districts_, &AreaWheel::currentIndexChanged, this, [this](int index) {
        selection_.chooseDistrict(index);
        report();
    });
    showLists();
}

void AreaWheelChooser::setAreas(const QList<AddressInfo> &areas) {
    // A fresh selection replaces the old one and is shown without calling the callback.
    selection_ = AreaWheelSelection(areas);
    showLists();
}

void AreaWheelChooser::showLists() {
    provinces_->setItems(namesOf(selection_.provinces()), selection_.provinceIndex());
    cities_->setItems(namesOf(selection_.cities()), selection_.cityIndex());
    districts_->setItems(namesOf(selection_.districts()), selection_.districtIndex());
}

void AreaWheelChooser::report() {
    // The callback may be empty, in which case changes are only kept.
    if (onChanged_) {
        onChanged_(selection_.choice());
    }
}
