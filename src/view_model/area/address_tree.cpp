/*
 * Implements the area tree's selection rules over nested AddressInfo lists whose nodes are
 * addressed by index paths. Writes go through setSubtree for a whole subtree, and setSelected then
 * derives each ancestor again. Reads walk by path through at(), and chosenPaths stops at the first
 * selected node on each branch, so a selected parent stands for its children.
 */
#include "view_model/area/address_tree.h"

#include <algorithm>

namespace AddressTree {

namespace {

void setSubtree(AddressInfo &area, bool selected) {
    area.isSelect = selected;
    for (AddressInfo &node : area.nodes) {
        setSubtree(node, selected);
    }
}

bool everySelected(const QList<AddressInfo> &areas) {
    return std::all_of(areas.cbegin(), areas.cend(), [](const AddressInfo &area) { return area.isSelect; });
}

// A listed area ends the descent, because its whole subtree is already selected; ids listed below
// it are not looked at.
void preselectBelow(QList<AddressInfo> &areas, const QSet<QString> &ids) {
    for (AddressInfo &area : areas) {
        if (ids.contains(area.id)) {
            setSubtree(area, true);
        } else {
            preselectBelow(area.nodes, ids);
        }
    }
}

// prefix is shared and restored after each child, so each appended path is a copy of the current
// route. Example: area 0 unselected with its child 1 selected gives [0, 1].
void collectChosen(const QList<AddressInfo> &areas, Path &prefix, QList<Path> &chosen) {
    for (int index = 0; index < areas.size(); ++index) {
        prefix.append(index);
        if (areas[index].isSelect) {
            chosen.append(prefix);
        } else {
            collectChosen(areas[index].nodes, prefix, chosen);
        }
        prefix.removeLast();
    }
}

}  // namespace

// An empty path enters no level and answers null.
const AddressInfo *at(const QList<AddressInfo> &areas, const Path &path) {
    const QList<AddressInfo> *level = &areas;
    const AddressInfo *area = nullptr;
    for (int index : path) {
        if (index < 0 || index >= level->size()) {
            return nullptr;
        }
        area = &level->at(index);
        level = &area->nodes;
    }
    return area;
}

AddressInfo *at(QList<AddressInfo> &areas, const Path &path) {
    // Shares the walk with the const overload; the areas passed in are non-const, so the result
    // may be written through.
    return const_cast<AddressInfo *>(at(std::as_const(areas), path));
}

void setSelected(QList<AddressInfo> &areas, const Path &path, bool selected) {
    AddressInfo *area = at(areas, path);
    if (!area) {
        return;
    }
    setSubtree(*area, selected);
    // Drops the last index and then shortens: for [2, 0, 4] the areas [2, 0] and then [2] are
    // recomputed, nearest first, so each parent sees its children already updated. Every prefix of
    // a resolved path resolves too.
    for (Path ancestor = path.first(path.size() - 1); !ancestor.isEmpty(); ancestor.removeLast()) {
        AddressInfo *parent = at(areas, ancestor);
        parent->isSelect = everySelected(parent->nodes);
    }
}

void setAllSelected(QList<AddressInfo> &areas, bool selected) {
    for (AddressInfo &area : areas) {
        setSubtree(area, selected);
    }
}

// An empty tree counts as not all selected, although everySelected alone would answer true for it.
bool allSelected(const QList<AddressInfo> &areas) { return !areas.isEmpty() && everySelected(areas); }

void preselect(QList<AddressInfo> &areas, const QSet<QString> &ids) {
    if (!ids.isEmpty()) {
        preselectBelow(areas, ids);
    }
}

QList<Path> chosenPaths(const QList<AddressInfo> &areas) {
    QList<Path> chosen;
    Path prefix;
    collectChosen(areas, prefix, chosen);
    return chosen;
}

QList<AddressInfo> chosenAreas(const QList<AddressInfo> &areas) {
    QList<AddressInfo> chosen;
    for (const Path &path : chosenPaths(areas)) {
        chosen.append(*at(areas, path));
    }
    return chosen;
}

// Builds from the deepest link upward: each copy drops its children and adopts the chain built so
// far. For [1, 2], area [1, 2] becomes the leaf, held by a copy of [1]. A path leading nowhere
// gives nullopt.
std::optional<AddressInfo> chainTo(const QList<AddressInfo> &areas, const Path &path) {
    if (!at(areas, path)) {
        return std::nullopt;
    }
    std::optional<AddressInfo> chain;
    for (qsizetype depth = path.size(); depth > 0; --depth) {
        AddressInfo link = *at(areas, path.first(depth));
        link.nodes.clear();
        if (chain) {
            link.nodes.append(*chain);
        }
        chain = link;
    }
    return chain;
}

}  // namespace AddressTree
