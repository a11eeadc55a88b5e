/*
 * Ties an AddressModel to a tree view and, in the multi-choice form, to a chip list and bottom
 * buttons. Taps on tree rows go to onRowTapped, which asks the model to expand, select or choose.
 * Every model change rebuilds the chips. Cancel, confirm or a single-choice pick all end in close,
 * which emits chosen and finishes the enclosing RightWindow. showAddressSelectDialog creates the
 * model and the page and turns the window's QVariant result back into the optional list.
 */
#include "ui/components/area/address_selector_dialog_page.h"

#include "ui/components/app_bottom_buttons.h"
#include "ui/components/area/area_chip_list.h"
#include "ui/components/area/area_tree_row_model.h"
#include "ui/components/h_divider.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/right_window.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_model_host.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

constexpr int labelHeight = 44;
constexpr int chipAreaHeight = 90;

QLabel *selectedAreasLabel(QWidget *parent) {
    auto *label = new QLabel(QStringLiteral("已选地区"), parent);
    label->setObjectName(QStringLiteral("selectedAreasLabel"));
    Theme::styleText(label, 13, Theme::brand());
    label->setFixedHeight(labelHeight);
    label->setContentsMargins(16, 0, 16, 0);
    return label;
}

}  // namespace

AddressSelectorDialogPage::AddressSelectorDialogPage(std::shared_ptr<AddressModel> model, bool isWithParent,
                                                     QWidget *parent)
    : QWidget(parent), model_(std::move(model)), isWithParent_(isWithParent),
      rows_(new AreaTreeRowModel(model_, !model_->isSingle(), this)),
      tree_(new AreaTreeView(rows_, !model_->isSingle())) {
    setObjectName(QStringLiteral("addressSelector"));
    Theme::fillBackground(this, Qt::white);
    connect(tree_, &AreaTreeView::rowTapped, this, &AddressSelectorDialogPage::onRowTapped);
    // In the single-choice form the tree itself is the content; otherwise the tree is placed
    // inside the built layout.
    QWidget *content = model_->isSingle() ? tree_ : buildMultiChoice();
    ViewModelHost::Settings settings;
    std::weak_ptr<AddressModel> weak = model_;
    // Retry runs the same load. Only a weak reference is held, so these callbacks do nothing once
    // the model is gone and never keep it alive.
    settings.onModelReady = [weak] {
        if (auto alive = weak.lock()) {
            alive->getAddressInfo();
        }
    };
    settings.onRetry = settings.onModelReady;
    auto *host = new ViewModelHost(model_, content, settings, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(host);
}

QWidget *AddressSelectorDialogPage::buildMultiChoice() {
    auto *content = new QWidget();
    chips_ = new AreaChipList(content);
    chips_->setFixedHeight(chipAreaHeight);
    connect(chips_, &AreaChipList::chipTapped, this,
            [this](const AddressTree::Path &path) { model_->changeSelectState(path); });
    // Every model change rebuilds all the chips from the current selection, not only the chips
    // that changed.
    connect(model_.get(), &BaseModel::changed, this, &AddressSelectorDialogPage::showChips);
    AppBottomButtons::Settings buttons;
    buttons.onCancel = [this] { close(std::nullopt); };
    buttons.onConfirm = [this] { close(model_->getSelectedAddressList()); };
    buttons_ = new AppBottomButtons(buttons, content);

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(selectedAreasLabel(content));
    auto *chipRow = new QHBoxLayout();
    chipRow->setContentsMargins(16, 0, 16, 0);
    chipRow->addWidget(chips_);
    layout->addLayout(chipRow);
    layout->addWidget(new HDivider(content));
    // The tree takes all the height left below the 44-high label, the 90-high chips and the
    // divider.
    layout->addWidget(tree_, 1);
    layout->addWidget(buttons_);
    return content;
}

void AddressSelectorDialogPage::showChips() {
    QList<AreaChipList::Chip> chips;
    for (const AddressTree::Path &path : model_->selectedPaths()) {
        chips.append({path, AddressTree::at(model_->areas(), path)->text});
    }
    chips_->setChips(chips);
}

void AddressSelectorDialogPage::onRowTapped(int row, AreaTreeView::Part part) {
    // Passes the opposite of allSelected, so a fully selected tree is cleared and any other state
    // selects all.
    if (rows_->isAllRow(row)) {
        model_->changeAllSelectedState(!model_->allSelected());
        return;
    }
    const AddressTree::Path path = rows_->pathAt(row);
    const AddressInfo *area = AddressTree::at(model_->areas(), path);
    if (!area) {
        return;
    }
    // Part::elsewhere only expands or collapses, in either form. For any other part, multi-choice
    // toggles the area's selection, while single-choice reacts only to the name: an area with
    // sub-areas opens or closes, and a leaf is chosen.
    if (part == AreaTreeView::Part::elsewhere) {
        toggleExpanded(path);
    } else if (!model_->isSingle()) {
        model_->toggleSelectState(path);
    } else if (part == AreaTreeView::Part::name) {
        area->hasNodes() ? toggleExpanded(path) : choose(path);
    }
}

void AddressSelectorDialogPage::toggleExpanded(const AddressTree::Path &path) {
    const AddressInfo *area = AddressTree::at(model_->areas(), path);
    if (area && area->hasNodes()) {
        model_->setExpanded(path, !area->isExpanded);
    }
}

void AddressSelectorDialogPage::choose(const AddressTree::Path &path) {
    if (isWithParent_) {
        // When chainTo finds nothing, the page stays open.
        if (const auto chain = AddressTree::chainTo(model_->areas(), path)) {
            close(QList<AddressInfo>{*chain});
        }
        return;
    }
    AddressInfo area = *AddressTree::at(model_->areas(), path);
    // The copy drops its sub-areas, so the answer carries only the chosen area itself.
    area.nodes.clear();
    close(QList<AddressInfo>{area});
}

void AddressSelectorDialogPage::close(const std::optional<QList<AddressInfo>> &areas) {
    // Listeners get the result before the window is finished. Outside a RightWindow, only the
    // signal is sent.
    Q_EMIT chosen(areas);
    if (RightWindow *window = RightWindow::of(this)) {
        // No value becomes an invalid QVariant, which the callback in showAddressSelectDialog
        // turns back into no value.
        window->finish(areas ? QVariant::fromValue(*areas) : QVariant());
    }
}

OverlayDialog *showAddressSelectDialog(QWidget *context, AddressModel::Loader loader, const AddressSelectOptions &options,
                                       std::function<void(std::optional<QList<AddressInfo>>)> answer) {
    auto model = std::make_shared<AddressModel>(options.isSingle, options.selectedAreaIds, std::move(loader));
    auto *page = new AddressSelectorDialogPage(model, options.isWithParent);
    return DialogHelper::showRightWindow(
        page, context, QStringLiteral("地区选择"), 2.6, [answer = std::move(answer)](const QVariant &result) {
            if (answer) {
                // An invalid result, whether from cancel or from the window closing another way,
                // reaches answer as no value. An empty answer is skipped.
                answer(result.isValid() ? std::optional(result.value<QList<AddressInfo>>()) : std::nullopt);
            }
        });
}
