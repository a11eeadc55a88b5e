#pragma once

#include <QWidget>

#include <array>
#include <memory>
#include <optional>

class AddressBookOrganizationDelegate;
class AddressListModel;
class ListCellTitle;
class QAbstractItemModel;
class RefreshListView;

// The address book's left column, 280 wide: "加入机构", "创建调解机构" and "申请历史" on one card,
// the user's organizations on another (a pull or F5 reloads them, and a failure is told). A tap
// only asks: the owner decides, and shows the chosen entry with showSelected().
class AddressBookMenu : public QWidget {
    Q_OBJECT
public:
    static constexpr int width = 280;

    explicit AddressBookMenu(std::shared_ptr<AddressListModel> model, QWidget *parent = nullptr);

    // Highlights the entry with this index (the fixed ones first, then the organizations).
    void showSelected(std::optional<int> index);
    ListCellTitle *fixedEntry(int index) const { return fixed_.at(size_t(index)); }
    RefreshListView *organizations() const { return organizations_; }

Q_SIGNALS:
    void entryTapped(int index);

private:
    QWidget *buildFixedCard();
    QWidget *buildOrganizationCard(const std::shared_ptr<AddressListModel> &model);

    std::array<ListCellTitle *, 3> fixed_{};
    RefreshListView *organizations_ = nullptr;
    QAbstractItemModel *rows_ = nullptr;
    AddressBookOrganizationDelegate *delegate_ = nullptr;
};
