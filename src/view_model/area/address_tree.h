#pragma once

#include "model/entity/area/address_info.h"

#include <QList>
#include <QSet>
#include <QString>

#include <optional>

// The selection rules of an area tree, on its top-level areas. An area is addressed by its path:
// the indexes from the top level down.
namespace AddressTree {

using Path = QList<int>;

// The area at `path`, or null when the path leads nowhere.
AddressInfo *at(QList<AddressInfo> &areas, const Path &path);
const AddressInfo *at(const QList<AddressInfo> &areas, const Path &path);

// Gives the area and all its sub-areas the new state, then makes each ancestor, from the
// nearest up, selected exactly when all of its sub-areas are.
void setSelected(QList<AddressInfo> &areas, const Path &path, bool selected);
void setAllSelected(QList<AddressInfo> &areas, bool selected);
// True when there are areas and every top-level area is selected.
bool allSelected(const QList<AddressInfo> &areas);

// Selects every area whose id is listed, with its whole subtree. Ancestors stay as they are,
// even when all their sub-areas are listed.
void preselect(QList<AddressInfo> &areas, const QSet<QString> &ids);

// The largest selected units in tree order: a selected area is taken whole, an unselected one
// is replaced by the same walk over its sub-areas.
QList<Path> chosenPaths(const QList<AddressInfo> &areas);
QList<AddressInfo> chosenAreas(const QList<AddressInfo> &areas);

// One chain from the top level down to the area at `path`: each link a copy holding only the
// next link, the last one with no sub-areas.
std::optional<AddressInfo> chainTo(const QList<AddressInfo> &areas, const Path &path);

}  // namespace AddressTree
