#pragma once

#include "model/entity/area/address_info.h"
#include "view_model/base/base_model.h"

#include <QList>

#include <functional>

class AddressService;

// The area tree of the wheel chooser: the first tree's top-level areas.
class AreaListModel : public BaseModel {
    Q_OBJECT
public:
    using Loader = std::function<QCoro::Task<QList<AddressInfo>>()>;

    explicit AreaListModel(Loader loader);
    // The full area tree of the service.
    static Loader fullTreeOf(AddressService &service);

    const QList<AddressInfo> &areas() const { return areas_; }

    // Busy, then the areas (the empty state first when there are none) and idle; a failure is
    // logged and gives the error state.
    QCoro::Task<> getAddressInfo();

private:
    Loader loader_;
    QList<AddressInfo> areas_;
};
