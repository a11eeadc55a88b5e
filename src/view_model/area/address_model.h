#pragma once

#include "model/entity/area/address_info.h"
#include "view_model/area/address_tree.h"
#include "view_model/base/base_model.h"

#include <QList>
#include <QStringList>

#include <functional>
#include <optional>

class AddressService;

// The area tree of the area selector: the top-level areas with their selection, and the
// preselected area ids. The single-choice form loads the simple tree.
class AddressModel : public BaseModel {
    Q_OBJECT
public:
    using Loader = std::function<QCoro::Task<QList<AddressInfo>>()>;

    // `selectedAreaIds` as given by the caller: ids joined with ",".
    AddressModel(bool isSingle, const QString &selectedAreaIds, Loader loader);
    // The trees of the service: the simple one for a single choice, else the full one.
    static Loader treesOf(AddressService &service, bool isSingle);

    bool isSingle() const { return isSingle_; }
    const QList<AddressInfo> &areas() const { return areas_; }
    const QStringList &selectedAddressInfoIds() const { return selectedAddressInfoIds_; }

    // Busy, then the first tree's top-level areas with the preselection applied, idle; a failure
    // gives the error state.
    QCoro::Task<> getAddressInfo();

    // Deselects the area with its sub-areas (and so its ancestors).
    void changeSelectState(const AddressTree::Path &path);
    // Gives the area and its sub-areas the opposite of its state; ancestors follow.
    void toggleSelectState(const AddressTree::Path &path);
    void changeAllSelectedState(bool selected);
    bool allSelected() const { return AddressTree::allSelected(areas_); }
    QList<AddressInfo> getSelectedAddressList() const { return AddressTree::chosenAreas(areas_); }
    QList<AddressTree::Path> selectedPaths() const { return AddressTree::chosenPaths(areas_); }

    void setExpanded(const AddressTree::Path &path, bool expanded);

private:
    bool isSingle_;
    QStringList selectedAddressInfoIds_;
    Loader loader_;
    QList<AddressInfo> areas_;
};
