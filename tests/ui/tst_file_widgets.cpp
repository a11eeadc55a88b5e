/*
 * Tests the file widgets against a development server fixture. The widgets covered are the image
 * view that turns a path into an asset, a local file or a stored file id, the per-file upload item
 * with its progress bar, retry cover and clear mark, the multi-file and single-file upload
 * controls, and the thumbnail list that opens the big image viewer. Tests that need the server
 * sign in through the fixture and write their inputs into a temporary directory. They check widget
 * state and the paths the server recorded. Tests that swap the file picker's dialog for a lambda
 * put the empty replacement back, because the replacement is set through a static call.
 */
#include "net/service/file_service.h"
#include "support/dev_server_fixture.h"
#include "support/test_files.h"
#include "support/test_pictures.h"
#include "support/wait_for.h"
#include "ui/components/clickable_widget.h"
#include "ui/components/file/add_file_tile.h"
#include "ui/components/file/clear_mark.h"
#include "ui/components/file/file_thumbnail.h"
#include "ui/components/file/file_thumbnail_list.h"
#include "ui/components/file/k_file_picker.h"
#include "ui/components/file/single_file_upload_view.h"
#include "ui/components/file/multi_file_upload_view.h"
#include "ui/components/file/my_image_view.h"
#include "ui/components/file/upload_item_view.h"
#include "ui/navigation/app_router.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/file/big_image_page.h"
#include "ui/style/theme.h"
#include "util/file_util.h"
#include "view_model/file/file_bulk_upload_controller.h"
#include "view_model/file/file_single_upload_controller.h"
#include "view_model/file/file_upload_progress_item_controller.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Upload endpoint path, used both to inject faults and to count upload requests in the server's
// records.
const QString uploadPath = QStringLiteral("/file-service/file/upload");
// Uploads on a loaded machine under the sanitizers.
constexpr int uploadTimeoutMs = 15000;

// Builds an upload record as if the file were already stored; only the id and suffix are assigned.
FileUploadInfo storedFile(const QString &id, const QString &suffix) {
    FileUploadInfo info;
    info.fileId = id;
    info.fileSuffix = suffix;
    return info;
}

}  // namespace

// QtTest runs the private slots in declaration order, with init before and cleanup after each one;
// files_ and fixture_ are shared by all of them.
class TestFileWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Stops the run early if the temporary directory could not be created or the fixture could not
    // start.
    void initTestCase() {
        QVERIFY(files_.isValid());
        QVERIFY(fixture_.initTestCase());
    }

    // Clearing the file cache keeps a picture stored by one test from being served from disk in
    // the next.
    void init() {
        fixture_.init();
        QVERIFY(FileUtil::clearCache());
    }

    void cleanup() { QVERIFY(fixture_.cleanup()); }

    // Each row gives a path and expects a final state, a decoded picture size, and whether a
    // preview is requested from the server. The "<local>" and "<stored>" placeholders are replaced
    // in the test body, because the file path and the stored id only exist once the test runs. An
    // empty path gives the 120 by 120 default portrait without a fetch. A missing local file ends
    // empty rather than failed.
    void imageViewShowsEachKindOfPath_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<MyImageView::State>("state");
        QTest::addColumn<QSize>("pictureSize");
        QTest::addColumn<bool>("fetches");
        QTest::newRow("empty: the default portrait")
            << QString() << MyImageView::State::shown << QSize(120, 120) << false;
        QTest::newRow("an asset") << QStringLiteral("assets/images/logo.png") << MyImageView::State::shown
                                  << QImage(QStringLiteral(":/images/logo.png")).size() << false;
        QTest::newRow("a stored file by id")
            << QStringLiteral("<stored>") << MyImageView::State::shown << QSize(30, 20) << true;
        QTest::newRow("an unknown id") << QStringLiteral("no-such-file") << MyImageView::State::failed << QSize(0, 0)
                                       << true;
        QTest::newRow("a local file") << QStringLiteral("<local>") << MyImageView::State::shown << QSize(30, 20)
                                      << false;
        QTest::newRow("a missing local file")
            << files_.filePath(QStringLiteral("gone.png")) << MyImageView::State::empty << QSize(0, 0) << false;
    }

    void imageViewShowsEachKindOfPath() {
        QFETCH(QString, path);
        QFETCH(MyImageView::State, state);
        QFETCH(QSize, pictureSize);
        QFETCH(bool, fetches);
        fixture_.signIn();
        // A 30 by 20 PNG is written for every row; only the local and stored rows use it.
        const QString local = writeTestFile(files_, QStringLiteral("picture.png"), pngBytes(QSize(30, 20)));
        if (path == QStringLiteral("<local>")) {
            path = local;
        } else if (path == QStringLiteral("<stored>")) {
            // Uploads the picture and waits for the answer; an empty id means the upload failed,
            // and the row stops at the next check.
            path = TestAwait::waitFor(FileService::instance().upload(local)).fileId.value_or(QString());
            QVERIFY(!path.isEmpty());
        }
        // Clearing the records here keeps the upload request itself from being counted as a
        // preview fetch below.
        fixture_.server().clearRecords();

        // The view is 40 by 40, but picture() keeps the decoded size, so the stored row expects 30
        // by 20 and not the view size.
        MyImageView view(QSize(40, 40), 6);
        view.setPath(path);
        view.show();
        // QTRY is needed because a stored id loads asynchronously; assets and local files may
        // already be settled.
        QTRY_COMPARE(view.state(), state);
        QCOMPARE(view.picture().size(), pictureSize);
        // Painting must work in every state, including failed and empty.
        QVERIFY(!view.grab().isNull());

        // A picture fetched after this one tells that every request before it has arrived.
        MyImageView marker(QSize(10, 10));
        marker.setPath(QStringLiteral("marker"));
        const QString markerPath = QStringLiteral("/file-service/file/preview/marker");
        // The marker id is not known to the server, so its request is answered with a failure.
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("GET"), markerPath));
        // The marker has reached its failed state, so its answer has been handled.
        QTRY_COMPARE(marker.state(), MyImageView::State::failed);
        QStringList requested;
        // Collects every recorded path except the marker's. A stored row must give exactly one
        // preview request for its id; every other row must give none. An asset or local file that
        // reached the server therefore fails the row.
        for (const QJsonValue &request : fixture_.server().requests()) {
            if (request[QStringLiteral("path")].toString() != markerPath) {
                requested.append(request[QStringLiteral("path")].toString());
            }
        }
        const QStringList expected =
            fetches ? QStringList{QStringLiteral("/file-service/file/preview/") + path} : QStringList();
        QCOMPARE(requested, expected);
    }

    // A second path set while the first is still loading must win, even when the answer for the
    // first path arrives later.
    void imageViewIgnoresTheAnswerForAnEarlierPath() {
        MyImageView view(QSize(40, 40));
        view.setPath(QStringLiteral("slow-id"));
        // A stored id stays loading right after setPath, because it waits for the server.
        QCOMPARE(view.state(), MyImageView::State::loading);
        view.setPath(QStringLiteral("assets/images/logo.png"));
        // An asset path is shown at once, without a round trip.
        QCOMPARE(view.state(), MyImageView::State::shown);
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("GET"),
                                                 QStringLiteral("/file-service/file/preview/slow-id")));
        QVERIFY(fixture_.cleanup());  // the first answer ends
        // The fixture is started again, so the cleanup slot after this test finds it running as
        // usual.
        fixture_.init();
        QCOMPARE(view.state(), MyImageView::State::shown);
        QCOMPARE(view.path(), QStringLiteral("assets/images/logo.png"));
    }

    // A stored picture is kept in the disk cache for good; an answer that is no picture never is,
    // so the next view asks the server again and shows the picture.
    void imageViewLoadsAgainAfterAnAnswerThatIsNoPicture_data() {
        // Each row is a fault that the server applies to the preview path of the stored picture.
        QTest::addColumn<QJsonObject>("fault");
        QTest::newRow("an error envelope with HTTP 200")
            << QJsonObject{{QStringLiteral("code"), 500}, {QStringLiteral("msg"), QStringLiteral("文件暂不可用")}};
        QTest::newRow("bytes that do not decode")
            << QJsonObject{{QStringLiteral("rawBody"), QStringLiteral("not a picture")},
                           {QStringLiteral("contentType"), QStringLiteral("image/png")}};
    }

    void imageViewLoadsAgainAfterAnAnswerThatIsNoPicture() {
        QFETCH(QJsonObject, fault);
        fixture_.signIn();
        const QString local = writeTestFile(files_, QStringLiteral("回单.png"), pngBytes(QSize(30, 20)));
        const QString id = TestAwait::waitFor(FileService::instance().upload(local)).fileId.value_or(QString());
        QVERIFY(!id.isEmpty());
        const QString previewPath = QStringLiteral("/file-service/file/preview/") + id;
        // The count of 1 faults only the first preview request; the second request gets the real
        // picture.
        fixture_.server().setFault(previewPath, fault, 1);
        fixture_.server().clearRecords();

        MyImageView first(QSize(40, 40));
        first.setPath(id);
        // The first view sees the fault and fails.
        QTRY_COMPARE(first.state(), MyImageView::State::failed);

        MyImageView second(QSize(40, 40));
        // A second view with the same id must ask the server again, not reuse the failed answer,
        // and ends with the 30 by 20 picture.
        second.setPath(id);
        QTRY_COMPARE(second.state(), MyImageView::State::shown);
        QCOMPARE(second.picture().size(), QSize(30, 20));
        int fetches = 0;
        for (const QJsonValue &request : fixture_.server().requests()) {
            // The comparison adds 0 or 1 per request. Exactly 2 preview requests prove that the
            // second view did not read a cached result.
            fetches += request[QStringLiteral("path")].toString() == previewPath;
        }
        QCOMPARE(fetches, 2);
    }

    void uploadItemReachesTheEndAndReportsTheStoredFile() {
        fixture_.signIn();
        const QByteArray content = pngBytes(QSize(30, 20));
        FileUploadProgressItemController controller(writeTestFile(files_, QStringLiteral("凭证.png"), content));
        UploadItemView item(&controller);
        // Set only by the view's uploaded callback, so a value proves the callback ran.
        std::optional<FileUploadInfo> reported;
        item.setOnUploaded([&reported](const FileUploadInfo &info) { reported = info; });
        item.show();
        // Before the upload starts, the retry cover is hidden, the progress bar is visible, and a
        // PNG gets an image view.
        QVERIFY(item.retryCover()->isHidden());
        QVERIFY(item.findChild<QProgressBar *>()->isVisible());
        QVERIFY(item.findChild<MyImageView *>());
        controller.uploadFile();
        // The controller reports uploading as soon as uploadFile returns; the work itself finishes
        // asynchronously.
        QVERIFY(controller.isUploading());
        QTRY_VERIFY_WITH_TIMEOUT(reported.has_value(), uploadTimeoutMs);
        // After the report, progress is exactly 1.0, no failure is flagged, the bar is hidden and
        // the picture is shown from the stored file.
        QCOMPARE(controller.progress(), 1.0);
        QVERIFY(!controller.hasFailed());
        QVERIFY(item.retryCover()->isHidden());
        QVERIFY(item.findChild<QProgressBar *>()->isHidden());
        QCOMPARE(item.findChild<MyImageView *>()->state(), MyImageView::State::shown);
        QVERIFY(reported->fileId && !reported->fileId->isEmpty());
        // The reported name is the original file name, non-ASCII included, and the size equals the
        // number of bytes written.
        QCOMPARE(reported->fileName, std::optional<QString>(QStringLiteral("凭证.png")));
        QCOMPARE(reported->fileSize, qint64(content.size()));
        QCOMPARE(controller.uploadInfo()->fileId, reported->fileId);
        // Fetching the preview of the reported id returns exactly the bytes that were written,
        // which proves the round trip.
        QCOMPARE(TestAwait::waitFor(FileService::instance().previewFile(*reported->fileId)),
                 std::optional<QByteArray>(content));
    }

    void failedUploadShowsTheCoverAndAClickRetries() {
        fixture_.signIn();
        // Only the first upload gets HTTP 500, so the retry below succeeds.
        fixture_.server().setFault(uploadPath, QJsonObject{{QStringLiteral("status"), 500}}, 1);
        FileUploadProgressItemController controller(
            writeTestFile(files_, QStringLiteral("proof.pdf"), QByteArray(2000, 'p')));
        UploadItemView item(&controller);
        QVERIFY(!item.findChild<MyImageView *>());  // a PDF shows its mark instead of a picture
        // A document's label carries a non-empty mark pixmap.
        QVERIFY(!item.findChild<QLabel *>()->pixmap().isNull());
        int reports = 0;
        item.setOnUploaded([&reports](const FileUploadInfo &) { ++reports; });
        item.show();
        // The controller logs a debug line beginning with "upload failed"; ignoreMessage expects
        // that line and keeps it out of the test output.
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^upload failed")));
        controller.uploadFile();
        QTRY_VERIFY_WITH_TIMEOUT(controller.hasFailed(), uploadTimeoutMs);
        QVERIFY(item.retryCover()->isVisible());
        QVERIFY(!item.grab().isNull());
        // The retry label is found by object name; its text, brand colour and 10 pixel font are
        // checked.
        auto *retryText = item.findChild<QLabel *>(QStringLiteral("uploadRetryText"));
        QCOMPARE(retryText->text(), QStringLiteral("上传失败\n点击重试"));
        QCOMPARE(retryText->palette().color(QPalette::WindowText), Theme::brand());
        QCOMPARE(retryText->font().pixelSize(), 10);
        // A failed upload reports nothing and leaves no upload info.
        QCOMPARE(reports, 0);
        QVERIFY(!controller.uploadInfo());

        // A click on the cover retries. The failed flag is cleared synchronously by the click,
        // before any answer arrives.
        QTest::mouseClick(item.retryCover(), Qt::LeftButton);
        QVERIFY(!controller.hasFailed());
        QTRY_COMPARE_WITH_TIMEOUT(reports, 1, uploadTimeoutMs);
        QVERIFY(item.retryCover()->isHidden());
        QCOMPARE(controller.progress(), 1.0);
        QVERIFY(controller.uploadInfo() && controller.uploadInfo()->fileId);
        int uploads = 0;
        // Two upload requests are expected: the one that failed and the retry.
        for (const QJsonValue &request : fixture_.server().requests()) {
            uploads += request[QStringLiteral("path")].toString() == uploadPath;
        }
        QCOMPARE(uploads, 2);
    }

    // Needs no sign-in, because a missing file never reaches the server. uploadFile is expected to
    // do nothing: it starts no upload, flags no failure, keeps progress at 0 and emits no changed
    // signal.
    void missingFileIsNotUploaded() {
        FileUploadProgressItemController controller(files_.filePath(QStringLiteral("nothing.png")));
        QSignalSpy changes(&controller, &FileUploadProgressItemController::changed);
        controller.uploadFile();
        QVERIFY(!controller.isUploading());
        QVERIFY(!controller.hasFailed());
        QCOMPARE(controller.progress(), 0.0);
        QCOMPARE(changes.count(), 0);
    }

    // The bar goes as soon as every byte is out, before the server has answered.
    void progressOfOneHidesTheBarBeforeTheAnswer() {
        fixture_.signIn();
        // A 3000 ms delay on the one upload holds back the answer, so the state between sending
        // the last byte and getting the reply can be checked.
        fixture_.server().setFault(uploadPath, QJsonObject{{QStringLiteral("delayMs"), 3000}}, 1);
        FileUploadProgressItemController controller(
            writeTestFile(files_, QStringLiteral("回单.png"), pngBytes(QSize(40, 40))));
        UploadItemView item(&controller);
        item.show();
        controller.uploadFile();
        // Progress reaches 1.0 while no upload info exists and the controller still reports
        // uploading, and the bar is already hidden.
        QTRY_COMPARE_WITH_TIMEOUT(controller.progress(), 1.0, uploadTimeoutMs);
        QVERIFY(!controller.uploadInfo());
        QVERIFY(controller.isUploading());
        QVERIFY(item.findChild<QProgressBar *>()->isHidden());
        // The delayed answer then arrives and fills in the upload info.
        QTRY_VERIFY_WITH_TIMEOUT(controller.uploadInfo().has_value(), uploadTimeoutMs);
    }

    // A view that went away before the upload ended is not called; the controller still finishes.
    void controllerOutlivesItsView() {
        fixture_.signIn();
        FileUploadProgressItemController controller(
            writeTestFile(files_, QStringLiteral("回执.png"), pngBytes(QSize(12, 12))));
        int reports = 0;
        {
            UploadItemView item(&controller);
            item.setOnUploaded([&reports](const FileUploadInfo &) { ++reports; });
            controller.uploadFile();
        }
        QTRY_VERIFY_WITH_TIMEOUT(controller.uploadInfo().has_value(), uploadTimeoutMs);
        // The counter outlives the view; 0 shows that the callback of the destroyed view never
        // ran.
        QCOMPARE(reports, 0);
    }

    // Needs no sign-in, because nothing is uploaded; a missing file still gets an item view with a
    // clear mark.
    void clearMarkCallsOnDelete() {
        FileUploadProgressItemController controller(files_.filePath(QStringLiteral("nothing.png")));
        UploadItemView item(&controller);
        int deletes = 0;
        item.setOnDelete([&deletes] { ++deletes; });
        int itemClicks = 0;
        connect(&item, &ClickableWidget::clicked, this, [&itemClicks] { ++itemClicks; });
        item.show();
        QVERIFY(item.clearMark()->isVisible());
        // The clear mark is a 12 by 12 square at the top right corner of the item, which is
        // UploadItemView::side wide.
        QCOMPARE(item.clearMark()->geometry(), QRect(UploadItemView::side - 12, 0, 12, 12));
        // A click on the mark counts as a delete only; it must not also reach the item's clicked
        // signal.
        QTest::mouseClick(item.clearMark(), Qt::LeftButton);
        QCOMPARE(deletes, 1);
        QCOMPARE(itemClicks, 0);
        // A click at (10, 30) is away from the mark, so it counts as an item click only.
        QTest::mouseClick(&item, Qt::LeftButton, {}, QPoint(10, 30));
        QCOMPARE(itemClicks, 1);
        QCOMPARE(deletes, 1);
    }

    void multiFileControlHoldsAtMostNineAndDeletesCleared() {
        fixture_.signIn();
        FileBulkUploadController files;
        MultiFileUploadView control(QStringLiteral("还款凭证"), &files);
        int picked = 0;
        QStringList askedExtensions;
        bool askedMultiple = true;
        // Each call counts itself, records the arguments it was asked with, and returns one new
        // PNG named after the call number and 10 + picked pixels wide, so every file is different.
        KFilePicker::setDialogReplacement([&](QWidget *, bool multiple, const QStringList &extensions) {
            ++picked;
            askedMultiple = multiple;
            askedExtensions = extensions;
            const QString name = QStringLiteral("第%1页.png").arg(picked);
            return QList<KFile>{KFile{writeTestFile(files_, name, pngBytes(QSize(10 + picked, 10))), name}};
        });
        control.resize(300, 200);
        control.show();
        QVERIFY(files.isUploadComplete());
        // The add tile must stay visible until the list is full, and each click adds one file.
        for (int i = 0; i < FileBulkUploadController::maxItems; ++i) {
            QVERIFY(control.addTile()->isVisible());
            QTest::mouseClick(control.addTile(), Qt::LeftButton);
        }
        // The static replacement is removed so that later tests get the real dialog.
        KFilePicker::setDialogReplacement({});
        // askedMultiple starts as true, so false proves that the picker asked for a single file.
        QVERIFY(!askedMultiple);
        QCOMPARE(askedExtensions, kFileExtensions);
        QCOMPARE(files.items().size(), FileBulkUploadController::maxItems);
        // With maxItems files the add tile is hidden.
        QVERIFY(control.addTile()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(files.isUploadComplete(), uploadTimeoutMs);
        const QList<FileUploadInfo> infos = files.uploadInfoList();
        QCOMPARE(infos.size(), FileBulkUploadController::maxItems);
        // Upload infos keep the order in which the files were picked: info i is page i + 1.
        for (int i = 0; i < infos.size(); ++i) {
            QCOMPARE(infos[i].fileName, std::optional<QString>(QStringLiteral("第%1页.png").arg(i + 1)));
        }
        // QTRY waits for the layout. Item 1 starts one side plus one spacing to the right. Item 5
        // sits one row below item 1, so a row holds four items.
        QTRY_COMPARE(control.itemViews()[1]->geometry().topLeft().x(),
                     UploadItemView::side + MultiFileUploadView::spacing);
        const QRect second = control.itemViews()[1]->geometry();
        QCOMPARE(control.itemViews()[5]->geometry().top(),
                 second.top() + UploadItemView::side + MultiFileUploadView::spacing);

        // Clearing item 1 sends a delete request for its stored id. Afterwards the list shrinks by
        // one, the add tile comes back, and the later items move up, so index 1 now holds the file
        // of the old index 2.
        QTest::mouseClick(control.itemViews()[1]->clearMark(), Qt::LeftButton);
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("GET"),
                                                 QStringLiteral("/file-service/file/delete/") + *infos[1].fileId));
        QTRY_COMPARE(files.items().size(), FileBulkUploadController::maxItems - 1);
        QVERIFY(control.addTile()->isVisibleTo(&control));
        QCOMPARE(files.uploadInfoList().size(), FileBulkUploadController::maxItems - 1);
        QCOMPARE(files.uploadInfoList()[1].fileId, infos[2].fileId);
        QCOMPARE(control.itemViews().size(), FileBulkUploadController::maxItems - 1);
    }

    void cancelledDialogAddsNothing() {
        FileBulkUploadController files;
        MultiFileUploadView control(QStringLiteral("还款凭证"), &files);
        // An empty list stands for a cancelled dialog.
        KFilePicker::setDialogReplacement([](QWidget *, bool, const QStringList &) { return QList<KFile>(); });
        QTest::mouseClick(control.addTile(), Qt::LeftButton);
        KFilePicker::setDialogReplacement({});
        QVERIFY(files.items().isEmpty());
    }

    void clickOnAnItemOpensTheViewerOnceAllAreUploaded() {
        fixture_.signIn();
        PageStack stack;
        FileBulkUploadController files;
        auto *control = new MultiFileUploadView(QStringLiteral("附件"), &files);
        stack.push(control, PageStack::Transition::none);
        stack.resize(400, 300);
        stack.setVisible(true);
        // The first upload is held back by 1.5 s, so the click below lands while it is still
        // running.
        fixture_.server().setFault(uploadPath, QJsonObject{{QStringLiteral("delayMs"), 1500}}, 1);
        files.addFile(writeTestFile(files_, QStringLiteral("a.png"), pngBytes(QSize(8, 8))));
        // Waiting for the POST makes sure the first upload is in flight before the second file is
        // added.
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("POST"), uploadPath));
        files.addFile(writeTestFile(files_, QStringLiteral("b.pdf"), QByteArray(500, 'b')));
        // value(1) gives null while the second view does not exist yet, which avoids an
        // out-of-range index.
        QTRY_VERIFY(control->itemViews().value(1) && control->itemViews()[1]->isVisible());
        // Clicking at (10, 30) avoids the clear mark. While any upload is pending, no viewer is
        // pushed.
        QTest::mouseClick(control->itemViews()[1], Qt::LeftButton, {}, QPoint(10, 30));
        QCOMPARE(stack.depth(), 1);  // still uploading

        QTRY_VERIFY_WITH_TIMEOUT(files.isUploadComplete(), uploadTimeoutMs);
        QTest::mouseClick(control->itemViews()[1], Qt::LeftButton, {}, QPoint(10, 30));
        // Once every file is uploaded, the same click pushes the viewer.
        QCOMPARE(stack.depth(), 2);
        const QList<FileUploadInfo> infos = files.uploadInfoList();
        auto *viewer = qobject_cast<BigImagePage *>(stack.top());
        QVERIFY(viewer);
        // The viewer lists the ids of all items, the PDF included, opens at the clicked index 1,
        // and gets each item's suffix.
        QCOMPARE(viewer->urls(), QStringList({*infos[0].fileId, *infos[1].fileId}));
        QCOMPARE(viewer->currentIndex(), 1);
        QCOMPARE(viewer->fileSuffixes(), QStringList({*infos[0].fileSuffix, *infos[1].fileSuffix}));
    }

    void singleControlShowsTheRecordsFileAndReplacesIt() {
        fixture_.signIn();
        FileSingleUploadController file;
        // A stored record is shown as a thumbnail without an upload: the add tile is hidden and
        // the controller counts as complete.
        file.setExistingFile(storedFile(QStringLiteral("demo-id-card-front"), QStringLiteral("png")));
        SingleFileUploadView control(QStringLiteral("身份证人像面"), true, &file);
        std::optional<FileUploadInfo> reported;
        control.setOnUploaded([&reported](const FileUploadInfo &info) { reported = info; });
        control.show();
        QVERIFY(control.addTile()->isHidden());
        auto *thumbnail = qobject_cast<FileThumbnail *>(control.fileBox());
        QVERIFY(thumbnail);
        QTRY_COMPARE(thumbnail->picture()->state(), MyImageView::State::shown);
        QVERIFY(file.isUploadComplete());
        QCOMPARE(file.uploadInfo()->fileId, std::optional<QString>(QStringLiteral("demo-id-card-front")));

        // Clearing the record empties the controller. It still counts as complete, because nothing
        // is pending. The add tile comes back and the file box is removed.
        QTest::mouseClick(thumbnail->findChild<ClearMark *>(), Qt::LeftButton);
        QVERIFY(file.isEmpty());
        QVERIFY(!file.uploadInfo());
        QVERIFY(file.isUploadComplete());
        QVERIFY(control.addTile()->isVisibleTo(&control));
        QVERIFY(!control.fileBox());

        // The replacement returns one 16 by 10 PNG named after the field.
        KFilePicker::setDialogReplacement([this](QWidget *, bool, const QStringList &) {
            const QString name = QStringLiteral("人像面.png");
            return QList<KFile>{KFile{writeTestFile(files_, name, pngBytes(QSize(16, 10))), name}};
        });
        QTest::mouseClick(control.addTile(), Qt::LeftButton);
        KFilePicker::setDialogReplacement({});
        QVERIFY(file.item());
        // A picked file is shown in an upload item view, and the controller is not complete until
        // the upload reports.
        QVERIFY(qobject_cast<UploadItemView *>(control.fileBox()));
        QVERIFY(!file.isUploadComplete());
        QTRY_VERIFY_WITH_TIMEOUT(reported.has_value(), uploadTimeoutMs);
        QVERIFY(file.isUploadComplete());
        QCOMPARE(file.uploadInfo()->fileId, reported->fileId);
        QCOMPARE(reported->fileName, std::optional<QString>(QStringLiteral("人像面.png")));

        // Clearing forgets the file; nothing is deleted on the server.
        QTest::mouseClick(qobject_cast<UploadItemView *>(control.fileBox())->clearMark(), Qt::LeftButton);
        QVERIFY(file.isEmpty());
        // No recorded path may start with the delete endpoint.
        for (const QJsonValue &request : fixture_.server().requests()) {
            QVERIFY(!request[QStringLiteral("path")].toString().startsWith(QStringLiteral("/file-service/file/delete")));
        }
    }

    void thumbnailsShowDocumentsAsMarksAndOpenTheViewer() {
        fixture_.signIn();
        PageStack stack;
        auto *list = new FileThumbnailList();
        // Five records; the last one is a default record with no id and no suffix.
        list->setFiles({storedFile(QStringLiteral("demo-repayment-receipt"), QStringLiteral("png")),
                        storedFile(QStringLiteral("demo-repayment-agreement"), QStringLiteral("pdf")),
                        storedFile(QStringLiteral("a-word-file"), QStringLiteral("docx")),
                        storedFile(QStringLiteral("a-text-file"), QStringLiteral("txt")), FileUploadInfo()});
        stack.push(list, PageStack::Transition::none);
        stack.resize(400, 300);
        stack.setVisible(true);
        const QList<FileThumbnail *> &thumbnails = list->thumbnails();
        QCOMPARE(thumbnails.size(), 5);
        // PDF, Word and text records show a document mark. The PNG and the empty record do not.
        const QList<bool> marks{false, true, true, true, false};
        for (int i = 0; i < marks.size(); ++i) {
            QCOMPARE(thumbnails[i]->showsDocumentMark(), marks[i]);
        }
        // The PNG record loads its picture from the server.
        QTRY_COMPARE(thumbnails[0]->picture()->state(), MyImageView::State::shown);
        // The second thumbnail starts one side plus one spacing from the left edge.
        QCOMPARE(thumbnails[1]->geometry().left(), FileThumbnail::side + FileThumbnailList::spacing);

        // Clicking the text record opens the viewer at index 3 over all five records. The empty
        // record gives empty strings in both lists.
        QTest::mouseClick(thumbnails[3], Qt::LeftButton);
        auto *viewer = qobject_cast<BigImagePage *>(stack.top());
        QVERIFY(viewer);
        QCOMPARE(viewer->urls(), QStringList({QStringLiteral("demo-repayment-receipt"),
                                               QStringLiteral("demo-repayment-agreement"), QStringLiteral("a-word-file"),
                                               QStringLiteral("a-text-file"), QString()}));
        QCOMPARE(viewer->fileSuffixes(), QStringList({QStringLiteral("png"), QStringLiteral("pdf"),
                                                       QStringLiteral("docx"), QStringLiteral("txt"), QString()}));
        QCOMPARE(viewer->currentIndex(), 3);
        stack.pop();
        // QTRY waits until the stack is back to one page after the pop.
        QTRY_COMPARE(stack.depth(), 1);
    }

private:
    // Holds every file the tests write; the files are removed with the directory when the test
    // object is destroyed.
    QTemporaryDir files_;
    // Runs the development server that every request in these tests goes to, and records those
    // requests.
    DevServerFixture fixture_;
};

// Creates the application object that the widgets need, then runs every test slot.
QTEST_MAIN(TestFileWidgets)
#include "tst_file_widgets.moc"
