#include "net/service/file_service.h"
#include "support/dev_server_fixture.h"
#include "support/test_files.h"
#include "support/wait_for.h"
#include "ui/components/clickable_widget.h"
#include "ui/components/file/multi_file_upload_view.h"
#include "ui/components/file/my_image_view.h"
#include "ui/components/file/upload_item_view.h"
#include "ui/navigation/app_router.h"
#include "ui/navigation/page_stack.h"
#include "ui/style/theme.h"
#include "util/file_util.h"

#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QProgressBar>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString uploadPath = QStringLiteral("/file-service/file/upload");
// Uploads on a loaded machine under the sanitizers.
constexpr int uploadTimeoutMs = 15000;

QByteArray pngBytes(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::darkCyan);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

}  // namespace

class TestFileWidgets : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        QVERIFY(files_.isValid());
        QVERIFY(fixture_.initTestCase());
    }

    void init() {
        fixture_.init();
        QVERIFY(FileUtil::clearCache());
    }

    void cleanup() { QVERIFY(fixture_.cleanup()); }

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
        const QString local = writeTestFile(files_, QStringLiteral("picture.png"), pngBytes(QSize(30, 20)));
        if (path == QStringLiteral("<local>")) {
            path = local;
        } else if (path == QStringLiteral("<stored>")) {
            path = TestAwait::waitFor(FileService::instance().upload(local)).fileId.value_or(QString());
            QVERIFY(!path.isEmpty());
        }
        fixture_.server().clearRecords();

        MyImageView view(QSize(40, 40), 6);
        view.setPath(path);
        view.show();
        QTRY_COMPARE(view.state(), state);
        QCOMPARE(view.picture().size(), pictureSize);
        QVERIFY(!view.grab().isNull());

        // A picture fetched after this one tells that every request before it has arrived.
        MyImageView marker(QSize(10, 10));
        marker.setPath(QStringLiteral("marker"));
        const QString markerPath = QStringLiteral("/file-service/file/preview/marker");
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("GET"), markerPath));
        QTRY_COMPARE(marker.state(), MyImageView::State::failed);
        QStringList requested;
        for (const QJsonValue &request : fixture_.server().requests()) {
            if (request[QStringLiteral("path")].toString() != markerPath) {
                requested.append(request[QStringLiteral("path")].toString());
            }
        }
        const QStringList expected =
            fetches ? QStringList{QStringLiteral("/file-service/file/preview/") + path} : QStringList();
        QCOMPARE(requested, expected);
    }

    void imageViewIgnoresTheAnswerForAnEarlierPath() {
        MyImageView view(QSize(40, 40));
        view.setPath(QStringLiteral("slow-id"));
        QCOMPARE(view.state(), MyImageView::State::loading);
        view.setPath(QStringLiteral("assets/images/logo.png"));
        QCOMPARE(view.state(), MyImageView::State::shown);
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("GET"),
                                                 QStringLiteral("/file-service/file/preview/slow-id")));
        QVERIFY(fixture_.cleanup());  // the first answer ends
        fixture_.init();
        QCOMPARE(view.state(), MyImageView::State::shown);
        QCOMPARE(view.path(), QStringLiteral("assets/images/logo.png"));
    }

    void uploadItemReachesTheEndAndReportsTheStoredFile() {
        fixture_.signIn();
        const QByteArray content = pngBytes(QSize(30, 20));
        UploadItemView item(writeTestFile(files_, QStringLiteral("凭证.png"), content));
        std::optional<FileUploadInfo> reported;
        item.setOnUploaded([&reported](const FileUploadInfo &info) { reported = info; });
        item.show();
        QVERIFY(item.retryCover()->isHidden());
        QVERIFY(item.findChild<QProgressBar *>()->isVisible());
        QVERIFY(item.findChild<MyImageView *>());
        item.start();
        QVERIFY(item.isUploading());
        QTRY_VERIFY_WITH_TIMEOUT(reported.has_value(), uploadTimeoutMs);
        QCOMPARE(item.progress(), 1.0);
        QVERIFY(!item.hasFailed());
        QVERIFY(item.retryCover()->isHidden());
        QVERIFY(item.findChild<QProgressBar *>()->isHidden());
        QCOMPARE(item.findChild<MyImageView *>()->state(), MyImageView::State::shown);
        QVERIFY(reported->fileId && !reported->fileId->isEmpty());
        QCOMPARE(reported->fileName, std::optional<QString>(QStringLiteral("凭证.png")));
        QCOMPARE(reported->fileSize, qint64(content.size()));
        QCOMPARE(item.uploadInfo()->fileId, reported->fileId);
        QCOMPARE(TestAwait::waitFor(FileService::instance().previewFile(*reported->fileId)),
                 std::optional<QByteArray>(content));
    }

    void failedUploadShowsTheCoverAndAClickRetries() {
        fixture_.signIn();
        fixture_.server().setFault(uploadPath, QJsonObject{{QStringLiteral("status"), 500}}, 1);
        UploadItemView item(writeTestFile(files_, QStringLiteral("proof.pdf"), QByteArray(2000, 'p')));
        QVERIFY(!item.findChild<MyImageView *>());  // a PDF shows its mark instead of a picture
        QVERIFY(!item.findChild<QLabel *>()->pixmap().isNull());
        int reports = 0;
        item.setOnUploaded([&reports](const FileUploadInfo &) { ++reports; });
        item.show();
        QTest::ignoreMessage(QtDebugMsg, QRegularExpression(QStringLiteral("^upload failed")));
        item.start();
        QTRY_VERIFY_WITH_TIMEOUT(item.hasFailed(), uploadTimeoutMs);
        QVERIFY(item.retryCover()->isVisible());
        QVERIFY(!item.grab().isNull());
        auto *retryText = item.findChild<QLabel *>(QStringLiteral("uploadRetryText"));
        QCOMPARE(retryText->text(), QStringLiteral("上传失败\n点击重试"));
        QCOMPARE(retryText->palette().color(QPalette::WindowText), Theme::brand());
        QCOMPARE(retryText->font().pixelSize(), 10);
        QCOMPARE(reports, 0);
        QVERIFY(!item.uploadInfo());

        QTest::mouseClick(item.retryCover(), Qt::LeftButton);
        QVERIFY(!item.hasFailed());
        QTRY_COMPARE_WITH_TIMEOUT(reports, 1, uploadTimeoutMs);
        QVERIFY(item.retryCover()->isHidden());
        QCOMPARE(item.progress(), 1.0);
        QVERIFY(item.uploadInfo() && item.uploadInfo()->fileId);
        int uploads = 0;
        for (const QJsonValue &request : fixture_.server().requests()) {
            uploads += request[QStringLiteral("path")].toString() == uploadPath;
        }
        QCOMPARE(uploads, 2);
    }

    void missingFileIsNotUploaded() {
        UploadItemView item(files_.filePath(QStringLiteral("nothing.png")));
        item.start();
        QVERIFY(!item.isUploading());
        QVERIFY(!item.hasFailed());
        QCOMPARE(item.progress(), 0.0);
    }

    void clearMarkCallsOnDelete() {
        UploadItemView item(files_.filePath(QStringLiteral("nothing.png")));
        int deletes = 0;
        item.setOnDelete([&deletes] { ++deletes; });
        int itemClicks = 0;
        connect(&item, &ClickableWidget::clicked, this, [&itemClicks] { ++itemClicks; });
        item.show();
        QVERIFY(item.clearMark()->isVisible());
        QCOMPARE(item.clearMark()->geometry(), QRect(UploadItemView::side - 12, 0, 12, 12));
        QTest::mouseClick(item.clearMark(), Qt::LeftButton);
        QCOMPARE(deletes, 1);
        QCOMPARE(itemClicks, 0);
        QTest::mouseClick(&item, Qt::LeftButton, {}, QPoint(10, 30));
        QCOMPARE(itemClicks, 1);
        QCOMPARE(deletes, 1);
    }

    void multiFileControlHoldsAtMostNineAndDeletesCleared() {
        fixture_.signIn();
        MultiFileUploadView control(QStringLiteral("还款凭证"));
        int picked = 0;
        control.setFilePicker([this, &picked](QWidget *) {
            ++picked;
            return writeTestFile(files_, QStringLiteral("第%1页.png").arg(picked), pngBytes(QSize(10 + picked, 10)));
        });
        control.resize(300, 200);
        control.show();
        QVERIFY(control.isUploadComplete());
        for (int i = 0; i < MultiFileUploadView::maxItems; ++i) {
            QVERIFY(control.addTile()->isVisible());
            QTest::mouseClick(control.addTile(), Qt::LeftButton);
        }
        QCOMPARE(control.items().size(), MultiFileUploadView::maxItems);
        QVERIFY(control.addTile()->isHidden());
        QTRY_VERIFY_WITH_TIMEOUT(control.isUploadComplete(), uploadTimeoutMs);
        const QList<FileUploadInfo> infos = control.uploadInfoList();
        QCOMPARE(infos.size(), MultiFileUploadView::maxItems);
        for (int i = 0; i < infos.size(); ++i) {
            QCOMPARE(infos[i].fileName, std::optional<QString>(QStringLiteral("第%1页.png").arg(i + 1)));
        }
        const QRect second = control.items()[1]->geometry();
        QCOMPARE(second.topLeft().x(), UploadItemView::side + MultiFileUploadView::spacing);
        QCOMPARE(control.items()[5]->geometry().top(),
                 second.top() + UploadItemView::side + MultiFileUploadView::spacing);

        QTest::mouseClick(control.items()[1]->clearMark(), Qt::LeftButton);
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("GET"),
                                                 QStringLiteral("/file-service/file/delete/") + *infos[1].fileId));
        QTRY_COMPARE(control.items().size(), MultiFileUploadView::maxItems - 1);
        QVERIFY(control.addTile()->isVisible());
        QCOMPARE(control.uploadInfoList().size(), MultiFileUploadView::maxItems - 1);
        QCOMPARE(control.uploadInfoList()[1].fileId, infos[2].fileId);
    }

    void clickOnAnItemOpensTheViewerOnceAllAreUploaded() {
        fixture_.signIn();
        QVariantMap seen;
        AppRouter::registerPage(QStringLiteral("bigImagePreview"), [&seen](const QVariant &argument) {
            seen = argument.toMap();
            return new QLabel(QStringLiteral("预览"));
        });
        PageStack stack;
        auto *control = new MultiFileUploadView(QStringLiteral("附件"));
        stack.push(control, PageStack::Transition::none);
        stack.resize(400, 300);
        stack.setVisible(true);
        fixture_.server().setFault(uploadPath, QJsonObject{{QStringLiteral("delayMs"), 1500}}, 1);
        control->addFile(writeTestFile(files_, QStringLiteral("a.png"), pngBytes(QSize(8, 8))));
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("POST"), uploadPath));
        control->addFile(writeTestFile(files_, QStringLiteral("b.pdf"), QByteArray(500, 'b')));
        QTest::mouseClick(control->items()[1], Qt::LeftButton, {}, QPoint(10, 30));
        QCOMPARE(stack.depth(), 1);  // still uploading

        QTRY_VERIFY_WITH_TIMEOUT(control->isUploadComplete(), uploadTimeoutMs);
        QTest::mouseClick(control->items()[1], Qt::LeftButton, {}, QPoint(10, 30));
        QCOMPARE(stack.depth(), 2);
        const QList<FileUploadInfo> infos = control->uploadInfoList();
        QCOMPARE(seen.value(QStringLiteral("urls")).toStringList(), QStringList({*infos[0].fileId, *infos[1].fileId}));
        QCOMPARE(seen.value(QStringLiteral("initialPage")).toInt(), 1);
        QCOMPARE(seen.value(QStringLiteral("fileSuffixes")).toStringList(),
                 QStringList({*infos[0].fileSuffix, *infos[1].fileSuffix}));
    }

private:
    QTemporaryDir files_;
    DevServerFixture fixture_;
};

QTEST_MAIN(TestFileWidgets)
#include "tst_file_widgets.moc"
