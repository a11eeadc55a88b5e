/*
 * Checks the page router: each registered route name builds a page of the expected class with the
 * expected transition, and unknown names or badly typed arguments give a plain text page instead.
 * Navigator pushes go onto the nearest page stack and hand the popped value back to the caller.
 * The helpers collect weak pointers to the view models a built page holds, so each data row can
 * check that deleting the page releases them. initTestCase must run first, because it sets the
 * hosts and fills the route table that generateRoute reads. QTest runs the slots in declaration
 * order, and previewWithoutSuffixes replaces the bigImagePreview factory for the rest of the run,
 * so it comes after the tests that build the real page.
 */
#include "config/build_config.h"
#include "model/entity/bank_card/bank_card_info.h"
#include "model/entity/case/external_mediation_info.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/navigation/app_router.h"
#include "ui/navigation/page_stack.h"
#include "ui/navigation/plain_text_page.h"
#include "ui/pages/page_routes.h"
#include "ui/pages/session/login_page.h"
#include "ui/view_state/view_model_host.h"
#include "view_model/message/j_push_model.h"
#include "view_model/session/login_model.h"

#include <QLabel>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <memory>
#include <vector>

namespace {

using Models = std::vector<std::weak_ptr<BaseModel>>;

// The models that the page and its parts hold.
Models modelsOf(QWidget *page) {
    // Weak pointers are taken so that the list itself never keeps a model alive. A model that is
    // not owned by a shared_ptr gives an empty weak_ptr, and that counts as already expired.
    Models models;
    for (const ViewModelHost *host : page->findChildren<ViewModelHost *>()) {
        models.push_back(host->model()->weak_from_this());
    }
    // findChildren does not include the page itself, so a LoginPage's own model is added on top of
    // any hosts found among its children.
    if (auto *login = qobject_cast<LoginPage *>(page)) {
        models.push_back(login->model()->weak_from_this());
    }
    return models;
}

// std::all_of is true on an empty range, so a page that holds no models passes at once.
bool allGone(const Models &models) {
    return std::all_of(models.begin(), models.end(), [](const auto &model) { return model.expired(); });
}

}  // namespace

class TestRoutes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Pages start requests as they are built: they go to a closed local port and fail at once.
    void initTestCase() {
        const QString closed = QStringLiteral("http://127.0.0.1:1/api");
        buildConfig().hosts.productionBaseUrl = closed;
        buildConfig().hosts.stagingBaseUrl = closed;
        buildConfig().hosts.developBaseUrl = closed;
        // Registered once for the whole run; every slot below builds pages from this table.
        registerPageRoutes();
    }

    // Every defined name, with an argument of its kind, opens its page (or, while that page is
    // not built, the page that says so) with its transition; the names the pages push are among them.
    void definedNamesOpenTheirPages_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("argument");
        QTest::addColumn<PageStack::Transition>("transition");
        QTest::addColumn<QString>("pageClass");
        using Transition = PageStack::Transition;
        const QVariant none;
        // The preview argument must be a map with a string list under urls and an int under
        // initialPage; the error-page rows below break exactly these types.
        const QVariant preview = QVariantMap{{QStringLiteral("urls"), QStringList{QStringLiteral("a.png")}},
                                             {QStringLiteral("initialPage"), 0}};
        QTest::newRow("splash") << "splash" << none << Transition::none << "SplashPage";
        QTest::newRow("/") << "/" << none << Transition::none << "TabPage";
        QTest::newRow("login") << "login" << none << Transition::dialog << "LoginPage";
        QTest::newRow("register") << "register" << none << Transition::slide << "RegisterPage";
        QTest::newRow("externalMediationDetail") << "externalMediationDetail"
                                                 << QVariant::fromValue(ExternalMediationInfo()) << Transition::slide
                                                 << "ExternalMediationDetailPage";
        // An empty class name accepts whatever page is built. If that page is a PlainTextPage, it
        // must be the no-route message for this name.
        QTest::newRow("addressList") << "addressList" << none << Transition::slide << "";
        QTest::newRow("organization") << "organization" << none << Transition::slide << "OrganSearchPage";
        QTest::newRow("addressListSelect") << "addressListSelect" << none << Transition::slide << "AddressListSearchPage";
        QTest::newRow("personInfo") << "personInfo" << none << Transition::slide << "TitledPage";
        QTest::newRow("bankCardDetail") << "bankCardDetail" << QVariant::fromValue(BankCardInfo()) << Transition::slide
                                        << "TitledPage";
        QTest::newRow("bankCardAddVerifyPhone") << "bankCardAddVerifyPhone" << QVariant(QStringLiteral("13800138000"))
                                                << Transition::slide << "BankCardAddVerifyPhonePage";
        QTest::newRow("accountCancellation") << "accountCancellation" << none << Transition::slide << "TitledPage";
        QTest::newRow("newsList") << "newsList" << none << Transition::slide << "";
        QTest::newRow("bigImagePreview") << "bigImagePreview" << preview << Transition::slide << "";
    }
    void definedNamesOpenTheirPages() {
        QFETCH(QString, name);
        QFETCH(QVariant, argument);
        QFETCH(PageStack::Transition, transition);
        QFETCH(QString, pageClass);
        // Requiring the name in routeNames stops a row for an unregistered name from passing on
        // the placeholder page.
        QVERIFY(AppRouter::routeNames().contains(name));
        // The spy is attached before the page is built, so it also catches a change emitted during
        // construction.
        QSignalSpy unreadFlag(JPushModel::instance().get(), &JPushModel::changed);
        const AppRouter::Route route = AppRouter::generateRoute(name, argument);
        // The page is never placed on a stack, so the test owns it and deletes it in reset below.
        std::unique_ptr<QWidget> page(route.page);
        QVERIFY(page);
        QCOMPARE(route.transition, transition);
        if (!pageClass.isEmpty()) {
            // inherits goes through the meta-object, so a subclass of the expected class also
            // passes; on failure the actual class name is printed.
            QVERIFY2(page->inherits(qPrintable(pageClass)), page->metaObject()->className());
        } else {
            auto *message = qobject_cast<PlainTextPage *>(page.get());
            QVERIFY(!message || message->text() == QStringLiteral("No route defined for ") + name);
        }

        // A closed page's models go once their requests have ended, and none is left waiting.
        const Models models = modelsOf(page.get());
        page.reset();
        // QTRY_VERIFY spins the event loop until its timeout, so requests that fail against the
        // closed port can finish and drop their hold on the models.
        QTRY_VERIFY(allGone(models));
        if (pageClass == QLatin1String("TabPage")) {
            // Only the TabPage row expects the message model to report a change.
            QTRY_VERIFY(!unreadFlag.isEmpty());  // the frame's message area clears the red dot
        }
    }

    void unknownNameShowsNoRoute() {
        // caseStatistics is not in the table, so the router returns its placeholder with the exact
        // no-route text.
        const auto route = AppRouter::generateRoute(QStringLiteral("caseStatistics"));
        QCOMPARE(qobject_cast<PlainTextPage *>(route.page)->text(), QStringLiteral("No route defined for caseStatistics"));
        delete route.page;
    }

    // Each row pairs a real route with an argument of the wrong type or shape: a number where text
    // is expected, text where a map is expected, a string initialPage, a map where a registered
    // value type is expected, or no argument at all.
    void wrongArgumentIsAnErrorPage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("argument");
        QTest::newRow("phone as a number") << "bankCardAddVerifyPhone" << QVariant(13800138000LL);
        QTest::newRow("preview as a text") << "bigImagePreview" << QVariant(QStringLiteral("a.png"));
        QTest::newRow("preview page as a text")
            << "bigImagePreview"
            << QVariant(QVariantMap{{QStringLiteral("urls"), QStringList()}, {QStringLiteral("initialPage"), QStringLiteral("0")}});
        QTest::newRow("card as a map") << "bankCardDetail" << QVariant(QVariantMap{{QStringLiteral("id"), QStringLiteral("1")}});
        QTest::newRow("record missing") << "externalMediationDetail" << QVariant();
        QTest::newRow("case as a map") << "externalMediationDetail"
                                       << QVariant(QVariantMap{{QStringLiteral("caseId"), QStringLiteral("1")}});
    }
    void wrongArgumentIsAnErrorPage() {
        QFETCH(QString, name);
        QFETCH(QVariant, argument);
        const auto route = AppRouter::generateRoute(name, argument);
        auto *message = qobject_cast<PlainTextPage *>(route.page);
        QVERIFY(message);
        // Only the prefix is checked, so the detail after it may differ from row to row.
        QVERIFY(message->text().startsWith(QStringLiteral("页面参数错误")));
        delete route.page;
    }

    void previewWithoutSuffixes() {
        QVariantMap seen;
        // The factory records the map it receives and returns a label, so the test can inspect the
        // argument Navigator builds without loading images.
        AppRouter::registerPage(QStringLiteral("bigImagePreview"), [&seen](const QVariant &argument) {
            seen = argument.toMap();
            return new QLabel(QStringLiteral("预览"));
        });
        PageStack stack;
        stack.push(new QLabel(QStringLiteral("首页")), PageStack::Transition::none);
        QWidget *page = stack.top();
        // With no URL nothing is pushed, and the depth stays at 1.
        Navigator::startBigImagePreview(page, std::nullopt);
        QCOMPARE(stack.depth(), 1);
        // A single URL gives a one-element urls list and initialPage 0. The fileSuffixes key is
        // left out when no suffixes are passed.
        Navigator::startBigImagePreview(page, QStringLiteral("https://example.cn/a.png"));
        QCOMPARE(stack.depth(), 2);
        QCOMPARE(seen.value(QStringLiteral("urls")).toStringList(), QStringList{QStringLiteral("https://example.cn/a.png")});
        QCOMPARE(seen.value(QStringLiteral("initialPage")).toInt(), 0);
        QVERIFY(!seen.contains(QStringLiteral("fileSuffixes")));
        // Passing suffixes adds the key; two suffixes give a list of size 2.
        Navigator::startBigImagePage(page, {QStringLiteral("a.pdf"), QStringLiteral("b.png")}, 1,
                                     QStringList{QStringLiteral("pdf"), QStringLiteral("png")});
        QCOMPARE(seen.value(QStringLiteral("fileSuffixes")).toStringList().size(), 2);
    }

    void pushesLandOnTheNearestStackAndAnswer() {
        PageStack main;
        main.resize(800, 600);
        auto *frame = new QWidget();
        // The nested stack lives inside a page of the main stack, so the pushes below show which
        // stack Navigator picks.
        auto *nested = new PageStack(frame);
        main.push(frame, PageStack::Transition::none);
        nested->push(new QLabel(QStringLiteral("案件")), PageStack::Transition::none);
        QWidget *casePage = nested->top();

        QVariant answer;
        // The name is unregistered, so the placeholder page is pushed; the depth of nested grows
        // to 2 while main stays at 1.
        Navigator::pushNamed(casePage, QStringLiteral("caseStatistics"), QVariant(),
                             [&answer](const QVariant &result) { answer = result; });
        QCOMPARE(nested->depth(), 2);
        QCOMPARE(main.depth(), 1);
        // The value given to pop reaches the callback from pushNamed.
        Navigator::pop(nested->top(), QStringLiteral("org-9"));
        QCOMPARE(nested->depth(), 1);
        QCOMPARE(answer, QVariant(QStringLiteral("org-9")));
    }

    // A side window lies over the window's stack: a page it opens (the picture viewer) goes onto that
    // stack, the window steps aside while the page is shown and comes back when it closes.
    void pageOpenedFromASideWindow() {
        QWidget window;
        window.resize(900, 600);
        auto *stack = new PageStack(&window);
        stack->resize(window.size());
        stack->push(new QLabel(QStringLiteral("案件")), PageStack::Transition::none);
        window.show();
        auto *content = new QLabel(QStringLiteral("审核详情"));
        // QPointer is used because the side window may be deleted when it closes; it is anchored
        // to the stack's top page.
        QPointer<OverlayDialog> side = DialogHelper::showRightWindow(content, stack->top(), QStringLiteral("审核详情"));
        QTRY_VERIFY(side && side->isVisible());

        QVariant answer;
        // Pushing from the side window's content lands on the window's stack beneath it. The side
        // window is hidden while that page is shown.
        Navigator::pushNamed(content, QStringLiteral("register"), QVariant(),
                             [&answer](const QVariant &result) { answer = result; });
        QCOMPARE(stack->depth(), 2);
        QVERIFY(!side->isVisible());
        Navigator::pop(stack->top(), QStringLiteral("closed"));
        QCOMPARE(stack->depth(), 1);
        QVERIFY(side && side->isVisible());
        QCOMPARE(answer, QVariant(QStringLiteral("closed")));
        // The side window is closed explicitly before the window on the stack goes out of scope.
        side->finish();
    }

    void removingAllLeavesOnlyTheNewPage() {
        PageStack main;
        main.push(new QLabel(QStringLiteral("启动")), PageStack::Transition::none);
        main.push(new QLabel(QStringLiteral("框架")), PageStack::Transition::none);
        QPointer<QWidget> frame = main.top();
        // Both earlier pages are removed and only the login page remains.
        Navigator::pushNamedAndRemoveAll(frame, QStringLiteral("login"));
        QCOMPARE(main.depth(), 1);
        // The old page is destroyed later, not at once, so the QPointer is polled until it clears.
        QTRY_VERIFY(!frame);
        // With a single page left there is nothing to pop back to.
        QVERIFY(!main.canPop());
    }
};

QTEST_MAIN(TestRoutes)
#include "tst_routes.moc"
