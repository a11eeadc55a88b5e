/*
 * Tests the news pages against the development server through WindowFixture: the list page with
 * its tabs and lists, the detail page with its like button and reading counts, NewsArticleBrowser
 * with its picture queue, and the home page's news card. Pages are pushed onto the fixture
 * window's stack, and the checks read the server's recorded requests (method, path, body and
 * whether they were authorized), with clearRecords so that only what happens after a point is
 * counted. Pictures are served through faults that carry base64 bytes, a content type and delays.
 * A magenta picture planted in a temporary working folder shows whether anything is read from
 * disk. Tests that change a like set it back, so the demo data stays as it was.
 */
#include "net/service/app_version_service.h"
#include "net/service/case_service.h"
#include "net/service/information_service.h"
#include "net/service/message_service.h"
#include "net/service/system_service.h"
#include "support/demo_people.h"
#include "support/wait_for.h"
#include "support/window_fixture.h"
#include "ui/components/clickable_widget.h"
#include "ui/pages/home/home_page.h"
#include "ui/pages/news/information_list.h"
#include "ui/pages/news/news_article_browser.h"
#include "ui/pages/news/news_detail_page.h"
#include "ui/pages/news/news_item.h"
#include "ui/pages/news/news_list_page.h"
#include "view_model/home/information_model.h"
#include "view_model/home/information_picture_queue.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/root/tab_model.h"

#include <QBuffer>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextCursor>
#include <QTextDocument>

namespace {

const QString listPath = QStringLiteral("/user-service/informationI/loadInformationByPageDesc");
const QString byIdPath = QStringLiteral("/user-service/informationI/getInformationById/");
const QString readPath = QStringLiteral("/user-service/informationI/updateReadeNum/");
const QString likePath = QStringLiteral("/user-service/informationI/updateLikes/");
constexpr int answerTimeoutMs = 15000;

InformationService &service() { return InformationService::instance(); }

// The reading endpoint takes the article id followed by "/true".
QString readOf(const QString &id) { return readPath + id + QStringLiteral("/true"); }
// The like endpoint takes the like state wanted after the press, "/true" or "/false".
QString likeOf(const QString &id, bool like) {
    return likePath + id + (like ? QStringLiteral("/true") : QStringLiteral("/false"));
}

InformationInfo articleTitled(const QString &title) {
    // Searches the first 100 articles of all kinds. With no match it returns a default
    // InformationInfo whose id is empty.
    const QList<InformationInfo> page = TestAwait::waitFor(service().getInformationList(1, 100, std::nullopt));
    for (const InformationInfo &article : page) {
        if (article.title == title) {
            return article;
        }
    }
    return InformationInfo();
}

// The addresses of a body's pictures, in order.
QStringList pictureSources(const QString &html) {
    // Captures the double-quoted src of each img tag, which must be preceded by whitespace. The
    // expression is static, so it is built only once.
    static const QRegularExpression source(QStringLiteral("<img[^>]*\\ssrc=\"([^\"]+)\""));
    QStringList sources;
    for (auto match = source.globalMatch(html); match.hasNext();) {
        sources << match.next().captured(1);
    }
    return sources;
}

// A picture no article has: 40 × 40 of pure magenta.
const QColor plantedColour(0xFF, 0x00, 0xFF);

bool showsPlantedColour(const QImage &picture) {
    // Converting to RGB32 lets pixel() be compared the same way whatever format the grab had. The
    // scan stops at the first pure magenta pixel.
    const QImage pixels = picture.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if (QColor(pixels.pixel(x, y)) == plantedColour) {
                return true;
            }
        }
    }
    return false;
}

QByteArray pngOf(const QImage &picture) {
    QByteArray bytes;
    // The PNG is written into memory through a QBuffer over the returned byte array.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    picture.save(&buffer, "PNG");
    return bytes;
}

// The default dark cyan never equals the planted magenta, so only planted pictures can trip
// showsPlantedColour.
QByteArray pngOf(QSize size, const QColor &colour = Qt::darkCyan) {
    QImage picture(size, QImage::Format_RGB32);
    picture.fill(colour);
    return pngOf(picture);
}

// A body of nothing but these pictures.
QString bodyWithPictures(const QStringList &addresses) {
    QString html;
    for (const QString &address : addresses) {
        html += QStringLiteral("<p><img src=\"%1\"></p>").arg(address);
    }
    return html;
}

// What the desktop was asked to open.
class DesktopOpener : public QObject {
    Q_OBJECT
public:
    // Handlers for these four schemes make QDesktopServices hand the URLs to open() instead of
    // starting a program. The destructor unregisters them all.
    static inline const QStringList schemes{QStringLiteral("http"), QStringLiteral("https"), QStringLiteral("file"),
                                            QStringLiteral("mailto")};
    DesktopOpener() {
        for (const QString &scheme : schemes) {
            // The slot is found by its name "open", so it has to stay a declared slot.
            QDesktopServices::setUrlHandler(scheme, this, "open");
        }
    }
    ~DesktopOpener() override {
        for (const QString &scheme : schemes) {
            QDesktopServices::unsetUrlHandler(scheme);
        }
    }
    QList<QUrl> opened;

public Q_SLOTS:
    void open(const QUrl &url) { opened << url; }
};

// Goes back to the working folder it found when it goes.
struct WorkingFolder {
    // The member initializer runs before the constructor body, so saved holds the folder in use
    // before the change.
    QString saved = QDir::currentPath();
    explicit WorkingFolder(const QString &path) { QDir::setCurrent(path); }
    ~WorkingFolder() { QDir::setCurrent(saved); }
};

}  // namespace

class TestNews : public QObject {
    Q_OBJECT

    DevServerProcess &server() { return fixture_.server(); }

    template <typename Page>
    Page *push(Page *page) {
        // Without a transition the page is on top of the stack at once.
        fixture_.window().stack->push(page, PageStack::Transition::none);
        return page;
    }

    NewsListPage *openNews() { return push(new NewsListPage(service())); }

    NewsDetailPage *openDetail(const InformationInfo &article) {
        auto *detail = push(new NewsDetailPage(service()));
        detail->showArticle(article);
        return detail;
    }

    // The list's first page has arrived and its rows stand in the list.
    static bool waitForRows(InformationList *list) {
        // Needs both a model with rows and a built first item, since the model can fill in before
        // the rows are built.
        return QTest::qWaitFor([list] { return list->model()->list.size() > 0 && list->item(0); }, answerTimeoutMs);
    }

    QJsonObject lastBody(const QString &path) {
        return server().lastRequest(path).value_or(QJsonObject()).value(QStringLiteral("body")).toObject();
    }

    int countOf(const QString &method, const QString &path) {
        int count = 0;
        for (const QJsonValue &request : server().requests()) {
            const QJsonObject asked = request.toObject();
            // A bool adds as 0 or 1, so only requests whose method and path both match exactly are
            // counted.
            count += asked.value(QStringLiteral("method")).toString() == method &&
                     asked.value(QStringLiteral("path")).toString() == path;
        }
        return count;
    }

    std::optional<QJsonObject> requestTo(const QString &path) { return server().lastRequest(path); }

    // The devserver answers `path` (below the API) with these bytes; `fault` may add to the answer.
    QString servePicture(const QString &path, const QByteArray &bytes, const QByteArray &contentType = "image/png",
                         QJsonObject fault = {}) {
        // fault is taken by value, so these inserts do not touch the caller's object.
        fault.insert(QStringLiteral("rawBodyBase64"), QString::fromLatin1(bytes.toBase64()));
        fault.insert(QStringLiteral("contentType"), QString::fromLatin1(contentType));
        server().setFault(path, fault);
        return path;
    }

    // A browser of its own that fetches pictures as the reading pane does.
    static std::unique_ptr<NewsArticleBrowser> pictureBrowser() {
        // Pictures are fetched through the same service call as the reading pane, and the link
        // handler ignores every link.
        auto browser = std::make_unique<NewsArticleBrowser>(
            [](QUrl address, QObject *abortWith) { return service().articlePicture(address, abortWith); },
            [](const QUrl &) {});
        browser->resize(600, 600);
        browser->show();
        return browser;
    }

    // Waits for the like in flight to end.
    static bool likeSettled(NewsDetailPage *detail) {
        // praising() stays true while a like request is in flight.
        return QTest::qWaitFor([detail] { return !detail->model()->praising(); }, answerTimeoutMs);
    }

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() { fixture_.init(); }
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    // "推荐" asks for type null, "公告" for "1"; the first list stays as it was while the other is shown.
    void theTabsAskForTheirKind() {
        NewsListPage *page = openNews();
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));
        QJsonObject body = lastBody(listPath);
        QCOMPARE(body.value(QStringLiteral("pageNumber")).toInt(), 1);
        QCOMPARE(body.value(QStringLiteral("pageSize")).toInt(), InformationModel::pageSize);
        QJsonObject search = body.value(QStringLiteral("searchExample")).toObject();
        // The key has to be present with a null value, not just missing.
        QVERIFY(search.contains(QStringLiteral("type")) && search.value(QStringLiteral("type")).isNull());
        // The second tab's list does not exist until that tab is first shown.
        QVERIFY(!page->list(1));
        QVERIFY(waitForRows(page->list(0)));

        server().clearRecords();
        page->tabs()->setCurrentIndex(1);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));
        search = lastBody(listPath).value(QStringLiteral("searchExample")).toObject();
        QCOMPARE(search.value(QStringLiteral("type")).toString(), QStringLiteral("1"));
        QVERIFY(waitForRows(page->list(1)));
        const InformationInfo notice = page->list(1)->model()->list.first();
        QCOMPARE(notice.type, QStringLiteral("1"));
        // Showing the notices tab opens its first article in the detail pane.
        QTRY_COMPARE_WITH_TIMEOUT(page->detail()->model()->current()->id, notice.id, answerTimeoutMs);

        // Back on "推荐": its article again, from the list it kept.
        server().clearRecords();
        const InformationInfo first = page->list(0)->model()->list.first();
        page->tabs()->setCurrentIndex(0);
        // Back on the first tab, the detail shows that tab's first article at once, fetches it by
        // id, and sends no new list request.
        QCOMPARE(page->detail()->model()->current()->id, first.id);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), byIdPath + first.id));
        QCOMPARE(countOf(QStringLiteral("POST"), listPath), 0);
    }

    void openingShowsTheFirstRecommendedArticle() {
        NewsListPage *page = openNews();
        QVERIFY(waitForRows(page->list(0)));
        const InformationInfo first = page->list(0)->model()->list.first();
        // The list row uses four spaces between the summary's parts; the detail summary below uses
        // three.
        QCOMPARE(page->list(0)->item(0)->summary(), first.summaryLine(QStringLiteral("    ")));
        QVERIFY(page->list(0)->item(0)->isSelected());
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), byIdPath + first.id));
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), readOf(first.id)));
        NewsDetailPage *detail = page->detail();
        QCOMPARE(detail->model()->current()->id, first.id);
        QCOMPARE(detail->title()->text(), first.title);
        QTRY_COMPARE_WITH_TIMEOUT(detail->summary()->text(),
                                  detail->model()->current()->summaryLine(QStringLiteral("   ")), answerTimeoutMs);
        QVERIFY(detail->title()->isVisible());
    }

    void aTappedRowShowsItsArticle() {
        NewsListPage *page = openNews();
        QVERIFY(waitForRows(page->list(0)));
        const InformationInfo second = page->list(0)->model()->list.at(1);
        // The click lands at (20, 20), inside the second row.
        QTest::mouseClick(page->list(0)->item(1), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(page->detail()->model()->current()->id, second.id);
        QVERIFY(page->list(0)->item(1)->isSelected());
        QVERIFY(!page->list(0)->item(0)->isSelected());
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), readOf(second.id)));
    }

    void theListLoadsItsSecondPage() {
        NewsListPage *page = openNews();
        InformationList *list = page->list(0);
        QVERIFY(waitForRows(list));
        // The first page is full, so a second page is there to load.
        QCOMPARE(list->model()->list.size(), InformationModel::pageSize);
        server().clearRecords();
        TestAwait::waitFor(list->model()->loadMore());
        const QJsonObject body = lastBody(listPath);
        QCOMPARE(body.value(QStringLiteral("pageNumber")).toInt(), 2);
        QCOMPARE(body.value(QStringLiteral("pageSize")).toInt(), InformationModel::pageSize);
        QVERIFY(body.value(QStringLiteral("searchExample")).toObject().value(QStringLiteral("type")).isNull());
        // After page 2 the list holds all recommended demo articles, and an item at index
        // pageSize, the first of page 2, exists.
        QCOMPARE(list->model()->list.size(), DemoPeople::recommendedArticleCount);
        QCOMPARE(list->model()->currentPageNum, 2);
        QVERIFY(list->item(InformationModel::pageSize));
    }

    // A picture below the API's address goes with the token; a web address, even the API's own, without.
    void bodyPicturesCarryTheTokenOnlyBelowTheApi() {
        const InformationInfo article = articleTitled(DemoPeople::newestArticleTitle);
        QVERIFY(!article.id.isEmpty());
        auto *detail = push(new NewsDetailPage(service()));
        QSignalSpy settled(detail->browser(), &NewsArticleBrowser::pictureSettled);
        detail->showArticle(article);
        // The newest demo article has two pictures, and each must settle with its success flag
        // set.
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 2, answerTimeoutMs);
        for (const QList<QVariant> &arrival : settled) {
            QVERIFY2(arrival.at(1).toBool(), qPrintable(arrival.at(0).toUrl().toString()));
        }
        const QStringList sources = pictureSources(article.content);
        QCOMPARE(sources.size(), 2);
        const QUrl first(sources.at(0));
        const QUrl second(sources.at(1));
        QVERIFY(first.isRelative() && !second.isRelative());
        const std::optional<QJsonObject> relative = requestTo(first.path());
        // The second source is an absolute address whose path begins with "/api". Stripping that
        // prefix gives the path the server records, below the API.
        const std::optional<QJsonObject> absolute = requestTo(second.path().mid(int(qstrlen("/api"))));
        QVERIFY(relative && absolute);
        QVERIFY(relative->value(QStringLiteral("authorized")).toBool());
        QVERIFY(!absolute->value(QStringLiteral("authorized")).toBool());

        // Shown again after another body, the pictures are placed again.
        detail->browser()->showBody(QStringLiteral("<p>另一篇</p>"));
        QVERIFY(detail->browser()->shownPictures().isEmpty());
        settled.clear();
        detail->browser()->showBody(article.content);
        // The view is laid out and painted before the wait, as after every showBody here.
        detail->browser()->grab();
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 2, answerTimeoutMs);
        QCOMPARE(detail->browser()->shownPictures().size(), 2);
    }

    // Local files, the application's resources and style sheets named by a body stay unread: neither
    // shown nor placed in the document, whatever folder the application runs in.
    void nothingOfTheBodyIsReadFromThisComputer() {
        QTemporaryDir folder;
        QImage planted(40, 40, QImage::Format_RGB32);
        planted.fill(plantedColour);
        QVERIFY(planted.save(folder.filePath(QStringLiteral("planted.png"))));
        QFile css(folder.filePath(QStringLiteral("planted.css")));
        QVERIFY(css.open(QIODevice::WriteOnly));
        css.write("body { background-color: #ff00ff; }");
        css.close();
        // With the temporary folder as the working folder, a relative "planted.png" would reach
        // the planted file if it were read from disk. The old folder comes back at the end of the
        // scope.
        const WorkingFolder workingFolder(folder.path());

        // The same picture named four ways: relative, an absolute path, a file URL, and a Qt
        // resource.
        const QStringList addresses{QStringLiteral("planted.png"), folder.filePath(QStringLiteral("planted.png")),
                                    QUrl::fromLocalFile(folder.filePath(QStringLiteral("planted.png"))).toString(),
                                    QStringLiteral("qrc:/images/logo.png")};
        QString html =
            QStringLiteral("<html><head><link rel=\"stylesheet\" href=\"planted.css\"></head><body><p>正文</p>");
        for (const QString &address : addresses) {
            html += QStringLiteral("<p><img src=\"%1\"></p>").arg(address);
        }
        html += QStringLiteral("</body></html>");

        const std::unique_ptr<NewsArticleBrowser> owned = pictureBrowser();
        NewsArticleBrowser *browser = owned.get();
        QSignalSpy settled(browser, &NewsArticleBrowser::pictureSettled);
        browser->showBody(html);
        browser->grab();  // laid out and painted
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), addresses.size(), answerTimeoutMs);
        for (const QList<QVariant> &arrival : settled) {
            // Every one of the four settles as failed.
            QVERIFY2(!arrival.at(1).toBool(), qPrintable(arrival.at(0).toUrl().toString()));
        }
        for (const QString &address : addresses) {
            const QVariant resource = browser->document()->resource(QTextDocument::ImageResource, QUrl(address));
            // Each address has only a 1×1 image placed in the document.
            QVERIFY2(resource.value<QImage>().size() == QSize(1, 1), qPrintable(address));
        }
        // No magenta in the painted view, so neither the planted picture nor the planted style
        // sheet's background was used.
        QVERIFY(!showsPlantedColour(browser->grab().toImage()));
        // Addresses without a scheme were asked of the API, never of the disk.
        QVERIFY(requestTo(QStringLiteral("/planted.png")));
        QVERIFY(requestTo(folder.filePath(QStringLiteral("planted.png"))));
    }

    // A link leaves for the desktop browser when it is a web address (or lies below the API's); the
    // view itself never follows it.
    void linksOpenInTheDesktopBrowserOnly_data() {
        QTest::addColumn<QString>("link");
        QTest::addColumn<QString>("opened");  // below the base address when it begins with "/"
        QTest::newRow("web") << "https://example.com/guide.html"
                             << "https://example.com/guide.html";
        QTest::newRow("below the API") << "/static/guide.html"
                                       << "/static/guide.html";
        // A file link opens nothing and shows the "打开链接失败！" toast.
        QTest::newRow("file") << "file:///etc/passwd"
                              << "";
        // A mailto link is refused the same way, even though a handler for the scheme is
        // registered.
        QTest::newRow("mail") << "mailto:service@example.com"
                              << "";
    }
    void linksOpenInTheDesktopBrowserOnly() {
        QFETCH(QString, link);
        QFETCH(QString, opened);
        DesktopOpener desktop;
        auto *detail = push(new NewsDetailPage(service()));
        InformationInfo article;
        article.id = QStringLiteral("local");
        article.content = QStringLiteral("<p>正文 <a href=\"%1\">查看详情</a></p>").arg(link);
        detail->model()->setCurrent(article);
        NewsArticleBrowser *browser = detail->browser();
        QTRY_VERIFY(browser->isVisible());
        // The cursor is moved one character into the link text, and the click goes to the centre
        // of that cursor's rectangle, so it hits the anchor.
        QTextCursor anchor = browser->document()->find(QStringLiteral("查看详情"));
        anchor.setPosition(anchor.selectionStart() + 1);
        const QPoint where = browser->cursorRect(anchor).center();
        QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, where);

        const QList<QUrl> expected;
        if (opened.isEmpty()) {
            QCOMPARE(desktop.opened, expected);
            QVERIFY(fixture_.feedback().shown.contains(QStringLiteral("toast:打开链接失败！")));
        } else {
            // Expected addresses that begin with "/" are resolved against the development server's
            // base URL.
            const QString address =
                opened.startsWith(QLatin1Char('/')) ? fixture_.devServer().baseUrl() + opened : opened;
            QCOMPARE(desktop.opened, QList<QUrl>{QUrl(address)});
        }
        // An empty source shows the view never navigated; the article's text is still there.
        QVERIFY(browser->source().isEmpty());
        QVERIFY(browser->toPlainText().contains(QStringLiteral("正文")));
    }

    // Opening counts a reading once: the like's reload and the list's reload show the article again
    // without counting it again.
    void eachOpenedArticleIsReadOnce() {
        NewsListPage *page = openNews();
        InformationList *list = page->list(0);
        QVERIFY(waitForRows(list));
        const InformationInfo first = list->model()->list.first();
        // Both the reading and the fetch by id must have been sent before the records are cleared,
        // so the counts below cover only what follows.
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), readOf(first.id)));
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), byIdPath + first.id));
        server().clearRecords();

        NewsDetailPage *detail = page->detail();
        QTest::mouseClick(detail->likeButton(), Qt::LeftButton);
        QVERIFY(likeSettled(detail));
        // The like's reload fetches the article by id once and sends no reading.
        QCOMPARE(countOf(QStringLiteral("GET"), byIdPath + first.id), 1);
        TestAwait::waitFor(list->model()->refresh());
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), byIdPath + first.id));
        // The list's refresh fetches the article again, making two fetches, and still counts no
        // reading.
        QTRY_COMPARE_WITH_TIMEOUT(countOf(QStringLiteral("GET"), byIdPath + first.id), 2, answerTimeoutMs);

        // Another article is counted; its reading comes after any the first one might have sent.
        const InformationInfo second = list->model()->list.at(1);
        list->select(1);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), readOf(second.id)));
        // After the clear no reading for the first article was recorded, while the second article
        // is counted once.
        QCOMPARE(countOf(QStringLiteral("GET"), readOf(first.id)), 0);
        QCOMPARE(countOf(QStringLiteral("GET"), readOf(second.id)), 1);

        // Liking it again leaves the demo data as it was.
        TestAwait::waitFor(service().praiseInformation(first.id, first.isLike));
    }

    void aLikeChangesTheCountByOne() {
        const InformationInfo article = articleTitled(DemoPeople::newestArticleTitle);
        NewsDetailPage *detail = openDetail(article);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), byIdPath + article.id));
        QTRY_VERIFY_WITH_TIMEOUT(detail->model()->current()->readeNum > 0, answerTimeoutMs);
        // The first pass flips the like, the second flips it back, so the article ends as it
        // began.
        for (const bool like : {!article.isLike, article.isLike}) {
            const InformationInfo before = *detail->model()->current();
            QCOMPARE(detail->likeShownAsLiked(), before.isLike);
            QTest::mouseClick(detail->likeButton(), Qt::LeftButton);
            // While the like runs, the button is hidden.
            QVERIFY(!detail->likeButton()->isVisible());  // the spinner in its place
            QVERIFY(server().waitForRequest(QStringLiteral("GET"), likeOf(article.id, like)));
            QVERIFY(likeSettled(detail));
            const InformationInfo after = *detail->model()->current();
            QCOMPARE(after.isLike, like);
            // A like adds one to the count and taking it back removes one.
            QCOMPARE(after.likes, before.likes + (like ? 1 : -1));
            QCOMPARE(detail->likeShownAsLiked(), like);
            QVERIFY(detail->likeButton()->isVisible());
            QCOMPARE(detail->summary()->text(), after.summaryLine(QStringLiteral("   ")));
        }
    }

    void aSecondPressWhileALikeRunsDoesNothing() {
        const InformationInfo article = articleTitled(DemoPeople::newestArticleTitle);
        NewsDetailPage *detail = openDetail(article);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), byIdPath + article.id));
        const bool like = !detail->model()->current()->isLike;
        // The 400 ms delay keeps the first like running, so the direct praise() call returns false
        // and the server sees only one request.
        server().setFault(likeOf(article.id, like), {{QStringLiteral("delayMs"), 400}});
        QTest::mouseClick(detail->likeButton(), Qt::LeftButton);
        QVERIFY(!TestAwait::waitFor(detail->model()->praise()));
        QVERIFY(likeSettled(detail));
        QCOMPARE(countOf(QStringLiteral("GET"), likeOf(article.id, like)), 1);
        // Sets the like back, since the first press went through.
        TestAwait::waitFor(service().praiseInformation(article.id, !like));
    }

    void aFailedLikeShowsTheToastAndKeepsTheArticle() {
        const InformationInfo article = articleTitled(DemoPeople::newestArticleTitle);
        NewsDetailPage *detail = openDetail(article);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), byIdPath + article.id));
        QTRY_VERIFY_WITH_TIMEOUT(detail->model()->current()->readeNum > 0, answerTimeoutMs);
        const InformationInfo before = *detail->model()->current();
        // The failure is a code of 500 with a message inside the answer. The message appears as an
        // error toast, and the article, its like state and the title stay as they were.
        server().setFault(
            likeOf(article.id, !before.isLike),
            {{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("点赞失败，请稍后再试")}});
        QTest::mouseClick(detail->likeButton(), Qt::LeftButton);
        QVERIFY(likeSettled(detail));
        QVERIFY(fixture_.feedback().shown.contains(QStringLiteral("error:点赞失败，请稍后再试")));
        QCOMPARE(detail->model()->current()->id, article.id);
        QCOMPARE(detail->model()->current()->isLike, before.isLike);
        QCOMPARE(detail->likeShownAsLiked(), before.isLike);
        QVERIFY(detail->title()->isVisible());
        QCOMPARE(detail->title()->text(), article.title);
        QVERIFY(detail->likeButton()->isVisible());
    }


    // An SVG is never drawn, so neither are the files it names.
    void svgPicturesAreNotShown() {
        QTemporaryDir folder;
        QImage planted(40, 40, QImage::Format_RGB32);
        planted.fill(plantedColour);
        QVERIFY(planted.save(folder.filePath(QStringLiteral("planted.png"))));
        const WorkingFolder workingFolder(folder.path());
        const QByteArray svg =
            QStringLiteral("<svg xmlns=\"http://www.w3.org/2000/svg\" xmlns:xlink=\"http://www.w3.org/1999/xlink\""
                           " width=\"200\" height=\"200\"><rect width=\"200\" height=\"200\" fill=\"#00ff00\"/>"
                           "<image width=\"100\" height=\"100\" xlink:href=\"%1\"/>"
                           "<image x=\"100\" width=\"100\" height=\"100\" xlink:href=\"planted.png\"/></svg>")
                .arg(folder.filePath(QStringLiteral("planted.png")))
                .toUtf8();
        // decodePicture yields a null image for this SVG, which names the planted file by its
        // absolute path and by a relative one.
        QVERIFY(NewsArticleBrowser::decodePicture(svg).isNull());

        const QString address = servePicture(QStringLiteral("/file-service/news-test/drawing.svg"), svg, "image/svg+xml");
        const std::unique_ptr<NewsArticleBrowser> browser = pictureBrowser();
        QSignalSpy settled(browser.get(), &NewsArticleBrowser::pictureSettled);
        browser->showBody(bodyWithPictures({address}));
        browser->grab();
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, answerTimeoutMs);
        QVERIFY(requestTo(address));
        // Served as image/svg+xml, it is requested but settles as failed, is not shown, and draws
        // no magenta.
        QCOMPARE(settled.first().at(1).toBool(), false);
        QVERIFY(!browser->isPictureShown(QUrl(address)));
        QVERIFY(!showsPlantedColour(browser->grab().toImage()));
    }

    // Pictures are kept within their limits: bytes, pixels, and the width they are kept at.
    void picturesAreKeptWithinTheirLimits_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QSize>("kept");  // invalid: not shown
        const QByteArray small = pngOf(QSize(10, 10));
        QTest::newRow("within the limits") << pngOf(QSize(300, 200)) << QSize(300, 200);
        // A picture twice maxKeptWidth wide and 40 high is kept at maxKeptWidth by 20, so the
        // height scales with the width.
        QTest::newRow("too wide: kept at the widest")
            << pngOf(QSize(2 * NewsArticleBrowser::maxKeptWidth, 40)) << QSize(NewsArticleBrowser::maxKeptWidth, 20);
        // A one-bit 5001 × 5001 picture keeps the PNG small while its pixel count exceeds
        // maxPicturePixels, as the check below confirms.
        QImage huge(5001, 5001, QImage::Format_Mono);
        huge.fill(0);
        QVERIFY(qint64(huge.width()) * huge.height() > NewsArticleBrowser::maxPicturePixels);
        QTest::newRow("too many pixels") << pngOf(huge) << QSize();
        // A small picture followed by more bytes than a picture may have: readers stop at its end.
        QTest::newRow("too many bytes") << small + QByteArray(InformationService::maxArticlePictureBytes, '\0')
                                        << QSize();
        // Exactly maxArticlePictureBytes in total is still accepted, so the byte limit is
        // inclusive.
        QTest::newRow("the bytes' limit itself")
            << small + QByteArray(InformationService::maxArticlePictureBytes - small.size(), '\0') << QSize(10, 10);
    }
    void picturesAreKeptWithinTheirLimits() {
        QFETCH(QByteArray, bytes);
        QFETCH(QSize, kept);
        const QString address = servePicture(
            QStringLiteral("/file-service/news-test/%1.png").arg(QString::fromLatin1(QByteArray(QTest::currentDataTag()).toHex())),
            bytes);
        const std::unique_ptr<NewsArticleBrowser> browser = pictureBrowser();
        QSignalSpy settled(browser.get(), &NewsArticleBrowser::pictureSettled);
        browser->showBody(bodyWithPictures({address}));
        browser->grab();
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), 1, answerTimeoutMs);
        QCOMPARE(settled.first().at(1).toBool(), kept.isValid());
        // A picture that is not kept has a size of 0 × 0.
        QCOMPARE(browser->keptPicture(QUrl(address)).size(), kept.isValid() ? kept : QSize(0, 0));
    }

    // The pictures of an article left behind stop loading: the next article's load at once, and none
    // of the first's ever enters its document.
    void anotherArticleTakesThePictureSlotsAtOnce() {
        QStringList first;
        // defaultMaxRunning + 1 magenta pictures, each delayed four times the timeout so that none
        // finishes during the test. One more than the limit makes one of them wait.
        for (int each = 0; each <= InformationPictureQueue::defaultMaxRunning; ++each) {
            first << servePicture(QStringLiteral("/file-service/news-test/first-%1.png").arg(each),
                                  pngOf(QSize(40, 40), plantedColour), "image/png",
                                  {{QStringLiteral("delayMs"), 4 * answerTimeoutMs}});
        }
        const QStringList second{servePicture(QStringLiteral("/file-service/news-test/second-0.png"), pngOf(QSize(40, 40))),
                                 servePicture(QStringLiteral("/file-service/news-test/second-1.png"), pngOf(QSize(50, 50)))};
        const std::unique_ptr<NewsArticleBrowser> browser = pictureBrowser();
        InformationPictureQueue *queue = browser->pictureQueue();
        browser->showBody(bodyWithPictures(first));
        browser->grab();
        // After the first body, the queue runs as many as it may and holds one back.
        QCOMPARE(queue->running(), InformationPictureQueue::defaultMaxRunning);
        QCOMPARE(queue->waiting(), 1);
        // Each running picture has reached the server before the body changes.
        for (const QString &address : first.mid(0, InformationPictureQueue::defaultMaxRunning)) {
            QVERIFY(server().waitForRequest(QStringLiteral("GET"), address));
        }

        QSignalSpy settled(browser.get(), &NewsArticleBrowser::pictureSettled);
        // The second body's pictures have to load within the timeout, which they can only do if
        // the first body's slots were freed.
        browser->showBody(bodyWithPictures(second));
        browser->grab();
        QTRY_COMPARE_WITH_TIMEOUT(settled.size(), second.size(), answerTimeoutMs);
        for (const QList<QVariant> &arrival : settled) {
            QVERIFY2(arrival.at(1).toBool(), qPrintable(arrival.at(0).toUrl().toString()));
            QVERIFY(second.contains(arrival.at(0).toUrl().toString()));
        }
        // Afterwards nothing runs, the waiting picture was never requested, only the second body's
        // pictures are shown, and no magenta was drawn.
        QCOMPARE(queue->running(), 0);
        QCOMPARE(countOf(QStringLiteral("GET"), first.last()), 0);
        QCOMPARE(browser->shownPictures().size(), second.size());
        QVERIFY(!showsPlantedColour(browser->grab().toImage()));
    }

    // Going to "公告" and back shows the recommended article again without counting it again.
    void aTabRoundTripCountsNoReading() {
        NewsListPage *page = openNews();
        QVERIFY(waitForRows(page->list(0)));
        const InformationInfo first = page->list(0)->model()->list.first();
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), readOf(first.id)));
        page->tabs()->setCurrentIndex(1);
        QVERIFY(waitForRows(page->list(1)));
        const InformationInfo notice = page->list(1)->model()->list.first();
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), readOf(notice.id)));
        server().clearRecords();

        page->tabs()->setCurrentIndex(0);
        // Returning to the first tab shows its article by a fetch by id, and the counts below show
        // that no reading was sent.
        QCOMPARE(page->detail()->model()->current()->id, first.id);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), byIdPath + first.id));
        page->tabs()->setCurrentIndex(1);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), byIdPath + notice.id));
        // A new article is still counted; its reading comes after any the others might have sent.
        const InformationInfo secondNotice = page->list(1)->model()->list.at(1);
        // Selecting a notice not yet opened does send a reading.
        page->list(1)->select(1);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), readOf(secondNotice.id)));
        QCOMPARE(countOf(QStringLiteral("GET"), readOf(first.id)), 0);
        QCOMPARE(countOf(QStringLiteral("GET"), readOf(notice.id)), 0);
    }

    // The route's argument opens the page on that article; the list, once loaded, marks it instead of
    // showing its first one.
    void theRouteOpensOnTheArticleItIsGiven() {
        const QList<InformationInfo> articles =
            TestAwait::waitFor(service().getInformationList(1, InformationModel::pageSize, std::nullopt));
        const InformationInfo third = articles.at(2);
        const QVariant argument = QVariant::fromValue(third);
        // The argument holds an InformationInfo, which fromArgument uses to build a page already
        // showing that article.
        QVERIFY(NewsListPage::acceptsArgument(argument));
        NewsListPage *news = push(NewsListPage::fromArgument(argument, service()));
        QCOMPARE(news->detail()->model()->current()->id, third.id);
        QVERIFY(server().waitForRequest(QStringLiteral("GET"), readOf(third.id)));
        QVERIFY(waitForRows(news->list(0)));
        // Once the list loads, row 2 is marked and the detail still shows the third article
        // instead of the list's first.
        QCOMPARE(news->list(0)->selectedRow(), std::optional(2));
        QCOMPARE(news->detail()->model()->current()->id, third.id);
    }

    // The home page loads the first ten articles without showing them; its one "热门资讯" entry, all
    // of it, opens the news page.
    void theHomeCardOpensTheNewsPage() {
        // An empty organization list, so the page has no selected organization.
        auto companies = std::make_shared<CompanySelectModel>([]() -> QCoro::Task<QList<Company>> { co_return {}; });
        TabModel tabModel;
        auto *home = push(
            new HomePage(companies, &tabModel,
                         HomeModel::Services{MessageService::instance(), CaseService::instance(),
                                             SystemService::instance(), AppVersionService::instance(), service()}));
        const QPointer<QWidget> card = home->newsCard();
        // The spy is set up before the load, so the model's change notice is caught.
        QSignalSpy notified(home->model(), &BaseModel::changed);
        QVERIFY(server().waitForRequest(QStringLiteral("POST"), listPath));
        const QJsonObject body = lastBody(listPath);
        QCOMPARE(body.value(QStringLiteral("pageNumber")).toInt(), 1);
        QCOMPARE(body.value(QStringLiteral("pageSize")).toInt(), HomeModel::informationPageSize);
        QVERIFY(body.value(QStringLiteral("searchExample")).toObject().value(QStringLiteral("type")).isNull());
        QTRY_COMPARE_WITH_TIMEOUT(home->model()->information().size(), HomeModel::informationPageSize,
                                  answerTimeoutMs);
        QVERIFY(!notified.isEmpty());
        // Deferred deletes are run so that a card rebuilt and released with deleteLater would be
        // gone; the QPointer would then be null.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(card);
        QCOMPARE(home->newsCard(), card.data());  // the same card, never built again
        QTRY_VERIFY(card->isVisible());

        QStringList texts;
        int pictures = 0;
        // The card has only the two texts and one picture label; labels without text are not
        // counted as texts.
        for (const QLabel *label : card->findChildren<QLabel *>()) {
            if (!label->text().isEmpty()) {
                texts << label->text();
            }
            pictures += !label->pixmap().isNull();
        }
        QCOMPARE(texts, QStringList({QStringLiteral("热门资讯"), QStringLiteral("更多")}));
        QCOMPARE(pictures, 1);  // the arrow

        PageStack *stack = fixture_.window().stack;
        auto *entry = card->findChild<ClickableWidget *>(QStringLiteral("newsEntry"));
        // The entry covers the whole card, so a click at (2, 2) near its corner still opens the
        // news page.
        QVERIFY(entry && entry->geometry() == card->rect());
        QTest::mouseClick(entry, Qt::LeftButton, {}, QPoint(2, 2));
        QTRY_VERIFY(qobject_cast<NewsListPage *>(stack->top()));
        auto *news = qobject_cast<NewsListPage *>(stack->top());
        QVERIFY(waitForRows(news->list(0)));
        // Opened without an argument, the news page shows its list's first article.
        QCOMPARE(news->detail()->model()->current()->id, news->list(0)->model()->list.first().id);
    }

private:
    WindowFixture fixture_;
};

QTEST_MAIN(TestNews)
#include "tst_news.moc"
