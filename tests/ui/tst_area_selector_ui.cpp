/*
 * Drives the area selector dialog and the three-wheel area chooser against a dev server, checking
 * the served trees, multi-choice chips and confirm, closing without confirm, single-choice chains,
 * retry after a failed load, and how the wheels move. Each test gets a fresh TestWindow in init.
 * openSelector keeps the dialog in a QPointer so tests can wait for it to go, and its callback
 * records whether an answer came and what it was. Row helpers find an area by walking the model's
 * area list to an index path, turn that path into a row of the flat row model, and click one part
 * of that row. The wheel tests build AreaWheelChooser directly from the provinces of the full
 * tree.
 */
#include "net/service/address_service.h"
#include "support/dev_server_fixture.h"
#include "support/test_window.h"
#include "support/wait_for.h"
#include "ui/components/app_bottom_buttons.h"
#include "ui/components/area/address_selector_dialog_page.h"
#include "ui/components/area/area_chip.h"
#include "ui/components/area/area_chip_list.h"
#include "ui/components/area/area_tree_row_model.h"
#include "ui/components/area/area_tree_view.h"
#include "ui/components/area/area_wheel.h"
#include "ui/components/area/area_wheel_chooser.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/view_state/view_state_view.h"

#include <QAbstractItemModelTester>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <optional>

namespace {

// Request paths the dev server records; tests wait on them to know which tree was fetched, and
// fault injection targets the full one.
const QString fullTreePath = QStringLiteral("/user-service/area/getAreaTree");
const QString simpleTreePath = QStringLiteral("/user-service/area/getSimpleAreaTree");

// Keeps list order, so comparing two results also checks that the order matches.
QStringList idsOf(const QList<AddressInfo> &areas) {
    QStringList ids;
    for (const AddressInfo &area : areas) {
        ids.append(area.id);
    }
    return ids;
}

QStringList textsOf(const QList<AddressInfo> &areas) {
    QStringList texts;
    for (const AddressInfo &area : areas) {
        texts.append(area.text);
    }
    return texts;
}

// Returns -1 when the id is absent; callers index with the result directly, so they must only pass
// ids known to exist.
int indexOfId(const QList<AddressInfo> &areas, const QString &id) {
    for (int index = 0; index < areas.size(); ++index) {
        if (areas[index].id == id) {
            return index;
        }
    }
    return -1;
}

// Depth-first search that returns the first match in preorder as the chain of sibling indices from
// the top. For example, a city at index 2 under a province at index 5 gives {5, 2}. Returns
// nullopt when no node has the id.
std::optional<AddressTree::Path> pathOfId(const QList<AddressInfo> &areas, const QString &id,
                                          const AddressTree::Path &prefix = {}) {
    for (int index = 0; index < areas.size(); ++index) {
        // Each sibling starts from a fresh copy of the prefix, so a failed descent into one
        // subtree leaves no stray indices behind.
        AddressTree::Path path = prefix;
        path.append(index);
        if (areas[index].id == id) {
            return path;
        }
        if (auto below = pathOfId(areas[index].nodes, id, path)) {
            return below;
        }
    }
    return std::nullopt;
}

// Presses at the centre, sends one move with the left button held, then releases at the end point.
// The move event is built by hand so that its buttons() reports the held button. A negative dy
// drags upward.
void dragBy(QWidget *widget, int dy) {
    const QPoint start = widget->rect().center();
    const QPoint end = start + QPoint(0, dy);
    QTest::mousePress(widget, Qt::LeftButton, {}, start);
    QMouseEvent move(QEvent::MouseMove, QPointF(end), QPointF(widget->mapToGlobal(end)), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QTest::mouseRelease(widget, Qt::LeftButton, {}, end);
}

// One notch is 120 angle units. A negative count scrolls down, which moves the wheels to later
// rows: -1 takes the province wheel from 北京市 to 天津市.
void turnMouseWheel(QWidget *widget, int notches) {
    const QPointF centre = widget->rect().center();
    QWheelEvent event(centre, widget->mapToGlobal(centre), QPoint(), QPoint(0, 120 * notches), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(widget, &event);
}

}  // namespace

class TestAreaSelectorUi : public QObject {
    Q_OBJECT

private:
    DevServerFixture fixture_;
    std::unique_ptr<TestWindow> window_;
    // Becomes null once the dialog is deleted, which is what QTRY_VERIFY(!dialog_) waits for after
    // a close.
    QPointer<OverlayDialog> dialog_;
    // Set by the callback even when it gets nullopt, so a close without confirm is told apart from
    // no answer at all.
    bool answered_ = false;
    std::optional<QList<AddressInfo>> answer_;

    DevServerProcess &server() { return fixture_.server(); }

    // Opens the selector and waits until its tree is shown.
    AddressSelectorDialogPage *openSelector(const AddressSelectOptions &options) {
        // options.isSingle is also passed to treesOf; single-choice tests expect the simple tree
        // to be requested.
        dialog_ = showAddressSelectDialog(window_->window.get(),
                                          AddressModel::treesOf(AddressService::instance(), options.isSingle), options,
                                          [this](const std::optional<QList<AddressInfo>> &areas) {
                                              answered_ = true;
                                              answer_ = areas;
                                          });
        auto *page = dialog_->findChild<AddressSelectorDialogPage *>();
        // More than one row means the tree data has arrived. On timeout the method returns
        // nullptr, so callers just QVERIFY the result. A missing page also yields nullptr.
        if (page && !QTest::qWaitFor([page] { return page->tree()->isVisible() && page->rows()->rowCount() > 1; })) {
            return nullptr;
        }
        return page;
    }

    static int rowOfId(AddressSelectorDialogPage *page, const QString &id) {
        const auto path = pathOfId(page->model().areas(), id);
        // Yields -1 when the id is not in the model's areas.
        return path ? page->rows()->rowOf(*path) : -1;
    }

    static void tapRow(AddressSelectorDialogPage *page, int row, AreaTreeView::Part part) {
        AreaTreeView *tree = page->tree();
        // Scrolls first so the part rect lies inside the viewport when clicked.
        tree->scrollTo(page->rows()->index(row));
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, tree->partRect(row, part).center());
    }

    static void tapArea(AddressSelectorDialogPage *page, const QString &id, AreaTreeView::Part part) {
        const int row = rowOfId(page, id);
        // On failure QVERIFY2 returns only from this helper, and the calling test goes on after
        // the recorded failure.
        QVERIFY2(row >= 0, qPrintable(id));
        tapRow(page, row, part);
    }

    static void tapChip(AreaChipList *chips, const QString &text) {
        AreaChip *chip = chips->chip(text);
        QVERIFY2(chip, qPrintable(text));
        QTest::mouseClick(chip, Qt::LeftButton);
    }

    // Children of the single root of the full tree, or an empty list when no tree came back.
    QList<AddressInfo> realProvinces() {
        const QList<AddressInfo> trees = TestAwait::waitFor(AddressService::instance().getAddressData());
        return trees.isEmpty() ? QList<AddressInfo>() : trees.first().nodes;
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }

    void init() {
        fixture_.init();
        // A fresh window per test, so nothing shown by an earlier test remains.
        window_ = std::make_unique<TestWindow>(QSize(1300, 800));
        answered_ = false;
        answer_.reset();
    }

    void cleanup() {
        window_.reset();
        QVERIFY(fixture_.cleanup());
    }

    // Fetches both trees. The simple tree must mirror the full one's province and city ids in the
    // same order but stop at cities. Every district id must have six characters and share its
    // city's first four.
    void devServerServesBothTrees() {
        const QList<AddressInfo> full = TestAwait::waitFor(AddressService::instance().getAddressData());
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), fullTreePath));
        const QList<AddressInfo> simple = TestAwait::waitFor(AddressService::instance().getSimpleAddressData());
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), simpleTreePath));
        QCOMPARE(full.size(), 1);
        QCOMPARE(simple.size(), 1);
        const QList<AddressInfo> &provinces = full.first().nodes;
        QCOMPARE(provinces.size(), 31);
        QCOMPARE(provinces.first().id, QStringLiteral("110000"));
        QCOMPARE(provinces.first().text, QStringLiteral("北京市"));
        QCOMPARE(idsOf(simple.first().nodes), idsOf(provinces));

        int cities = 0;
        int districts = 0;
        for (int province = 0; province < provinces.size(); ++province) {
            const QList<AddressInfo> &simpleCities = simple.first().nodes[province].nodes;
            QCOMPARE(idsOf(simpleCities), idsOf(provinces[province].nodes));
            for (const AddressInfo &city : simpleCities) {
                QVERIFY2(city.nodes.isEmpty(), qPrintable(city.text));
            }
            cities += int(provinces[province].nodes.size());
            for (const AddressInfo &city : provinces[province].nodes) {
                districts += int(city.nodes.size());
                for (const AddressInfo &district : city.nodes) {
                    QVERIFY2(district.id.size() == 6 && district.id.startsWith(city.id.left(4)),
                             qPrintable(district.id));
                }
            }
        }
        // Lower bounds, not exact totals, for the cities and districts in the full tree.
        QVERIFY2(cities > 330 && districts > 2800, qPrintable(QStringLiteral("%1 %2").arg(cities).arg(districts)));

        const AddressInfo &guangdong = provinces[indexOfId(provinces, QStringLiteral("440000"))];
        QCOMPARE(guangdong.text, QStringLiteral("广东省"));
        const AddressInfo &dongguan = guangdong.nodes[indexOfId(guangdong.nodes, QStringLiteral("441900"))];
        QCOMPARE(dongguan.text, QStringLiteral("东莞市"));
        QVERIFY(dongguan.nodes.isEmpty());  // no county-level districts
        const AddressInfo &guangzhou = guangdong.nodes[indexOfId(guangdong.nodes, QStringLiteral("440100"))];
        QVERIFY(textsOf(guangzhou.nodes).contains(QStringLiteral("天河区")));
    }

    // Starts from the selection string "330000,440106", which the model shows as the chips 浙江省 and
    // 天河区. Collapsed, the rows are the "全部" row plus 31 provinces.
    void multiChoiceFollowsTapsAndConfirms() {
        AddressSelectorDialogPage *page = openSelector({QStringLiteral("330000,440106"), false, false});
        QVERIFY(page);
        // Checks the row model's consistency through every insert, remove and data change made
        // below, and reports failures through QtTest.
        QAbstractItemModelTester tester(page->rows(), QAbstractItemModelTester::FailureReportingMode::QtTest);
        QCOMPARE(dialog_->findChild<QLabel *>(QStringLiteral("rightWindowTitle"))->text(), QStringLiteral("地区选择"));
        QCOMPARE(page->findChild<QLabel *>(QStringLiteral("selectedAreasLabel"))->text(), QStringLiteral("已选地区"));
        AreaChipList *chips = page->chips();
        QCOMPARE(chips->texts(), QStringList({"浙江省", "天河区"}));
        QCOMPARE(page->rows()->rowCount(), 1 + 31);
        QCOMPARE(page->rows()->index(0).data().toString(), QStringLiteral("全部"));
        QVERIFY(!page->rows()->index(0).data(AreaTreeRowModel::selectedRole).toBool());

        QAccessibleInterface *chipAccess = QAccessible::queryAccessibleInterface(chips->chip(QStringLiteral("浙江省")));
        QCOMPARE(chipAccess->role(), QAccessible::Button);
        QCOMPARE(chipAccess->text(QAccessible::Name), QStringLiteral("移除浙江省"));
        QVERIFY(chipAccess->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
        // Tapping a chip removes that area from the selection.
        tapChip(chips, QStringLiteral("浙江省"));
        QCOMPARE(chips->texts(), QStringList({"天河区"}));

        // Selecting 广东省 by its name replaces the 天河区 chip that lies inside it with one province
        // chip.
        tapArea(page, QStringLiteral("440000"), AreaTreeView::Part::name);
        QCOMPARE(chips->texts(), QStringList({"广东省"}));
        // A tap elsewhere on the row expands it, inserting the province's 21 city rows.
        tapArea(page, QStringLiteral("440000"), AreaTreeView::Part::elsewhere);
        QCOMPARE(page->rows()->rowCount(), 1 + 31 + 21);
        // Unticking 广州市 inside a fully selected province splits the province chip into its
        // remaining 20 cities, in tree order starting with 韶关市.
        tapArea(page, QStringLiteral("440100"), AreaTreeView::Part::check);
        QCOMPARE(chips->texts().size(), 20);
        QVERIFY(!chips->texts().contains(QStringLiteral("广州市")));
        QCOMPARE(chips->texts().first(), QStringLiteral("韶关市"));
        // A second tap elsewhere collapses the row back to the 32 rows.
        tapArea(page, QStringLiteral("440000"), AreaTreeView::Part::elsewhere);
        QCOMPARE(page->rows()->rowCount(), 1 + 31);

        // Row 0 ("全部") selects every province, giving 31 chips and a selected "全部" row.
        tapRow(page, 0, AreaTreeView::Part::name);
        QVERIFY(page->rows()->index(0).data(AreaTreeRowModel::selectedRole).toBool());
        QCOMPARE(chips->texts().size(), 31);
        AreaChip *beijing = chips->chip(QStringLiteral("北京市"));
        // Space on a focused chip removes it like a click, and losing one province clears the "全部"
        // state.
        beijing->setFocus();
        QTest::keyClick(beijing, Qt::Key_Space);
        QCOMPARE(chips->texts().size(), 30);
        QVERIFY(!page->rows()->index(0).data(AreaTreeRowModel::selectedRole).toBool());
        // Confirm answers with the 30 selected provinces in tree order; with 北京市 removed, 天津市
        // comes first.
        QTest::mouseClick(page->buttons()->confirmButton(), Qt::LeftButton);
        QVERIFY(answered_);
        QVERIFY(answer_);
        QCOMPARE(answer_->size(), 30);
        QCOMPARE(answer_->first().text, QStringLiteral("天津市"));
        QTRY_VERIFY(!dialog_);
    }

    // Three ways to close: the cancel button, the panel's close button, and a click on the dimmed
    // background.
    void closingWithoutConfirmAnswersNothing_data() {
        QTest::addColumn<QString>("closer");
        QTest::newRow("取消") << "cancel";
        QTest::newRow("close button") << "close";
        QTest::newRow("dimmed background") << "dim";
    }
    void closingWithoutConfirmAnswersNothing() {
        QFETCH(QString, closer);
        AddressSelectorDialogPage *page = openSelector({QStringLiteral("330000"), false, false});
        QVERIFY(page);
        if (closer == QLatin1String("cancel")) {
            QTest::mouseClick(page->buttons()->cancelButton(), Qt::LeftButton);
        } else if (closer == QLatin1String("close")) {
            QTest::mouseClick(dialog_->findChild<QToolButton *>(QStringLiteral("rightWindowClose")), Qt::LeftButton);
        } else {
            // The point (10, 300) stands for the dimmed background in this window, per the row
            // name.
            QTest::mouseClick(dialog_, Qt::LeftButton, {}, QPoint(10, 300));
        }
        // The callback runs with nullopt, not with an empty list.
        QVERIFY(answered_);
        QVERIFY(!answer_);
        QTRY_VERIFY(!dialog_);
    }

    // One province with many cities and one with a single city; both must answer on the city tap.
    void singleChoiceClosesWithTheChain_data() {
        QTest::addColumn<QString>("provinceId");
        QTest::addColumn<QString>("cityId");
        QTest::newRow("one city among many") << "440000"
                                             << "440300";
        QTest::newRow("the province's only city") << "120000"
                                                  << "120100";
    }
    void singleChoiceClosesWithTheChain() {
        QFETCH(QString, provinceId);
        QFETCH(QString, cityId);
        // Single choice shows no chips, buttons or "全部" row, so only the 31 province rows appear.
        AddressSelectorDialogPage *page = openSelector({QString(), true, true});
        QVERIFY(page);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), simpleTreePath));
        QVERIFY(!page->chips());
        QVERIFY(!page->buttons());
        QVERIFY(!page->findChild<QLabel *>(QStringLiteral("selectedAreasLabel")));
        QCOMPARE(page->rows()->rowCount(), 31);

        // Tapping a province name in single choice only expands it, with no answer yet.
        tapArea(page, provinceId, AreaTreeView::Part::name);
        QVERIFY(!answered_);
        QVERIFY(page->rows()->rowCount() > 31);
        // Tapping a city answers at once with the chain: the province holding just that city,
        // which has no children because the simple tree stops at cities.
        tapArea(page, cityId, AreaTreeView::Part::name);
        QVERIFY(answered_);
        QVERIFY(answer_);
        QCOMPARE(answer_->size(), 1);
        const AddressInfo &province = answer_->first();
        QCOMPARE(province.id, provinceId);
        QCOMPARE(idsOf(province.nodes), QStringList({cityId}));
        QVERIFY(province.nodes.first().nodes.isEmpty());
        QTRY_VERIFY(!dialog_);
    }

    // The fault is set before the dialog opens, so the first full-tree fetch gets status 500; the
    // retry below then loads the tree.
    void aFailedLoadOffersARetry() {
        server().setFault(fullTreePath, QJsonObject{{QStringLiteral("status"), 500}}, 1);
        dialog_ = showAddressSelectDialog(window_->window.get(), AddressModel::treesOf(AddressService::instance(), false),
                                          {}, {});
        auto *page = dialog_->findChild<AddressSelectorDialogPage *>();
        // The error view appears only after the failed reply, so the test polls for it.
        QTRY_VERIFY(page->findChild<ViewStateView *>() && page->findChild<ViewStateView *>()->isVisible());
        auto *error = page->findChild<ViewStateView *>();
        QCOMPARE(error->title(), QStringLiteral("加载失败"));
        QCOMPARE(error->button()->text(), QStringLiteral("重试"));
        QTest::mouseClick(error->button(), Qt::LeftButton);
        QTRY_VERIFY(page->tree()->isVisible());
        QCOMPARE(page->rows()->rowCount(), 1 + 31);
    }

    // One row moved on the province wheel by each kind of input.
    void wheelsMoveOneRow_data() {
        QTest::addColumn<QString>("input");
        QTest::newRow("arrow key") << "key";
        QTest::newRow("mouse wheel") << "wheel";
        QTest::newRow("drag") << "drag";
        QTest::newRow("click on the row below") << "click";
    }
    // Each input must move the province wheel exactly one row, from 北京市 to 天津市. The city and
    // district wheels then reset to their first items, and exactly one report with the full
    // three-id chain follows.
    void wheelsMoveOneRow() {
        QFETCH(QString, input);
        QList<QList<AddressInfo>> reports;
        // Parented to the test window, so it goes away with the window in cleanup.
        auto *chooser = new AreaWheelChooser(
            realProvinces(), [&reports](const QList<AddressInfo> &choice) { reports.append(choice); },
            window_->window.get());
        chooser->setGeometry(0, 0, 600, 220);
        chooser->show();
        QCOMPARE(chooser->provinceWheel()->currentText(), QStringLiteral("北京市"));
        QCOMPARE(chooser->cityWheel()->currentText(), QStringLiteral("市辖区"));
        QCOMPARE(chooser->districtWheel()->currentText(), QStringLiteral("东城区"));
        // Building the chooser and showing its first chain sends no report.
        QVERIFY(reports.isEmpty());

        AreaWheel *wheel = chooser->provinceWheel();
        if (input == QLatin1String("key")) {
            wheel->setFocus();
            QTest::keyClick(wheel, Qt::Key_Down);
        } else if (input == QLatin1String("wheel")) {
            turnMouseWheel(wheel, -1);
        } else if (input == QLatin1String("drag")) {
            // An upward drag of one row height moves the wheel forward one row.
            dragBy(wheel, -AreaWheel::rowHeight);
        } else {
            // A click one row height below the centre selects the row below the current one.
            QTest::mouseClick(wheel, Qt::LeftButton, {}, wheel->rect().center() + QPoint(0, AreaWheel::rowHeight));
        }
        QCOMPARE(wheel->currentText(), QStringLiteral("天津市"));
        QCOMPARE(chooser->cityWheel()->items(), QStringList({"市辖区"}));
        QCOMPARE(chooser->districtWheel()->currentIndex(), 0);
        QCOMPARE(chooser->districtWheel()->currentText(), QStringLiteral("和平区"));
        QCOMPARE(reports.size(), 1);
        QCOMPARE(idsOf(reports.last()), QStringList({"120000", "120100", "120101"}));
    }

    // Moves each wheel in turn and checks that each lower wheel reloads from its parent's children
    // and resets to its first item.
    void wheelsFollowTheirLists() {
        const QList<AddressInfo> provinces = realProvinces();
        QList<QList<AddressInfo>> reports;
        auto *chooser = new AreaWheelChooser(
            provinces, [&reports](const QList<AddressInfo> &choice) { reports.append(choice); }, window_->window.get());
        chooser->setGeometry(0, 0, 600, 220);
        chooser->show();
        const int guangdong = indexOfId(provinces, QStringLiteral("440000"));
        // 北京市 is at index 0, so scrolling down by 广东省's index lands on it.
        turnMouseWheel(chooser->provinceWheel(), -guangdong);
        QCOMPARE(chooser->provinceWheel()->currentText(), QStringLiteral("广东省"));
        QCOMPARE(chooser->cityWheel()->items(), textsOf(provinces[guangdong].nodes));
        QCOMPARE(chooser->cityWheel()->currentText(), QStringLiteral("广州市"));

        chooser->districtWheel()->setFocus();
        QTest::keyClick(chooser->districtWheel(), Qt::Key_Down);
        QTest::keyClick(chooser->districtWheel(), Qt::Key_Down);
        QCOMPARE(chooser->districtWheel()->currentIndex(), 2);
        // A city move resets the district wheel to index 0 and swaps in the new city's districts.
        QTest::keyClick(chooser->cityWheel(), Qt::Key_Down);  // 韶关市
        QCOMPARE(chooser->districtWheel()->currentIndex(), 0);
        QCOMPARE(chooser->districtWheel()->items(), textsOf(provinces[guangdong].nodes[1].nodes));
        QCOMPARE(idsOf(reports.last()).mid(0, 2), QStringList({"440000", "440200"}));

        const int dongguan = indexOfId(provinces[guangdong].nodes, QStringLiteral("441900"));
        // The city wheel is at index 1 (韶关市), so if 东莞市 is at index n, dragging n-1 rows reaches
        // it.
        dragBy(chooser->cityWheel(), -AreaWheel::rowHeight * (dongguan - 1));
        QCOMPARE(chooser->cityWheel()->currentText(), QStringLiteral("东莞市"));
        // 东莞市 has no districts, so the district wheel empties and the chain has only two ids.
        QVERIFY(chooser->districtWheel()->items().isEmpty());
        QCOMPARE(idsOf(reports.last()), QStringList({"440000", "441900"}));
        QCOMPARE(idsOf(chooser->choice()), QStringList({"440000", "441900"}));

        // End jumps to the last city; the following Down is checked to do nothing.
        QTest::keyClick(chooser->cityWheel(), Qt::Key_End);
        QTest::keyClick(chooser->cityWheel(), Qt::Key_Down);  // past the end: no move, no report
        QCOMPARE(chooser->cityWheel()->currentIndex(), int(provinces[guangdong].nodes.size()) - 1);
        QCOMPARE(reports.size(), 6);  // province, two districts, two cities, the last city
    }
};

QTEST_MAIN(TestAreaSelectorUi)
#include "tst_area_selector_ui.moc"
