/*
 * Loads the wheel chooser's top-level areas through an injected loader and reports busy, empty,
 * idle or error.
 */
#include "view_model/area/area_list_model.h"

#include "net/service/address_service.h"

AreaListModel::AreaListModel(Loader loader) : loader_(std::move(loader)) {}

AreaListModel::Loader AreaListModel::fullTreeOf(AddressService &service) {
    return [&service] { return service.getAddressData(); };
}

QCoro::Task<> AreaListModel::getAddressInfo() {
    auto keepAlive = shared_from_this();
    setBusy();
    try {
        const QList<AddressInfo> trees = co_await loader_();
        areas_ = trees.isEmpty() ? QList<AddressInfo>() : trees.first().nodes;
        // With no areas, the empty state is set first, and setIdle still follows it.
        if (areas_.isEmpty()) {
            setEmpty();
        }
        setIdle();
    } catch (...) {
        setError(std::current_exception());
    }
}
