#include "ui/navigation/app_router.h"
#include "ui/navigation/plain_text_page.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/login/splash_page.h"

#include <QLabel>
#include <QTest>

class TestRoutes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void everyNameOpensAPage() {
        const QStringList names = AppRouter::routeNames();
        QCOMPARE(names.size(), 14);
        for (const QString &name : names) {
            QVariant argument;
            if (name == QLatin1String("bigImagePreview")) {
                argument = QVariantMap{{QStringLiteral("urls"), QStringList{QStringLiteral("a.png")}},
                                       {QStringLiteral("initialPage"), 0}};
            } else if (name == QLatin1String("bankCardAddVerifyPhone")) {
                argument = QStringLiteral("13800138000");
            } else if (name == QLatin1String("externalMediationDetail") || name == QLatin1String("bankCardDetail")) {
                argument = QVariantMap{{QStringLiteral("id"), QStringLiteral("1")}};
            }
            const AppRouter::Route route = AppRouter::generateRoute(name, argument);
            QVERIFY2(route.page, qPrintable(name));
            auto *message = qobject_cast<PlainTextPage *>(route.page);
            QVERIFY2(!message || message->text() == QStringLiteral("No route defined for ") + name, qPrintable(name));
            delete route.page;
        }
    }

    void transitions() {
        const auto splash = AppRouter::generateRoute(QStringLiteral("splash"));
        QVERIFY(qobject_cast<SplashPage *>(splash.page));
        QCOMPARE(splash.transition, PageStack::Transition::none);
        const auto login = AppRouter::generateRoute(QStringLiteral("login"));
        QCOMPARE(login.transition, PageStack::Transition::dialog);
        delete splash.page;
        delete login.page;
    }

    void unknownNameShowsNoRoute() {
        const auto route = AppRouter::generateRoute(QStringLiteral("caseStatistics"));
        QCOMPARE(qobject_cast<PlainTextPage *>(route.page)->text(), QStringLiteral("No route defined for caseStatistics"));
        delete route.page;
    }

    void wrongArgumentIsAnErrorPage_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QVariant>("argument");
        QTest::newRow("phone as a number") << "bankCardAddVerifyPhone" << QVariant(13800138000LL);
        QTest::newRow("preview as a text") << "bigImagePreview" << QVariant(QStringLiteral("a.png"));
        QTest::newRow("preview page as a text")
            << "bigImagePreview"
            << QVariant(QVariantMap{{QStringLiteral("urls"), QStringList()}, {QStringLiteral("initialPage"), QStringLiteral("0")}});
        QTest::newRow("record missing") << "externalMediationDetail" << QVariant();
    }
    void wrongArgumentIsAnErrorPage() {
        QFETCH(QString, name);
        QFETCH(QVariant, argument);
        const auto route = AppRouter::generateRoute(name, argument);
        auto *message = qobject_cast<PlainTextPage *>(route.page);
        QVERIFY(message);
        QVERIFY(message->text().startsWith(QStringLiteral("页面参数错误")));
        delete route.page;
    }

    void previewWithoutSuffixes() {
        QVariantMap seen;
        AppRouter::registerPage(QStringLiteral("bigImagePreview"), [&seen](const QVariant &argument) {
            seen = argument.toMap();
            return new QLabel(QStringLiteral("预览"));
        });
        PageStack stack;
        stack.push(new QLabel(QStringLiteral("首页")), PageStack::Transition::none);
        QWidget *page = stack.top();
        Navigator::startBigImagePreview(page, std::nullopt);
        QCOMPARE(stack.depth(), 1);
        Navigator::startBigImagePreview(page, QStringLiteral("https://example.cn/a.png"));
        QCOMPARE(stack.depth(), 2);
        QCOMPARE(seen.value(QStringLiteral("urls")).toStringList(), QStringList{QStringLiteral("https://example.cn/a.png")});
        QCOMPARE(seen.value(QStringLiteral("initialPage")).toInt(), 0);
        QVERIFY(!seen.contains(QStringLiteral("fileSuffixes")));
        Navigator::startBigImagePage(page, {QStringLiteral("a.pdf"), QStringLiteral("b.png")}, 1,
                                     QStringList{QStringLiteral("pdf"), QStringLiteral("png")});
        QCOMPARE(seen.value(QStringLiteral("fileSuffixes")).toStringList().size(), 2);
    }

    void pushesLandOnTheNearestStackAndAnswer() {
        PageStack main;
        main.resize(800, 600);
        auto *frame = new QWidget();
        auto *nested = new PageStack(frame);
        main.push(frame, PageStack::Transition::none);
        nested->push(new QLabel(QStringLiteral("案件")), PageStack::Transition::none);
        QWidget *casePage = nested->top();

        QVariant answer;
        Navigator::pushNamed(casePage, QStringLiteral("caseStatistics"), QVariant(),
                             [&answer](const QVariant &result) { answer = result; });
        QCOMPARE(nested->depth(), 2);
        QCOMPARE(main.depth(), 1);
        Navigator::pop(nested->top(), QStringLiteral("org-9"));
        QCOMPARE(nested->depth(), 1);
        QCOMPARE(answer, QVariant(QStringLiteral("org-9")));
    }

    void removingAllLeavesOnlyTheNewPage() {
        PageStack main;
        main.push(new QLabel(QStringLiteral("启动")), PageStack::Transition::none);
        main.push(new QLabel(QStringLiteral("框架")), PageStack::Transition::none);
        QPointer<QWidget> frame = main.top();
        Navigator::pushNamedAndRemoveAll(frame, QStringLiteral("login"));
        QCOMPARE(main.depth(), 1);
        QTRY_VERIFY(!frame);
        QVERIFY(!main.canPop());
    }
};

QTEST_MAIN(TestRoutes)
#include "tst_routes.moc"
