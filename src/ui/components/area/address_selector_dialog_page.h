#pragma once

#include "model/entity/area/address_info.h"
#include "ui/components/area/area_tree_view.h"
#include "view_model/area/address_model.h"

#include <QList>
#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class AppBottomButtons;
class AreaChipList;
class AreaTreeRowModel;
class OverlayDialog;
class QLabel;

// The area selector inside the side window "地区选择". Multi-choice: the chosen areas as chips
// under "已选地区", the tree with a first row "全部" and check boxes, and "取消"/"确认".
// Single-choice: only the tree; tapping an area without sub-areas chooses it at once.
// It closes its window with the chosen areas.
class AddressSelectorDialogPage : public QWidget {
    Q_OBJECT
public:
    AddressSelectorDialogPage(std::shared_ptr<AddressModel> model, bool isWithParent, QWidget *parent = nullptr);

    AddressModel &model() const { return *model_; }
    AreaTreeView *tree() const { return tree_; }
    AreaTreeRowModel *rows() const { return rows_; }
    // Null in the single-choice form.
    AreaChipList *chips() const { return chips_; }
    AppBottomButtons *buttons() const { return buttons_; }

Q_SIGNALS:
    // The chosen areas; no value for a cancel.
    void chosen(const std::optional<QList<AddressInfo>> &areas);

private:
    QWidget *buildMultiChoice();
    void onRowTapped(int row, AreaTreeView::Part part);
    void toggleExpanded(const AddressTree::Path &path);
    void choose(const AddressTree::Path &path);
    void showChips();
    void close(const std::optional<QList<AddressInfo>> &areas);

    std::shared_ptr<AddressModel> model_;
    bool isWithParent_;
    AreaTreeRowModel *rows_;
    AreaTreeView *tree_;
    AreaChipList *chips_ = nullptr;
    AppBottomButtons *buttons_ = nullptr;
};

struct AddressSelectOptions {
    QString selectedAreaIds;  // the preselected ids joined with ","
    bool isSingle = false;
    bool isWithParent = false;
};

// Opens the area selector in the right-hand side window titled "地区选择"; `answer` gets the
// chosen areas, or no value when the window closes otherwise.
// `loader` gives the area trees, usually `AddressModel::treesOf(service, options.isSingle)`.
OverlayDialog *showAddressSelectDialog(QWidget *context, AddressModel::Loader loader, const AddressSelectOptions &options,
                                       std::function<void(std::optional<QList<AddressInfo>>)> answer = {});
