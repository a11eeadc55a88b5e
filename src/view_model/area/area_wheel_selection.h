#pragma once

#include "model/entity/area/address_info.h"

#include <QList>

// What the three wheels of the area chooser show and which row of each is chosen: provinces,
// the chosen province's cities, the chosen city's districts. Choosing a province starts its
// cities and districts at their first rows; choosing a city starts its districts at the first.
class AreaWheelSelection {
public:
    explicit AreaWheelSelection(QList<AddressInfo> provinces = {});

    const QList<AddressInfo> &provinces() const { return provinces_; }
    QList<AddressInfo> cities() const;
    QList<AddressInfo> districts() const;

    int provinceIndex() const { return province_; }
    int cityIndex() const { return city_; }
    int districtIndex() const { return district_; }

    // Indexes outside the lists are clamped to them.
    void chooseProvince(int index);
    void chooseCity(int index);
    void chooseDistrict(int index);

    // [province, city, district]; [province, city] when the city has no districts; empty when
    // there is no province or no city.
    QList<AddressInfo> choice() const;

private:
    static int clamp(int index, qsizetype count);
    const AddressInfo *province() const;
    const AddressInfo *city() const;

    QList<AddressInfo> provinces_;
    int province_ = 0;
    int city_ = 0;
    int district_ = 0;
};
