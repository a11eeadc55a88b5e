/*
 * Exercises the bank card pages against a dev server with the demo user signed in by init. It
 * covers the masked list and the full-number detail, unbinding from a card and from its detail,
 * digit grouping in the add form, the first-missing-field check, a full binding through the bank
 * chooser and the area selector, and the SMS verify route. Pages are found through shownPage on
 * the fixture's window. The helpers drive the chooser and selector as a user would, polling with
 * QTRY for each page to appear and then close.
 */
#include "net/service/address_service.h"
#include "net/service/bank_card_service.h"
#include "support/demo_people.h"
#include "support/shown_widgets.h"
#include "support/wait_for.h"
#include "support/window_fixture.h"
#include "ui/components/area/address_selector_dialog_page.h"
#include "ui/components/area/area_tree_row_model.h"
#include "ui/components/card_grid_view.h"
#include "ui/components/clickable_widget.h"
#include "ui/components/common_search_view.h"
#include "ui/components/labelled_text_field.h"
#include "ui/components/refresh_list_view.h"
#include "ui/dialog/right_window.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/bank_card/bank_card_add_page.h"
#include "ui/pages/bank_card/bank_card_delegate.h"
#include "ui/pages/bank_card/bank_card_detail_page.h"
#include "ui/pages/bank_card/bank_card_page.h"
#include "ui/pages/bank_card/bank_organ_choose_page.h"
#include "ui/view_state/view_state_view.h"
#include "view_model/bank_card/bank_card_model.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

namespace {

// The unbind request is this prefix followed by the card id, sent as GET.
const QString addPath = QStringLiteral("/user-service/bankCard/addBankCard");
const QString cancelPrefix = QStringLiteral("/user-service/bankCard/cancelBankCard/");

}  // namespace

class TestBankCardPages : public QObject {
    Q_OBJECT

private:
    WindowFixture fixture_;

    DevServerProcess &server() { return fixture_.server(); }
    QWidget *window() { return fixture_.window().window.get(); }
    static BankCardService &cards() { return BankCardService::instance(); }

    // Tests treat a null result as the page not being shown.
    template <typename Page>
    Page *shown() {
        return shownPage<Page>(window());
    }

    // Pushed without a transition. Waits until the grid is visible and holds at least one card,
    // and returns nullptr on timeout so callers just QVERIFY.
    BankCardPage *openList() {
        auto *page = new BankCardPage(cards(), AddressService::instance());
        fixture_.window().stack->push(page, PageStack::Transition::none);
        if (!QTest::qWaitFor([page] { return page->grid()->isVisible() && page->grid()->model()->rowCount() > 0; })) {
            return nullptr;
        }
        return page;
    }

    BankCardAddPage *openForm() {
        // The result callback is ignored here; only bindingThroughTheForm checks it.
        BankCardAddPage::show(window(), cards(), AddressService::instance(), [](bool) {});
        return shown<BankCardAddPage>();
    }

    // Opens the chooser from the bank field and waits for at least 20 banks as the sign that the
    // list has loaded. It then searches by keyword, expects exactly one bank, clicks it, and
    // checks that the chooser closed and the field shows the bank.
    void chooseBank(BankCardAddPage *form, const QString &keyword, const QString &bank) {
        QTest::mouseClick(form->bankField()->field(), Qt::LeftButton);
        BankOrganChoosePage *chooser = nullptr;
        QTRY_VERIFY((chooser = shown<BankOrganChoosePage>()) && chooser->shownBanks().size() >= 20);
        QCOMPARE(sideWindowTitleOf(chooser), QStringLiteral("选择开户行"));
        chooser->searchView()->field()->setText(keyword);
        QTest::mouseClick(chooser->searchButton(), Qt::LeftButton);
        QCOMPARE(chooser->shownBanks(), QStringList{bank});
        QListView *list = chooser->list()->listView();
        // Clicks the centre of the first row in viewport coordinates.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualRect(list->model()->index(0, 0)).center());
        QTRY_VERIFY(!shown<BankOrganChoosePage>());
        QCOMPARE(form->bankField()->text(), bank);
    }

    // Taps the province by name, then the city; the city tap closes the selector.
    void chooseArea(BankCardAddPage *form, const QString &provinceText, const QString &cityText) {
        QTest::mouseClick(form->areaField()->field(), Qt::LeftButton);
        AddressSelectorDialogPage *selector = nullptr;
        QTRY_VERIFY((selector = shown<AddressSelectorDialogPage>()) && selector->rows()->rowCount() > 1);
        tapArea(selector, {provinceText});
        tapArea(selector, {provinceText, cityText});
        QTRY_VERIFY(!shown<AddressSelectorDialogPage>());
    }

    // Walks the tree level by level, matching each text to build the index path, e.g. {浙江省, 杭州市}
    // gives {province index, city index}. A missing text fails with that text and returns from
    // this helper only.
    static void tapArea(AddressSelectorDialogPage *selector, const QStringList &texts) {
        AddressTree::Path path;
        const QList<AddressInfo> *level = &selector->model().areas();
        for (const QString &text : texts) {
            const auto found = std::find_if(level->begin(), level->end(),
                                            [&text](const AddressInfo &area) { return area.text == text; });
            QVERIFY2(found != level->end(), qPrintable(text));
            path.append(int(found - level->begin()));
            level = &found->nodes;
        }
        const int row = selector->rows()->rowOf(path);
        selector->tree()->scrollTo(selector->rows()->index(row));
        QTest::mouseClick(selector->tree()->viewport(), Qt::LeftButton, {},
                          selector->tree()->partRect(row, AreaTreeView::Part::name).center());
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() { fixture_.init(DemoPeople::linMobile); }
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    // The list shows personal cards with their last four digits only; the detail shows the whole number.
    void listMasksAndDetailShowsTheNumber() {
        BankCardPage *page = openList();
        QVERIFY(page);
        const QList<BankCardInfo> all = TestAwait::waitFor(cards().bankCardList());
        // The grid shows only the personal cards from the full list.
        QCOMPARE(page->grid()->model()->rowCount(), BankCardModel::personalOnly(all).size());
        const BankCardInfo first = page->model().cards().first();
        const QString shownText = page->grid()->model()->index(0, 0).data(Qt::AccessibleTextRole).toString();
        // Only the last four digits appear, after three masked groups.
        QVERIFY(shownText.contains(QStringLiteral("**** **** **** ") + first.bankCardNo.right(4)));
        QVERIFY(!shownText.contains(first.bankCardNo));
        QVERIFY(shownText.contains(QStringLiteral("个人账户 ｜ ") + DemoPeople::linName));

        // Return on the current cell opens the detail page.
        page->grid()->setCurrentIndex(page->grid()->model()->index(0, 0));
        QTest::keyClick(page->grid(), Qt::Key_Return);
        BankCardDetailPage *detail = nullptr;
        QTRY_VERIFY((detail = shown<BankCardDetailPage>()));
        QCOMPARE(sideWindowTitleOf(detail), QStringLiteral("银行卡管理"));
        // The detail shows the whole number in groups of four separated by spaces.
        QCOMPARE(detail->number()->text().remove(QLatin1Char(' ')), first.bankCardNo);
        QVERIFY(detail->number()->text().startsWith(first.bankCardNo.left(4) + QLatin1Char(' ')));
    }

    // "解绑" on a card unbinds it at once; unbinding from the detail closes it and reloads the list.
    void unbinding() {
        BankCardPage *page = openList();
        QVERIFY(page);
        const int before = page->grid()->model()->rowCount();
        const QString id = page->model().cards().first().id;
        CardGridView *grid = page->grid();
        const QRect cell = grid->visualRect(grid->model()->index(0, 0));
        // A click inside the unbind rect unbinds at once without opening the detail.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, BankCardDelegate::unbindRect(cell).center());
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), cancelPrefix + id));
        QTRY_COMPARE(grid->model()->rowCount(), before - 1);
        QVERIFY(!shown<BankCardDetailPage>());
        QTRY_VERIFY(fixture_.feedback().shown.contains(QStringLiteral("success:解绑成功")));

        // The point (30, 30) from the cell's corner is where the test expects a plain open, away
        // from the unbind rect.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(0, 0)).topLeft() + QPoint(30, 30));
        BankCardDetailPage *detail = nullptr;
        QTRY_VERIFY((detail = shown<BankCardDetailPage>()));
        QTest::mouseClick(detail->unbindButton(), Qt::LeftButton);
        QTRY_VERIFY(!shown<BankCardDetailPage>());
        // The state view and the add row are expected once the reloaded list is empty.
        QTRY_VERIFY(page->findChild<ViewStateView *>() && page->findChild<ViewStateView *>()->isVisible());
        QVERIFY(page->addRow()->isVisible());
    }

    // Keys typed, then text pasted (empty means no paste), and the grouped text expected in the
    // field.
    void cardNumberGroupsAsTyped_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("pasted");
        QTest::addColumn<QString>("shown");
        QTest::newRow("five digits") << "62220"
                                     << ""
                                     << "6222 0";
        QTest::newRow("sixteen digits") << "6214830000004521"
                                        << ""
                                        << "6214 8300 0000 4521";
        QTest::newRow("nineteen digits") << "6222021202000018846"
                                         << ""
                                         << "6222 0212 0200 0018 846";
        // Letters are dropped as typed: "62a2b2" keeps 6, 2, 2, 2, giving "6222".
        QTest::newRow("letters are dropped") << "62a2b2"
                                             << ""
                                             << "6222";
        QTest::newRow("pasted with blanks and letters") << ""
                                                        << "6222 0212 abc 0200-0018"
                                                        << "6222 0212 0200 0018";
        // The paste " 22 x0 2" adds the digits 2202 after "62", giving 622202, shown as "6222 02".
        QTest::newRow("pasted after typed digits") << "62"
                                                   << " 22 x0 2"
                                                   << "6222 02";
    }
    void cardNumberGroupsAsTyped() {
        QFETCH(QString, typed);
        QFETCH(QString, pasted);
        QFETCH(QString, shown);
        BankCardAddPage *form = openForm();
        QVERIFY(form);
        QLineEdit *field = form->numberField()->field();
        QTest::keyClicks(field, typed);
        if (!pasted.isEmpty()) {
            // Goes through the field's paste(), so pasted text passes the same filtering as typed
            // keys.
            QApplication::clipboard()->setText(pasted);
            field->paste();
        }
        QCOMPARE(field->text(), shown);
        // After regrouping, the cursor must sit after the last character.
        QCOMPARE(field->cursorPosition(), shown.size());
        // The form parameter holds the digits without the group spaces.
        QCOMPARE(form->form().param().bankCardNo, QString(shown).remove(QLatin1Char(' ')));
    }

    // "确认" tells the first field left empty and sends nothing.
    void emptyFormTellsTheFirstMissingField() {
        BankCardAddPage *form = openForm();
        // Clears earlier records, so lastRequest(addPath) only sees requests made by this test.
        server().clearRecords();
        QTest::mouseClick(form->confirmButton(), Qt::LeftButton);
        // With everything empty, only the holder name is reported.
        QCOMPARE(fixture_.feedback().shown, QStringList{QStringLiteral("info:请选择开户名")});
        form->holderField()->setText(DemoPeople::linName);
        QTest::keyClicks(form->numberField()->field(), QStringLiteral("6222021202009990003"));
        QTest::mouseClick(form->confirmButton(), Qt::LeftButton);
        QCOMPARE(fixture_.feedback().shown.last(), QStringLiteral("info:请选择开户行"));
        // Neither confirm sent an add request.
        QVERIFY(!server().lastRequest(addPath));
    }

    // The whole form: the bank found by part of its name, the area from the selector; a refused card keeps
    // what was typed, a stored one closes the form.
    void bindingThroughTheForm() {
        bool added = false;
        // The callback gets whether the card was stored.
        BankCardAddPage::show(window(), cards(), AddressService::instance(), [&added](bool stored) { added = stored; });
        BankCardAddPage *form = shown<BankCardAddPage>();
        QVERIFY(form);
        QCOMPARE(sideWindowTitleOf(form), QStringLiteral("添加银行卡"));
        form->holderField()->setText(QStringLiteral("林小岚"));
        QTest::keyClicks(form->numberField()->field(), QStringLiteral("6222021202009990004"));
        chooseBank(form, QStringLiteral("工商"), QStringLiteral("中国工商银行"));
        form->branchField()->setText(QStringLiteral("西湖支行"));
        chooseArea(form, QStringLiteral("浙江省"), QStringLiteral("杭州市"));
        QCOMPARE(form->areaField()->text(), QStringLiteral("浙江省-杭州市"));

        // The holder 林小岚 does not match the verified name, so the server refuses the card. The
        // form stays open with the grouped number intact.
        QTest::mouseClick(form->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(fixture_.feedback().shown.contains(QStringLiteral("error:开户名须与实名认证姓名一致")));
        QVERIFY(form->isVisible());
        QCOMPARE(form->numberField()->text(), QStringLiteral("6222 0212 0200 9990 004"));

        // With the demo user's verified name, the same form is accepted.
        form->holderField()->setText(DemoPeople::linName);
        QTest::mouseClick(form->confirmButton(), Qt::LeftButton);
        QTRY_VERIFY(added);
        QVERIFY(fixture_.feedback().shown.contains(QStringLiteral("success:添加成功")));
        // The body carries the digits without spaces, the chosen bank's id, the city text, and a
        // null msgCode.
        const QJsonObject body = server().lastRequest(addPath)->value(QStringLiteral("body")).toObject();
        QCOMPARE(body.value(QStringLiteral("bankCardNo")).toString(), QStringLiteral("6222021202009990004"));
        QCOMPARE(body.value(QStringLiteral("bankId")).toString(), QStringLiteral("ICBC"));
        QCOMPARE(body.value(QStringLiteral("city")).toString(), QStringLiteral("杭州市"));
        QVERIFY(body.value(QStringLiteral("msgCode")).isNull());
    }

    // The route's page asks for a code to the given number and closes with the code once six digits are typed.
    void verifyPhoneRoute() {
        QVariant answer;
        // A plain page is pushed so the route has an opener to push from.
        auto *opener = new QWidget();
        fixture_.window().stack->push(opener, PageStack::Transition::none);
        Navigator::pushNamed(opener, QStringLiteral("bankCardAddVerifyPhone"), DemoPeople::linMobile,
                             [&answer](const QVariant &result) { answer = result; });
        // Opening the route requests a code for the given number.
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), QStringLiteral("/user-service/employeeAppI/getVCode")));
        QPushButton *button = nullptr;
        QTRY_VERIFY((button = window()->findChild<QPushButton *>(QStringLiteral("verifyPhoneButton"))) &&
                    button->text().startsWith(QStringLiteral("确认提交(")));
        // Confirming before a code is typed gives no answer.
        QTest::mouseClick(button, Qt::LeftButton);
        QVERIFY(!answer.isValid());
        QLineEdit *code = window()->findChild<QLineEdit *>(QStringLiteral("smsCodeField"));
        // Types the code the dev server recorded for this number.
        QTest::keyClicks(code, server().lastSmsCode(DemoPeople::linMobile));
        QTest::mouseClick(button, Qt::LeftButton);
        QTRY_VERIFY(answer.isValid());
        // The answer is a map with a six-character smsCode and a non-empty smsCodeId.
        QCOMPARE(answer.toMap().value(QStringLiteral("smsCode")).toString().size(), 6);
        QVERIFY(!answer.toMap().value(QStringLiteral("smsCodeId")).toString().isEmpty());
    }
};

QTEST_MAIN(TestBankCardPages)
#include "tst_bank_card_pages.moc"
