// A 200 MB file uploaded through the file service to a devserver the benchmark starts, as a user
// attaching a large document does. Prints (a) how far the client's resident memory grows over its
// idle value while the file is sent (goal: under 16 MiB; the file is meant to stream from the disk)
// and (b) the largest share of the file sent between two progress reports (goal: at most 1 %).
#include "config/build_config.h"
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/api/file_client.h"
#include "net/service/file_service.h"
#include "support/dev_server_process.h"
#include "support/test_storage.h"
#include "support/wait_for.h"

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <limits>
#include <memory>

namespace {

constexpr qint64 mebibyte = 1024 * 1024;
constexpr qint64 fileBytes = 200 * 1000 * 1000;
constexpr qint64 memoryGoalBytes = 16 * mebibyte;
constexpr double progressGoalShare = 0.01;

// A field of this process's status in bytes ("VmRSS": resident now, "VmHWM": its peak); 0 when it
// cannot be read.
qint64 statusBytes(const QByteArray &field) {
    QFile status(QStringLiteral("/proc/self/status"));
    // A file of /proc tells no size: read it whole rather than line by line up to its end.
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QList<QByteArray> lines = status.readAll().split('\n');
    for (const QByteArray &line : lines) {
        if (line.startsWith(field + ':')) {
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    }
    return 0;
}

qint64 residentBytes() { return statusBytes("VmRSS"); }

// Lets "VmHWM" count from the current resident memory; false where the kernel does not allow it.
bool resetResidentPeak() {
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

// Bytes that do not compress, so that nothing on the way can make the transfer cheaper.
bool writeFile(const QString &path, qint64 size) {
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    QByteArray chunk(mebibyte, Qt::Uninitialized);
    for (qint64 written = 0; written < size; written += chunk.size()) {
        QRandomGenerator::global()->fillRange(reinterpret_cast<quint32 *>(chunk.data()), chunk.size() / 4);
        if (file.write(chunk.constData(), std::min<qint64>(chunk.size(), size - written)) < 0) {
            return false;
        }
    }
    return true;
}

// What the progress reports of one upload showed.
struct ProgressRecord {
    qint64 idleResident = 0;
    qint64 peakResident = 0;
    qint64 lastSent = 0;
    qint64 largestStep = 0;
    qint64 total = 0;
    int reports = 0;
    QElapsedTimer clock;
    qint64 lastReportMs = 0;
    qint64 longestPauseMs = 0;
    qint64 shortestPauseMs = std::numeric_limits<qint64>::max();  // between reports before the last

    void report(qint64 sent, qint64 totalBytes) {
        peakResident = std::max(peakResident, residentBytes());
        largestStep = std::max(largestStep, sent - lastSent);
        const qint64 pauseMs = clock.elapsed() - lastReportMs;
        longestPauseMs = std::max(longestPauseMs, pauseMs);
        if (reports > 0 && sent != totalBytes) {
            shortestPauseMs = std::min(shortestPauseMs, pauseMs);
        }
        lastReportMs = clock.elapsed();
        lastSent = sent;
        total = totalBytes;
        ++reports;
    }
};

const char *verdict(bool met) { return met ? "goal met" : "GOAL NOT MET"; }

// `kernelPeak`: the resident peak the kernel counted since the idle value was taken; 0 when unknown.
void printFigures(const ProgressRecord &record, double seconds, qint64 kernelPeak) {
    const qint64 growth = record.peakResident - record.idleResident;
    const double largestShare = double(record.largestStep) / double(record.total);
    qInfo("upload of %lld bytes in %.2f s (%.0f MB/s), %d progress reports", record.total, seconds,
          double(record.total) / 1e6 / seconds, record.reports);
    qInfo("resident memory: idle %.1f MiB, peak %.1f MiB, growth %.1f MiB (goal < %lld MiB): %s",
          double(record.idleResident) / mebibyte, double(record.peakResident) / mebibyte,
          double(growth) / mebibyte, memoryGoalBytes / mebibyte, verdict(growth < memoryGoalBytes));
    if (kernelPeak > 0) {
        // Between two progress reports too, as the kernel counts it.
        const qint64 peakGrowth = kernelPeak - record.idleResident;
        qInfo("resident memory by the kernel's peak: growth %.1f MiB (goal < %lld MiB): %s",
              double(peakGrowth) / mebibyte, memoryGoalBytes / mebibyte, verdict(peakGrowth < memoryGoalBytes));
    }
    qInfo("largest step between progress reports: %lld bytes, %.2f %% of the upload (goal <= %.0f %%): %s",
          record.largestStep, largestShare * 100.0, progressGoalShare * 100.0,
          verdict(largestShare <= progressGoalShare));
    qInfo("pauses between progress reports: longest %lld ms, shortest before the last %lld ms",
          record.longestPauseMs, record.shortestPauseMs);
}

}  // namespace

class BenchUpload : public QObject {
    Q_OBJECT

private:
    DevServerProcess server_;
    QTemporaryDir files_;
    std::unique_ptr<TestStorage> storage_;

    QString writeSmallFile() {
        const QString path = files_.filePath(QStringLiteral("warm-up.bin"));
        return writeFile(path, 64 * 1024) ? path : QString();
    }

private Q_SLOTS:
    void initTestCase() {
        QStandardPaths::setTestModeEnabled(true);
        QVERIFY(files_.isValid());
        QVERIFY(server_.start({QStringLiteral("--max-upload-mb"), QStringLiteral("300")}));
        buildConfig().hosts.productionBaseUrl = server_.baseUrl();
        buildConfig().flavor = Flavor::production;
        storage_ = std::make_unique<TestStorage>();
        QVERIFY(StorageManager::putObject(StorageKeys::user, server_.signIn(DevServerProcess::demoMobile)));
    }

    void cleanupTestCase() { storage_.reset(); }

    void upload200MB() {
        const QString path = files_.filePath(QStringLiteral("large.bin"));
        QVERIFY(writeFile(path, fileBytes));
        // A small upload first, so that the idle value includes the client's connection and threads.
        const QString warmUp = writeSmallFile();
        QVERIFY(!warmUp.isEmpty());
        QVERIFY(TestAwait::waitFor(FileService::instance().upload(warmUp)).fileId.has_value());

        ProgressRecord record;
        const bool peakCounted = resetResidentPeak();
        record.idleResident = residentBytes();
        record.peakResident = record.idleResident;
        QElapsedTimer timer;
        timer.start();
        record.clock.start();
        const FileUploadInfo info = TestAwait::waitFor(
            FileService::instance().upload(path, [&record](qint64 sent, qint64 total) { record.report(sent, total); }));
        const double seconds = double(timer.elapsed()) / 1000.0;
        const qint64 kernelPeak = statusBytes("VmHWM");
        QVERIFY(info.fileId.has_value());
        QCOMPARE(record.lastSent, record.total);
        QVERIFY(record.total >= fileBytes);

        printFigures(record, seconds, peakCounted ? kernelPeak : 0);
    }
};

QTEST_GUILESS_MAIN(BenchUpload)
#include "bench_upload.moc"
