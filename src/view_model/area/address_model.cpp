/*
 * Holds the area selector's tree and routes every selection change through AddressTree, then
 * notifies listeners. The loader is injected, and treesOf() picks the simple or full service call.
 * getAddressInfo() must run before the selection methods have areas to act on; it applies the ids
 * parsed in the constructor.
 */
#include "view_model/area/address_model.h"

#include "net/service/address_service.h"

// Ids are split on commas with empty parts dropped: "a,,b," gives [a, b], and an empty string
// gives none.
AddressModel::AddressModel(bool isSingle, const QString &selectedAreaIds, Loader loader)
    : isSingle_(isSingle), selectedAddressInfoIds_(selectedAreaIds.split(QLatin1Char(','), Qt::SkipEmptyParts)),
      loader_(std::move(loader)) {}

AddressModel::Loader AddressModel::treesOf(AddressService &service, bool isSingle) {
    if (isSingle) {
        // The service is captured by reference, so it must outlive every model holding this
        // loader.
        return [&service] { return service.getSimpleAddressData(); };
    }
    return [&service] { return service.getAddressData(); };
}

QCoro::Task<> AddressModel::getAddressInfo() {
    auto keepAlive = shared_from_this();
    setBusy();
    try {
        const QList<AddressInfo> trees = co_await loader_();
        // Only the first tree's children are kept; an empty answer leaves no areas.
        areas_ = trees.isEmpty() ? QList<AddressInfo>() : trees.first().nodes;
        AddressTree::preselect(areas_, QSet<QString>(selectedAddressInfoIds_.cbegin(), selectedAddressInfoIds_.cend()));
        setIdle();
    } catch (...) {
        setError(std::current_exception());
    }
}

void AddressModel::changeSelectState(const AddressTree::Path &path) {
    AddressTree::setSelected(areas_, path, false);
    notifyListeners();
}

void AddressModel::toggleSelectState(const AddressTree::Path &path) {
    const AddressInfo *area = AddressTree::at(areas_, path);
    // A path leading nowhere changes nothing and sends no notification.
    if (!area) {
        return;
    }
    AddressTree::setSelected(areas_, path, !area->isSelect);
    notifyListeners();
}

void AddressModel::changeAllSelectedState(bool selected) {
    AddressTree::setAllSelected(areas_, selected);
    notifyListeners();
}

void AddressModel::setExpanded(const AddressTree::Path &path, bool expanded) {
    if (AddressInfo *area = AddressTree::at(areas_, path)) {
        area->isExpanded = expanded;
        notifyListeners();
    }
}
