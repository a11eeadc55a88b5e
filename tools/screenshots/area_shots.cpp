/*
 * Stages the area-selector screenshots through a caller-supplied Shoot callback, which opens each
 * scene in a fresh window and saves it. The selector dialog is opened in multi-select form with
 * preselected ids and in single-select form. Its tree is expanded along a chain of area ids and
 * scrolled so the first opened area sits on top. The wheel chooser is built on a card from a fully
 * loaded AreaListModel and turned to a province, city and district. Areas load through
 * AddressService, so every scene first polls the event loop until its model holds data.
 */
#include "area_shots.h"

#include "net/service/address_service.h"
#include "ui/components/area/address_selector_dialog_page.h"
#include "ui/components/area/area_tree_row_model.h"
#include "ui/components/area/area_tree_view.h"
#include "ui/components/area/area_wheel.h"
#include "ui/components/area/area_wheel_chooser.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/style/theme.h"
#include "view_model/area/area_list_model.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QTimer>
#include <QVBoxLayout>

#include <cstdio>

namespace AreaShots {

namespace {

// Runs the event loop until `done` holds or 10 seconds have passed.
bool waitUntil(const std::function<bool()> &done) {
    const QDeadlineTimer deadline(10000);
    while (!done() && !deadline.hasExpired()) {
        // Each pass runs a nested event loop for 20 ms so replies and queued signals can arrive,
        // then checks the condition again. A ready condition is therefore seen at most about 20 ms
        // late.
        QEventLoop loop;
        QTimer::singleShot(20, &loop, &QEventLoop::quit);
        loop.exec();
    }
    // On timeout only a message is printed; callers ignore the result, and the scene is shot as it
    // stands.
    if (!done()) {
        std::fprintf(stderr, "area shots: the area tree did not load\n");
        return false;
    }
    return true;
}

AddressSelectorDialogPage *openSelector(QWidget *window, const AddressSelectOptions &options) {
    // The tree set comes from treesOf with the single flag. The page is then found as a child,
    // because the dialog call returns only the overlay.
    OverlayDialog *dialog = showAddressSelectDialog(window, AddressModel::treesOf(AddressService::instance(), options.isSingle), options);
    auto *page = dialog->findChild<AddressSelectorDialogPage *>();
    // Ready means the model is idle and holds at least one area.
    waitUntil([page] { return page->model().viewState() == ViewState::idle && !page->model().areas().isEmpty(); });
    return page;
}

int indexOfId(const QList<AddressInfo> &areas, const QString &id) {
    for (int index = 0; index < areas.size(); ++index) {
        if (areas[index].id == id) {
            return index;
        }
    }
    // An unknown id falls back to index 0, so the first area is used rather than an invalid row.
    return 0;
}

// Expands the areas down the given ids and scrolls the first of them to the top.
void expandDown(AddressSelectorDialogPage *page, const QStringList &ids) {
    // The path grows by one index per id. For {440000, 440100} it first holds the province's
    // top-level index, then that index plus the city's index under it, and each prefix is expanded
    // in turn.
    AddressTree::Path path;
    for (const QString &id : ids) {
        const AddressInfo *parent = AddressTree::at(page->model().areas(), path);
        // When AddressTree::at yields no node, the top-level list is searched; this is how the
        // first id is found.
        path.append(indexOfId(parent ? parent->nodes : page->model().areas(), id));
        page->model().setExpanded(path, true);
    }
    // ids must not be empty, since path.first(1) needs one element. That top-level prefix is
    // mapped to its row in the flattened list for scrolling.
    const int firstRow = page->rows()->rowOf(path.first(1));
    page->tree()->scrollTo(page->rows()->index(firstRow), QAbstractItemView::PositionAtTop);
}

std::shared_ptr<AreaListModel> loadedWheelModel() {
    auto model = std::make_shared<AreaListModel>(AreaListModel::fullTreeOf(AddressService::instance()));
    model->getAddressInfo();
    // Waits until loading is no longer busy and some areas exist. A load that leaves the list
    // empty runs on to the 10-second limit.
    waitUntil([model] { return model->viewState() != ViewState::busy && !model->areas().isEmpty(); });
    return model;
}

// The chooser on a white card, turned to the given province and city (by id) and district row.
void showWheels(QWidget *window, const QString &provinceId, const QString &cityId, int districtRow) {
    const auto model = loadedWheelModel();
    auto *card = new QWidget(window);
    card->setObjectName(QStringLiteral("areaWheelCard"));
    Theme::fillBackground(card, Qt::white, QStringLiteral("border-radius: 8px;"));
    // The card height is the visible rows times the row height plus 40, which covers the 20-pixel
    // top and bottom margins.
    card->setGeometry(300, 200, 600, AreaWheel::rowHeight * AreaWheel::visibleRows + 40);
    auto *chooser = new AreaWheelChooser(model->areas(), {}, card);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(chooser);
    card->show();
    const int province = indexOfId(model->areas(), provinceId);
    chooser->provinceWheel()->step(province);
    // The city is looked up among the chosen province's own nodes, while the district is given as
    // a row rather than an id.
    chooser->cityWheel()->step(indexOfId(model->areas()[province].nodes, cityId));
    chooser->districtWheel()->step(districtRow);
}

}  // namespace

void shootAll(const Shoot &shoot) {
    // Zhejiang whole and Tianhe district preselected; Guangdong and Guangzhou opened to show both.
    shoot(QStringLiteral("dialog_area_selector_multi"), [](QWidget *window) {
        AddressSelectorDialogPage *page = openSelector(window, {QStringLiteral("330000,440106"), false, false});
        expandDown(page, {QStringLiteral("440000"), QStringLiteral("440100")});
        // Toggles the selection of the child at row 1 under the province with id 440000, after
        // that province has been opened.
        page->model().toggleSelectState({indexOfId(page->model().areas(), QStringLiteral("440000")), 1});
    });
    shoot(QStringLiteral("dialog_area_selector_single"), [](QWidget *window) {
        AddressSelectorDialogPage *page = openSelector(window, {QString(), true, true});
        expandDown(page, {QStringLiteral("330000")});
    });
    shoot(QStringLiteral("component_area_wheels"),
          [](QWidget *window) { showWheels(window, QStringLiteral("440000"), QStringLiteral("440100"), 5); });
    // Row 0 is used because the city with id 441900 is shot as one without districts.
    shoot(QStringLiteral("component_area_wheels_city_without_districts"),
          [](QWidget *window) { showWheels(window, QStringLiteral("440000"), QStringLiteral("441900"), 0); });
}

}  // namespace AreaShots
