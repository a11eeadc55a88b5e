// Stored pictures as a case's proofs show them: a list of 9 thumbnails, shown a first time (fetched
// from a devserver the benchmark starts) and a second time (from the file client's disk cache).
// Prints how many requests the second display made (goal: none) and the time from filling a list to
// every picture shown, first display against second (goal: the second under a tenth of the first).
#include "config/build_config.h"
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/service/file_service.h"
#include "support/dev_server_process.h"
#include "support/test_storage.h"
#include "support/wait_for.h"
#include "ui/components/file/file_thumbnail.h"
#include "ui/components/file/file_thumbnail_list.h"
#include "ui/components/file/my_image_view.h"
#include "util/file_util.h"

#include <QBuffer>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <algorithm>
#include <memory>

namespace {

constexpr int pictureCount = 9;
constexpr int uploadedCount = pictureCount - 2;  // besides the two seeded pictures
constexpr int singleIdRounds = 5;
constexpr double goalRatio = 0.1;
// Only a guard against a benchmark that would otherwise never end.
constexpr int displayTimeoutMs = 60000;

const QString previewPrefix = QStringLiteral("/file-service/file/preview/");

// A small picture of our own, different for each index: a gradient with a disc.
QByteArray drawnPng(int index) {
    QImage image(QSize(320, 240), QImage::Format_RGB32);
    QPainter painter(&image);
    QLinearGradient gradient(0, 0, image.width(), image.height());
    gradient.setColorAt(0, QColor::fromHsv((index * 40) % 360, 160, 230));
    gradient.setColorAt(1, QColor::fromHsv((index * 40 + 120) % 360, 200, 120));
    painter.fillRect(image.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor::fromHsv((index * 40 + 200) % 360, 220, 250));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QPoint(60 + index * 24, 120), 50, 50);
    painter.end();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

FileUploadInfo storedPicture(const QString &id) {
    FileUploadInfo info;
    info.fileId = id;
    info.fileSuffix = QStringLiteral("png");
    return info;
}

// Fills `list` with `files` and answers the nanoseconds until every picture in it is shown, or -1
// when one fails or the time runs out. Pictures arrive through queued answers, so none is shown
// before the list's views are watched.
qint64 displayNanoseconds(FileThumbnailList &list, const QList<FileUploadInfo> &files) {
    QElapsedTimer timer;
    timer.start();
    list.setFiles(files);
    int waiting = 0;
    bool failed = false;
    qint64 lastShownNs = -1;
    QEventLoop loop;
    for (FileThumbnail *thumbnail : list.thumbnails()) {
        MyImageView *view = thumbnail->picture();
        if (!view || view->state() == MyImageView::State::shown) {
            continue;
        }
        ++waiting;
        QObject::connect(view, &MyImageView::stateChanged, &loop, [&](MyImageView::State state) {
            if (state == MyImageView::State::failed) {
                failed = true;
                loop.quit();
            } else if (state == MyImageView::State::shown && --waiting == 0) {
                lastShownNs = timer.nsecsElapsed();
                loop.quit();
            }
        });
    }
    if (waiting == 0) {
        return timer.nsecsElapsed();
    }
    QTimer::singleShot(displayTimeoutMs, &loop, &QEventLoop::quit);
    loop.exec();
    return failed ? -1 : lastShownNs;
}

int previewRequestCount(const QJsonArray &requests) {
    return int(std::count_if(requests.begin(), requests.end(), [](const QJsonValue &request) {
        return request[QStringLiteral("path")].toString().startsWith(previewPrefix);
    }));
}

double median(QList<qint64> values) {
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? double(values.at(middle)) : double(values.at(middle - 1) + values.at(middle)) / 2.0;
}

void printRatio(const char *what, double firstNs, double secondNs) {
    const double ratio = secondNs / firstNs;
    qInfo("%s: first display %.2f ms, second display %.2f ms, ratio %.3f (goal < %.1f): %s", what, firstNs / 1e6,
          secondNs / 1e6, ratio, goalRatio, ratio < goalRatio ? "goal met" : "GOAL NOT MET");
}

}  // namespace

class BenchPictureCache : public QObject {
    Q_OBJECT

private:
    DevServerProcess server_;
    QTemporaryDir files_;
    std::unique_ptr<TestStorage> storage_;
    int uploads_ = 0;

    QString uploadPicture() {
        const int index = uploads_++;
        const QString path = files_.filePath(QStringLiteral("picture-%1.png").arg(index));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write(drawnPng(index)) < 0) {
            return {};
        }
        file.close();
        return TestAwait::waitFor(FileService::instance().upload(path)).fileId.value_or(QString());
    }

    // The time decoding the pictures' bytes takes by itself, as a view does on the GUI thread; the
    // bytes come from the cache.
    qint64 decodeNanoseconds(const QList<FileUploadInfo> &files) {
        QList<QByteArray> pictures;
        for (const FileUploadInfo &file : files) {
            pictures.append(TestAwait::waitFor(
                FileService::instance().loadPicture(FileService::instance().imageSource(*file.fileId))));
        }
        QElapsedTimer timer;
        timer.start();
        for (const QByteArray &bytes : pictures) {
            if (QImage::fromData(bytes).isNull()) {
                return -1;
            }
        }
        return timer.nsecsElapsed();
    }

    // The pictures' requests a display made, once every picture of it is shown: a request is
    // recorded when the devserver receives it, before its answer can show anything.
    int displayRequests(FileThumbnailList &list, const QList<FileUploadInfo> &files, qint64 *nanoseconds) {
        server_.clearRecords();
        *nanoseconds = displayNanoseconds(list, files);
        return previewRequestCount(server_.requests());
    }

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(FileUtil::clearCache());
        QVERIFY(files_.isValid());
        QVERIFY(server_.start());
        buildConfig().hosts.productionBaseUrl = server_.baseUrl();
        buildConfig().flavor = Flavor::production;
        storage_ = std::make_unique<TestStorage>();
        QVERIFY(StorageManager::putObject(StorageKeys::user, server_.signIn(DevServerProcess::demoMobile)));
    }

    void cleanupTestCase() {
        storage_.reset();
        QVERIFY(FileUtil::clearCache());
    }

    void listOfNinePictures() {
        QList<FileUploadInfo> files{storedPicture(QStringLiteral("demo-repayment-receipt")),
                                    storedPicture(QStringLiteral("demo-id-card-front"))};
        for (int i = 0; i < uploadedCount; ++i) {
            const QString id = uploadPicture();
            QVERIFY(!id.isEmpty());
            files.append(storedPicture(id));
        }

        FileThumbnailList first;
        first.show();
        qint64 firstNs = 0;
        const int firstRequests = displayRequests(first, files, &firstNs);
        QVERIFY2(firstNs >= 0, "the first list did not show every picture");

        FileThumbnailList second;
        second.show();
        qint64 secondNs = 0;
        const int secondRequests = displayRequests(second, files, &secondNs);
        QVERIFY2(secondNs >= 0, "the second list did not show every picture");

        qInfo("list of %d pictures: first display made %d picture requests, second display made %d (goal 0): %s",
              pictureCount, firstRequests, secondRequests, secondRequests == 0 ? "goal met" : "GOAL NOT MET");
        printRatio("list of 9 pictures", double(firstNs), double(secondNs));
        server_.clearRecords();
        const qint64 decodeNs = decodeNanoseconds(files);
        QVERIFY(decodeNs >= 0);
        QCOMPARE(previewRequestCount(server_.requests()), 0);
        qInfo("decoding the 9 pictures alone: %.2f ms", double(decodeNs) / 1e6);
    }

    // One picture never shown before, then the same id again, for several new ids.
    void singlePicture() {
        QList<qint64> firsts;
        QList<qint64> seconds;
        for (int round = 0; round < singleIdRounds; ++round) {
            const QString id = uploadPicture();
            QVERIFY(!id.isEmpty());
            const QList<FileUploadInfo> files{storedPicture(id)};
            FileThumbnailList first;
            first.show();
            firsts.append(displayNanoseconds(first, files));
            FileThumbnailList second;
            second.show();
            seconds.append(displayNanoseconds(second, files));
            QVERIFY(firsts.last() >= 0 && seconds.last() >= 0);
        }
        printRatio(qPrintable(QStringLiteral("one picture, median of %1 ids").arg(singleIdRounds)), median(firsts),
                   median(seconds));
    }
};

QTEST_MAIN(BenchPictureCache)
#include "bench_picture_cache.moc"
