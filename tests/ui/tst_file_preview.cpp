/*
 * Tests file previews against a development server started by DevServerFixture, whose document
 * converter is a shell command set up in serverArguments. Tests upload files through FileService
 * and point a FilePreview at the returned ids. They then wait for it to leave the loading state
 * and check which view it chose and which server path it fetched. PdfPreview tests drive zoom,
 * scrolling and page caching on PDFs built in memory with QPdfWriter. BigImagePage tests cover
 * moving between files, and WrapLayout and KFilePicker are checked by plain computation. Every
 * test starts signed in with an empty file cache.
 */
#include "net/api/file_client.h"
#include "net/service/file_service.h"
#include "support/dev_server_fixture.h"
#include "support/test_files.h"
#include "support/test_pictures.h"
#include "support/wait_for.h"
#include "ui/components/clickable_widget.h"
#include "ui/components/file/file_preview.h"
#include "ui/components/file/k_file_picker.h"
#include "ui/components/file/my_image_view.h"
#include "ui/components/file/pdf_page_renderer.h"
#include "ui/components/file/pdf_preview.h"
#include "ui/components/wrap_layout.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/file/big_image_page.h"
#include "util/file_util.h"

#include <QApplication>
#include <QBuffer>
#include <QImage>
#include <QJsonObject>
#include <QLabel>
#include <QPainter>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QWheelEvent>

#include <memory>

namespace {

// Upper bound for waits on network loading and on page rendering.
constexpr int loadTimeoutMs = 15000;
// Pages in the PDF that the converter command copies into place; converted previews are checked
// against this count.
constexpr int convertedPages = 2;

// Builds a PDF in memory with the given number of pages, each outlining the same rectangle; the
// writer opens on a first page, so newPage is called only before later ones.
QByteArray pdfBytes(int pages) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    QPainter painter(&writer);
    for (int page = 0; page < pages; ++page) {
        if (page > 0) {
            writer.newPage();
        }
        painter.drawRect(QRect(100, 100, 2000, 1000));
    }
    // Ending the painter finishes the document into bytes before they are returned.
    painter.end();
    return bytes;
}

// One page whose right half is black.
QByteArray halfBlackPdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    // Zero margins make the painter's viewport cover the whole page.
    writer.setPageMargins(QMarginsF());
    QPainter painter(&writer);
    const QRect page = painter.viewport();
    // Fills from the horizontal centre to the right edge; for a viewport 1000 wide, QRect::center
    // gives x 499, so the fill starts at 499 and is 501 wide.
    painter.fillRect(QRect(page.center().x(), 0, page.width() - page.center().x(), page.height()), Qt::black);
    painter.end();
    return bytes;
}

// Sends a synthetic wheel event at the widget's centre with a vertical angle delta of angle; 120
// is one standard notch, so 60 is half a notch.
void sendWheel(QWidget *target, int angle, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent wheel(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &wheel);
}

}  // namespace

class TestFilePreview : public QObject {
    Q_OBJECT

public:
    // serverArguments runs during member initialisation; it can write into converterDir_ only
    // because that member is declared, and therefore constructed, before fixture_.
    TestFilePreview() : fixture_(serverArguments()) {}

private:
    // The stand-in converter answers every document with a PDF of two pages.
    QStringList serverArguments() {
        // The script ignores its input and copies the prepared PDF to document.pdf in its second
        // argument, the output directory.
        const QString pdf = writeTestFile(converterDir_, QStringLiteral("converted.pdf"), pdfBytes(convertedPages));
        const QString script = writeTestFile(converterDir_, QStringLiteral("convert.sh"),
                                             QStringLiteral("#!/bin/sh\ncp \"%1\" \"$2/document.pdf\"\n").arg(pdf).toUtf8());
        // The command passes {input} and {outdir} as the script's first and second arguments.
        return {QStringLiteral("--converter"), QStringLiteral("/bin/sh \"%1\" {input} {outdir}").arg(script)};
    }

    // Writes the file into files_, uploads it and waits; returns the id, or an empty string when
    // the upload answered none, which callers check.
    QString store(const QString &name, const QByteArray &content) {
        return TestAwait::waitFor(FileService::instance().upload(writeTestFile(files_, name, content)))
            .fileId.value_or(QString());
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(files_.isValid());
        QVERIFY(fixture_.initTestCase());
    }

    void init() {
        fixture_.init();
        // An empty cache makes every preview fetch from the server, so the request checks always
        // see a GET.
        QVERIFY(FileUtil::clearCache());
        fixture_.signIn();
    }

    void cleanup() { QVERIFY(fixture_.cleanup()); }

    // Columns: stored name (empty for no id, "<unknown>" for an id the server lacks), content,
    // extension given to the preview (empty for none), expected Shown state, and expected GET path
    // prefix, empty when no request is expected.
    void previewShowsEachKind_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<FilePreview::Shown>("shown");
        QTest::addColumn<QString>("requested");
        const QString preview = QStringLiteral("/file-service/file/preview/");
        const QString converted = QStringLiteral("/file-service/fileConverter/word2PdfPreview/");
        QTest::newRow("no id") << QString() << QByteArray() << QStringLiteral("pdf") << FilePreview::Shown::missing
                               << QString();
        QTest::newRow("a PDF") << QStringLiteral("协议.pdf") << pdfBytes(3) << QStringLiteral("pdf")
                               << FilePreview::Shown::pdf << preview;
        // .docx and .doc files go through the converter path and show its two-page PDF.
        QTest::newRow("a Word document, converted by the server")
            << QStringLiteral("告知书.docx") << QByteArray("PK word bytes") << QStringLiteral("docx")
            << FilePreview::Shown::pdf << converted;
        QTest::newRow("an old Word document") << QStringLiteral("告知书.doc") << QByteArray("word bytes")
                                              << QStringLiteral("doc") << FilePreview::Shown::pdf << converted;
        QTest::newRow("a text file") << QStringLiteral("记录.txt") << QStringLiteral("调解记录：同意分期").toUtf8()
                                     << QStringLiteral("txt") << FilePreview::Shown::text << preview;
        // PNG bytes under a .pdf name make the PDF load fail.
        QTest::newRow("bytes that are not a PDF") << QStringLiteral("坏.pdf") << pngBytes(QSize(8, 8))
                                                  << QStringLiteral("pdf") << FilePreview::Shown::failed << preview;
        QTest::newRow("an unknown PDF id") << QStringLiteral("<unknown>") << QByteArray() << QStringLiteral("pdf")
                                           << FilePreview::Shown::failed << preview;
        QTest::newRow("an unknown text id") << QStringLiteral("<unknown>") << QByteArray() << QStringLiteral("txt")
                                            << FilePreview::Shown::failed << preview;
        QTest::newRow("a picture") << QStringLiteral("回单.png") << pngBytes(QSize(30, 20)) << QStringLiteral("png")
                                   << FilePreview::Shown::picture << preview;
        // With no extension the file is treated as a picture.
        QTest::newRow("no extension: a picture") << QStringLiteral("回单") << pngBytes(QSize(30, 20)) << QString()
                                                 << FilePreview::Shown::picture << preview;
    }

    void previewShowsEachKind() {
        QFETCH(QString, name);
        QFETCH(QByteArray, content);
        QFETCH(QString, extension);
        QFETCH(FilePreview::Shown, shown);
        QFETCH(QString, requested);
        std::optional<QString> id;
        // The sentinel name becomes an id the server does not have; an empty name leaves id unset.
        if (name == QStringLiteral("<unknown>")) {
            id = QStringLiteral("no-such-file");
        } else if (!name.isEmpty()) {
            id = store(name, content);
            QVERIFY(!id->isEmpty());
        }
        // Records are cleared after the upload, so only the preview's own request is looked for.
        fixture_.server().clearRecords();
        FilePreview preview;
        preview.resize(400, 300);
        preview.show();
        preview.setFile(id, extension.isEmpty() ? std::nullopt : std::optional<QString>(extension));
        // Waits for any state other than loading, then compares the exact state.
        QTRY_COMPARE_WITH_TIMEOUT(preview.shown() != FilePreview::Shown::loading, true, loadTimeoutMs);
        QCOMPARE(preview.shown(), shown);
        if (!requested.isEmpty()) {
            // The expected request is the path prefix followed by the file id.
            QVERIFY(fixture_.server().waitForRequest(QStringLiteral("GET"), requested + *id));
        }
        switch (shown) {
        case FilePreview::Shown::missing:
            QVERIFY(preview.findChild<QLabel *>() && !preview.findChildren<QLabel *>().isEmpty());
            QVERIFY(visibleText(preview).contains(QStringLiteral("文件不存在")));
            break;
        case FilePreview::Shown::failed:
            QVERIFY(visibleText(preview).contains(QStringLiteral("加载失败")));
            break;
        case FilePreview::Shown::pdf:
            // The page count shows which PDF was displayed: "fileConverter" contains "Converter",
            // so converted rows expect the converter's two pages, direct ones the uploaded three.
            QCOMPARE(preview.pdfView()->pageCount(), requested.contains(QStringLiteral("Converter")) ? convertedPages : 3);
            QVERIFY(preview.pdfView()->isVisible());
            break;
        case FilePreview::Shown::text:
            QCOMPARE(preview.textView()->toPlainText(), QString::fromUtf8(content));
            QVERIFY(preview.textView()->isReadOnly());
            break;
        case FilePreview::Shown::picture:
            // The picture view decodes asynchronously, so the test waits for its shown state
            // before checking the decoded 30x20 size.
            QTRY_COMPARE(preview.pictureView()->state(), MyImageView::State::shown);
            QCOMPARE(preview.pictureView()->picture().size(), QSize(30, 20));
            break;
        case FilePreview::Shown::loading:
            QFAIL("still loading");
        }
    }

    // A file chosen while the previous one still loads never shows the previous one's answer.
    void previewIgnoresTheAnswerForAnEarlierFile() {
        const QString pdf = store(QStringLiteral("慢.pdf"), pdfBytes(1));
        // Delays the next response to this path, once, by 800 ms.
        fixture_.server().setFault(QStringLiteral("/file-service/file/preview/") + pdf,
                                   QJsonObject{{QStringLiteral("delayMs"), 800}}, 1);
        FilePreview preview;
        preview.setFile(pdf, QStringLiteral("pdf"));
        // setFile enters the loading state synchronously.
        QCOMPARE(preview.shown(), FilePreview::Shown::loading);
        // Clearing the file shows missing at once, while the delayed request is still outstanding.
        preview.setFile(std::nullopt, std::nullopt);
        QCOMPARE(preview.shown(), FilePreview::Shown::missing);
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("GET"), QStringLiteral("/file-service/file/preview/") + pdf));
        // Once no requests remain in flight the delayed answer has been handled, and the preview
        // must still show missing.
        QTRY_COMPARE_WITH_TIMEOUT(FileClient::instance().requestsInFlight(), 0, loadTimeoutMs);
        QCOMPARE(preview.shown(), FilePreview::Shown::missing);
    }

    // A document answered with a failing envelope and HTTP 200 fails with the server's reason.
    void previewShowsTheReasonOfAFailingEnvelope_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("extension");
        QTest::addColumn<QString>("path");
        const QString preview = QStringLiteral("/file-service/file/preview/");
        QTest::newRow("a PDF") << QStringLiteral("协议.pdf") << QStringLiteral("pdf") << preview;
        QTest::newRow("a text file") << QStringLiteral("记录.txt") << QStringLiteral("txt") << preview;
        QTest::newRow("a converted Word document") << QStringLiteral("告知书.docx") << QStringLiteral("docx")
                                                   << QStringLiteral("/file-service/fileConverter/word2PdfPreview/");
    }

    void previewShowsTheReasonOfAFailingEnvelope() {
        QFETCH(QString, name);
        QFETCH(QString, extension);
        QFETCH(QString, path);
        const QString id = store(name, pdfBytes(1));
        const QString reason = QStringLiteral("文件正在审核，暂不可预览");
        // Once, the response to this path is an envelope with code 500 and the reason as msg.
        fixture_.server().setFault(path + id,
                                   QJsonObject{{QStringLiteral("code"), 500}, {QStringLiteral("msg"), reason}}, 1);
        FilePreview preview;
        preview.resize(400, 300);
        preview.show();
        preview.setFile(id, extension);
        QTRY_COMPARE_WITH_TIMEOUT(preview.shown() != FilePreview::Shown::loading, true, loadTimeoutMs);
        QCOMPARE(preview.shown(), FilePreview::Shown::failed);
        // The server's msg becomes failureReason, and the visible labels show both the generic
        // failure text and the reason.
        QCOMPARE(preview.failureReason(), reason);
        const QString shownText = visibleText(preview);
        QVERIFY2(shownText.contains(QStringLiteral("加载失败")) && shownText.contains(reason), qPrintable(shownText));
    }

    void pdfViewFitsTheWidthAndZoomsWithControlWheel() {
        PdfPreview view;
        // load answers false for bytes that are not a PDF and true for a real one.
        QVERIFY(!view.load(QByteArray("not a pdf")));
        QVERIFY(view.load(pdfBytes(2)));
        QCOMPARE(view.pageCount(), 2);
        view.resize(500, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // A freshly loaded view fits the page width.
        QVERIFY(view.fitsWidth());
        // Continuous pages, each as wide as the view less its margins.
        const QRect first = view.pageRect(0);
        QCOMPARE(first.width(), view.viewport()->width() - 2 * PdfPreview::pageSpacing);
        // QRect::bottom is top + height - 1, hence the + 1 before the spacing to the next page.
        QCOMPARE(view.pageRect(1).top(), first.bottom() + 1 + PdfPreview::pageSpacing);
        QTRY_VERIFY(!view.pageImage(0).isNull());
        // The rendered image, measured in device-independent pixels, matches the page rectangle,
        // so it is drawn at the screen's ratio.
        QCOMPARE(view.pageImage(0).deviceIndependentSize().toSize(), first.size());

        const qreal fitted = view.zoomFactor();
        sendWheel(view.viewport(), -120);  // a plain wheel scrolls
        QVERIFY(view.fitsWidth());
        // One Ctrl notch multiplies the zoom by 1.15 and leaves fit-width mode; a fitted 0.8
        // becomes 0.92.
        sendWheel(view.viewport(), 120, Qt::ControlModifier);
        QVERIFY(!view.fitsWidth());
        const qreal zoomedIn = view.zoomFactor();
        QVERIFY(qAbs(zoomedIn - fitted * 1.15) < 1e-6);
        QVERIFY(view.pageRect(0).width() > first.width());
        // Two notches out, sent as one delta of -240, lower the zoom.
        sendWheel(view.viewport(), -240, Qt::ControlModifier);
        QVERIFY(view.zoomFactor() < zoomedIn);
        // Forty more notches out clamp the zoom at minimumZoom.
        for (int i = 0; i < 40; ++i) {
            sendWheel(view.viewport(), -120, Qt::ControlModifier);
        }
        QCOMPARE(view.zoomFactor(), PdfPreview::minimumZoom);
        // Ctrl+0 restores fit width, and the first page's rectangle is exactly what it was at the
        // start.
        QTest::keyClick(&view, Qt::Key_0, Qt::ControlModifier);
        QVERIFY(view.fitsWidth());
        QCOMPARE(view.pageRect(0), first);
    }

    // Scrolling through a long document keeps the pictures of the pages in view and one either side.
    void pdfViewKeepsOnlyThePagesNearTheView() {
        PdfPreview view;
        QVERIFY(view.load(pdfBytes(30)));
        view.resize(500, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        QScrollBar *bar = view.verticalScrollBar();
        // Thirty pages give a scroll range of more than twenty viewport heights, far more than the
        // cache may hold.
        QVERIFY(bar->maximum() > 20 * view.viewport()->height());
        int largestCache = 0;
        // Steps half a viewport at a time to the end, waiting after each step for rendering to
        // stop.
        for (int position = 0; position <= bar->maximum(); position += view.viewport()->height() / 2) {
            bar->setValue(position);
            QTRY_VERIFY_WITH_TIMEOUT(!view.isRendering(), loadTimeoutMs);
            const QList<int> visible = view.visiblePages();
            const QList<int> cached = view.cachedPages();
            for (const int page : visible) {
                QVERIFY2(!view.pageImage(page).isNull(), qPrintable(QString::number(page)));
            }
            // The cache is no larger than the visible pages plus two, and reaches at most one page
            // beyond either end of them.
            QVERIFY(cached.size() <= visible.size() + 2);
            QVERIFY(cached.first() >= visible.first() - 1 && cached.last() <= visible.last() + 1);
            largestCache = qMax(largestCache, int(cached.size()));
        }
        QVERIFY(largestCache >= 2);  // the neighbours were kept on the way
    }

    // At the largest zoom a page is drawn only around the view, and that part lands where the whole
    // page would put it: the black right half of the page begins at the page's middle.
    void pdfViewDrawsALargePageOnlyAroundTheView() {
        PdfPreview view;
        QVERIFY(view.load(halfBlackPdf()));
        view.resize(500, 400);
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
        // A factor far beyond the maximum is clamped to maximumZoom.
        view.zoomBy(PdfPreview::maximumZoom * 10);
        QCOMPARE(view.zoomFactor(), PdfPreview::maximumZoom);
        const QRect page = view.pageRect(0);
        // Scrolls so that the page's centre sits at the viewport's centre.
        view.horizontalScrollBar()->setValue(page.center().x() - view.viewport()->width() / 2);
        view.verticalScrollBar()->setValue(page.center().y() - view.viewport()->height() / 2);
        QTRY_VERIFY_WITH_TIMEOUT(!view.isRendering() && !view.pageImage(0).isNull(), loadTimeoutMs);

        const qreal ratio = view.devicePixelRatioF();
        // Viewport area in device pixels; the partial rendering may be at most four times that and
        // must be smaller than the full page in both directions.
        const qint64 viewPixels = qint64(view.viewport()->width() * ratio) * qint64(view.viewport()->height() * ratio);
        const QImage picture = view.pageImage(0);
        QVERIFY2(qint64(picture.width()) * picture.height() <= 4 * viewPixels,
                 qPrintable(QStringLiteral("%1x%2").arg(picture.width()).arg(picture.height())));
        QVERIFY(picture.width() < page.width() * ratio && picture.height() < page.height() * ratio);

        const QImage shown = view.viewport()->grab().toImage();
        // The page's centre x in viewport coordinates; the pixels 6 px either side must be white
        // and black, which shows the partial image is placed at the right offset.
        const int middle = page.center().x() - view.horizontalScrollBar()->value();
        const int y = shown.height() / 2;
        QCOMPARE(QColor(shown.pixel(middle - 6, y)), QColor(Qt::white));
        QCOMPARE(QColor(shown.pixel(middle + 6, y)), QColor(Qt::black));
    }

    // A view closed while its pages are drawn never hears of them.
    void pdfViewClosedWhileDrawing() {
        auto view = std::make_unique<PdfPreview>();
        QVERIFY(view->load(pdfBytes(5)));
        view->resize(500, 400);
        view->show();
        // Maximum zoom starts rendering at once, so the view is destroyed while workers still
        // draw.
        view->zoomBy(PdfPreview::maximumZoom * 10);
        QVERIFY(view->isRendering());
        view.reset();
        // Drains the render workers and delivers any late results, which must reach no view.
        PdfPageRenderer::workers()->waitForDone();
        QCoreApplication::processEvents();
    }

    void viewerIsEmptyWithoutAFileToShow_data() {
        // Each row leaves no valid position: an empty list, or an initial page below 0 or at or
        // beyond the list's size.
        QTest::addColumn<QStringList>("urls");
        QTest::addColumn<int>("initialPage");
        QTest::newRow("no files") << QStringList() << 0;
        QTest::newRow("a position past the files") << QStringList{QStringLiteral("a"), QStringLiteral("b")} << 3;
        QTest::newRow("a position just past the files") << QStringList{QStringLiteral("a")} << 1;
        QTest::newRow("a negative position") << QStringList{QStringLiteral("a")} << -1;
    }

    void viewerIsEmptyWithoutAFileToShow() {
        QFETCH(QStringList, urls);
        QFETCH(int, initialPage);
        BigImagePage page(urls, initialPage, {});
        // Such a viewer has index -1 and builds no FilePreview.
        QCOMPARE(page.currentIndex(), -1);
        QVERIFY(!page.currentPreview());
        QVERIFY(page.findChildren<FilePreview *>().isEmpty());
    }

    void viewerShowsOneFileWithoutPagerControls() {
        const QString id = store(QStringLiteral("回单.png"), pngBytes(QSize(30, 20)));
        BigImagePage page({id}, 0, {});
        page.resize(600, 400);
        page.show();
        QCOMPARE(page.currentIndex(), 0);
        QTRY_COMPARE(page.currentPreview()->pictureView()->state(), MyImageView::State::shown);
        // Pager controls are told apart by accessibleName; with a single file no control is named
        // 下一个.
        for (const ClickableWidget *control : page.findChildren<ClickableWidget *>()) {
            QVERIFY(control->accessibleName() != QStringLiteral("下一个"));
        }
    }

    // Moving between several files: keys, wheel (whole notches only), drag and the side arrows;
    // each preview is built when first shown, with its own extension (none when the list is short).
    void viewerMovesBetweenFiles() {
        const QString first = store(QStringLiteral("一.png"), pngBytes(QSize(10, 10)));
        const QString second = store(QStringLiteral("二.png"), pngBytes(QSize(20, 10)));
        const QString third = store(QStringLiteral("三.pdf"), pdfBytes(1));
        PageStack stack;
        stack.resize(700, 500);
        stack.setVisible(true);
        // A page underneath lets Escape pop the viewer and leave depth 1.
        stack.push(new QLabel(QStringLiteral("案件详情")), PageStack::Transition::none);
        // The extension list has one entry, for the file at index 0.
        auto *page = new BigImagePage({first, second, third}, 1, {QStringLiteral("png")});
        stack.push(page, PageStack::Transition::none);
        QCOMPARE(page->currentIndex(), 1);
        // Only the preview being shown is built at the start.
        QCOMPARE(page->findChildren<FilePreview *>().size(), 1);
        QTRY_COMPARE(page->currentPreview()->pictureView()->state(), MyImageView::State::shown);
        QCOMPARE(page->currentPreview()->pictureView()->picture().size(), QSize(20, 10));

        QTest::keyClick(page, Qt::Key_Left);
        QCOMPARE(page->currentIndex(), 0);
        // At index 0 another Left keeps the index at 0.
        QTest::keyClick(page, Qt::Key_Left);
        QCOMPARE(page->currentIndex(), 0);

        // Two half-notch wheel events: the first moves nothing, the second completes a notch and
        // moves on, so partial deltas add up.
        sendWheel(page, -60);
        QCOMPARE(page->currentIndex(), 0);
        sendWheel(page, -60);
        QCOMPARE(page->currentIndex(), 1);

        MyImageView *picture = page->currentPreview()->pictureView();
        // A 150 px drag to the left on the picture moves to the next file.
        QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(300, 100));
        QTest::mouseMove(picture, QPoint(150, 100));
        QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(150, 100));
        QCOMPARE(page->currentIndex(), 2);
        // The third has no extension in the short list: it is shown as a picture, which fails.
        QCOMPARE(page->currentPreview()->shown(), FilePreview::Shown::picture);
        QCOMPARE(page->findChildren<FilePreview *>().size(), 3);

        // Finds the back control by its accessibleName; the loop keeps the last match.
        ClickableWidget *back = nullptr;
        for (ClickableWidget *control : page->findChildren<ClickableWidget *>()) {
            if (control->accessibleName() == QStringLiteral("上一个")) {
                back = control;
            }
        }
        QVERIFY(back && back->isVisible());
        QTest::mouseClick(back, Qt::LeftButton);
        QCOMPARE(page->currentIndex(), 1);
        QCOMPARE(page->findChildren<FilePreview *>().size(), 3);  // built once each

        QTest::keyClick(page, Qt::Key_Escape);
        QTRY_COMPARE(stack.depth(), 1);
    }

    void wrapLayoutWrapsAtTheWidth_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        // Traced: four 44 px tiles with three 8 px gaps take 200, so the fifth wraps and the
        // height is 44 + 8 + 44 = 96; at 199 three fit, still two rows; 252 holds all five in one
        // row of 44; at 30 every tile has its own row, 5 * 44 + 4 * 8 = 252.
        QTest::newRow("four fit exactly in a row") << 4 * 44 + 3 * 8 << 44 + 8 + 44;
        QTest::newRow("one point less: three a row") << 4 * 44 + 3 * 8 - 1 << 44 + 8 + 44;
        QTest::newRow("all five in a row") << 5 * 44 + 4 * 8 << 44;
        QTest::newRow("narrower than one: one a row") << 30 << 5 * 44 + 4 * 8;
    }

    void wrapLayoutWrapsAtTheWidth() {
        QFETCH(int, width);
        QFETCH(int, height);
        QWidget host;
        // The 8 is the spacing used between tiles and between rows.
        auto *layout = new WrapLayout(8, &host);
        for (int i = 0; i < 5; ++i) {
            auto *tile = new QWidget();
            tile->setFixedSize(44, 44);
            layout->addWidget(tile);
        }
        QCOMPARE(layout->heightForWidth(width), height);
    }

    void pickerFilterHasOneGroupWithoutDots() {
        // The filter is one "files (...)" group of "*.ext" patterns built from the extension list.
        QCOMPARE(KFilePicker::filter(kFileExtensions), QStringLiteral("files (*.jpg *.png *.jpeg *.pdf)"));
        QCOMPARE(KFilePicker::filter(kImageExtensions), QStringLiteral("files (*.jpg *.png *.jpeg)"));
    }

private:
    // Joins the texts of visible labels with '|', so tests can search for a message among them.
    static QString visibleText(const QWidget &widget) {
        QStringList texts;
        for (const QLabel *label : widget.findChildren<QLabel *>()) {
            if (label->isVisible()) {
                texts.append(label->text());
            }
        }
        return texts.join(QLatin1Char('|'));
    }

    // Must stay declared before fixture_; see the constructor.
    QTemporaryDir converterDir_;
    QTemporaryDir files_;
    DevServerFixture fixture_;
};

QTEST_MAIN(TestFilePreview)
#include "tst_file_preview.moc"
