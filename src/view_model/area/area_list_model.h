#pragma once

#include "model/entity/area/address_info.h"
#include "view_model/base/base_model.h"

#include <QList>

#include <functional>

// The area tree of the wheel chooser: the first tree's top-level areas.
class AreaListModel : public BaseModel {
    Q_OBJECT
public:
    using Loader = std::function<QCoro::Task<QList<AddressInfo>>()>;

    // Without a loader, the full tree of AddressService.
    explicit AreaListModel(Loader loader = {});

    const QList<AddressInfo> &areas() const { return areas_; }

    // Busy, then the areas (the empty state first when there are none) and idle; a failure is
    // logged and gives the error state.
    QCoro::Task<> getAddressInfo();

private:
    Loader loader_;
    QList<AddressInfo> areas_;
};
