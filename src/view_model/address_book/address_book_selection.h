#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// Which entry of the address book's menu is chosen: the three fixed entries, then one entry per
// organization. A chosen organization is followed by its id, so that a reload that reorders the
// organizations keeps it; only when it is gone does the index rule decide: an index still in range
// stays, otherwise the first organization is chosen, or "加入机构" when there is none.
class AddressBookSelection {
public:
    static constexpr int joinCompany = 0;
    static constexpr int createCompany = 1;
    static constexpr int applyHistory = 2;
    static constexpr int firstOrganization = 3;

    // None until the first list has arrived.
    std::optional<int> index() const { return index_; }
    // The chosen organization's id; none on a fixed entry.
    const std::optional<QString> &organizationId() const { return organizationId_; }

    // After the organizations (their ids in the menu's order) arrived or changed.
    void follow(const QStringList &organizationIds);
    // A tap on entry `index`; answers whether the selection changed.
    bool select(int index, const QStringList &organizationIds);

private:
    void setIndex(int index, const QStringList &organizationIds);

    std::optional<int> index_;
    std::optional<QString> organizationId_;
};
