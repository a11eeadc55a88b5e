/*
 * Tracks the chosen row of each wheel as a plain index and derives the city and district lists
 * from them on every call. Each choose method clamps its index to the current list and resets the
 * wheels below it. A lower wheel therefore never points past its list after an upper one changes.
 */
#include "view_model/area/area_wheel_selection.h"

#include <algorithm>

AreaWheelSelection::AreaWheelSelection(QList<AddressInfo> provinces) : provinces_(std::move(provinces)) {}

int AreaWheelSelection::clamp(int index, qsizetype count) {
    // An empty list gives 0; otherwise, with 5 rows, 7 becomes 4 and -1 becomes 0.
    return count == 0 ? 0 : std::clamp(index, 0, int(count) - 1);
}

const AddressInfo *AreaWheelSelection::province() const {
    // Also covers an empty province list, where index 0 is out of range.
    return province_ < provinces_.size() ? &provinces_[province_] : nullptr;
}

const AddressInfo *AreaWheelSelection::city() const {
    const AddressInfo *chosenProvince = province();
    return chosenProvince && city_ < chosenProvince->nodes.size() ? &chosenProvince->nodes[city_] : nullptr;
}

QList<AddressInfo> AreaWheelSelection::cities() const {
    const AddressInfo *chosenProvince = province();
    return chosenProvince ? chosenProvince->nodes : QList<AddressInfo>();
}

QList<AddressInfo> AreaWheelSelection::districts() const {
    const AddressInfo *chosenCity = city();
    return chosenCity ? chosenCity->nodes : QList<AddressInfo>();
}

void AreaWheelSelection::chooseProvince(int index) {
    province_ = clamp(index, provinces_.size());
    city_ = 0;
    district_ = 0;
}

void AreaWheelSelection::chooseCity(int index) {
    city_ = clamp(index, cities().size());
    district_ = 0;
}

void AreaWheelSelection::chooseDistrict(int index) { district_ = clamp(index, districts().size()); }

QList<AddressInfo> AreaWheelSelection::choice() const {
    const AddressInfo *chosenProvince = province();
    const AddressInfo *chosenCity = city();
    if (!chosenProvince || !chosenCity) {
        return {};
    }
    if (!chosenCity->hasNodes()) {
        return {*chosenProvince, *chosenCity};
    }
    // district_ is in range here: it is reset to 0 whenever the province or city changes, and
    // clamped when chosen directly.
    return {*chosenProvince, *chosenCity, chosenCity->nodes[district_]};
}
