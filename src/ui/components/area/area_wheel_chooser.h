#pragma once

#include "model/entity/area/address_info.h"
#include "view_model/area/area_wheel_selection.h"

#include <QList>
#include <QWidget>

#include <functional>

class AreaWheel;

// Three wheels side by side: provinces, the chosen province's cities, the chosen city's
// districts; at first the first of each. Turning a wheel replaces the lists to its right and
// turns them back to their first rows, then reports the choice: [province, city, district],
// [province, city] for a city without districts, nothing without a province or a city.
class AreaWheelChooser : public QWidget {
    Q_OBJECT
public:
    using OnChanged = std::function<void(const QList<AddressInfo> &choice)>;

    AreaWheelChooser(const QList<AddressInfo> &areas, OnChanged onChanged, QWidget *parent = nullptr);

    // New top-level areas, chosen from their first rows again; nothing is reported.
    void setAreas(const QList<AddressInfo> &areas);
    QList<AddressInfo> choice() const { return selection_.choice(); }

    AreaWheel *provinceWheel() const { return provinces_; }
    AreaWheel *cityWheel() const { return cities_; }
    AreaWheel *districtWheel() const { return districts_; }

private:
    void showLists();
    void report();

    AreaWheelSelection selection_;
    OnChanged onChanged_;
    AreaWheel *provinces_;
    AreaWheel *cities_;
    AreaWheel *districts_;
};
