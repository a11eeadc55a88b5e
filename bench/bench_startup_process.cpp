// Start-up and resident memory as a user feels them, on whole processes started the same way:
//   (a) a plain Qt window of the same size with one line of Chinese text, to its first painted frame;
//   (b) the application signed out, to its first painted frame (the login page);
//   (c) the application with a stored session, to the home page painted with the organization's figures.
// startUp() runs each 20 times, interleaved, and prints the median wall time (process start to exit)
// and the median peak resident memory, with b/a and c/a; the goal is b/a within 1.5.
// startUpInstructions() counts the same start-ups in instructions with callgrind, where installed.
// memoryTour() runs the application through all five areas (1,200 cases paged in per list where the
// seed has them) and back home, against (a); the goal is at most twice the window's resident memory.
// The processes run on the offscreen platform, or on xcb when DISPLAY is set.
#include "manager/memory_credential_store.h"
#include "manager/settings_file.h"
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "support/dev_server_process.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QJsonObject>
#include <QLoggingCategory>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <optional>

#include <qcoro/qcorotask.h>

namespace {

constexpr int startUpRuns = 20;
constexpr int tourRuns = 5;
constexpr int tourRows = 1200;
constexpr int processTimeoutMs = 180000;  // longer than the application gives itself
constexpr double startUpGoal = 1.5;
constexpr double memoryGoal = 2.0;

// One finished process: its wall time and the fields of its BENCH line.
struct Run {
    double wallMs = 0;
    QHash<QString, QString> fields;
    QByteArray errorOutput;

    double kb(const QString &name) const { return fields.value(name).toDouble(); }
};

struct Kind {
    QString label;
    QString program;
    QStringList arguments;
    QString configHome;
    QString expectedPage;
    // Each start with a session turns the stored token into a new one and ends the old session, so
    // a run that quits before it stored the new token would leave the next run signed out: every
    // such run starts from a fresh sign-in.
    bool signedIn = false;
};

double median(QList<double> values) {
    std::sort(values.begin(), values.end());
    const qsizetype middle = values.size() / 2;
    return values.size() % 2 ? values.at(middle) : (values.at(middle - 1) + values.at(middle)) / 2.0;
}

// The offscreen platform's own screen is 800x600, smaller than the application's window: a desktop-sized
// screen lets every window open at the size it asks for.
bool writeOffscreenScreen(const QString &path) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) &&
           file.write(R"({"screens": [{"name": "bench", "x": 0, "y": 0, "width": 1920, "height": 1080,)"
                      R"( "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})") > 0;
}

QHash<QString, QString> benchFields(const QByteArray &output) {
    QHash<QString, QString> fields;
    for (const QByteArray &line : output.split('\n')) {
        if (!line.startsWith("BENCH ")) {
            continue;
        }
        for (const QString &pair : QString::fromUtf8(line).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const qsizetype equals = pair.indexOf(QLatin1Char('='));
            if (equals > 0) {
                fields.insert(pair.left(equals), pair.mid(equals + 1));
            }
        }
    }
    return fields;
}

}  // namespace

class BenchStartupProcess : public QObject {
    Q_OBJECT

private:
    DevServerProcess server_;
    QTemporaryDir signedOut_;
    QTemporaryDir signedIn_;
    QTemporaryDir cache_;
    QString platform_;

    // The local store of a configuration folder as the application finds it: the user agreement
    // accepted and, for a session, the user with its token as a sign-in leaves them (the token in
    // the owner-only settings file, since no credential store answers here).
    static bool prepareStore(const QString &configHome, const std::optional<QJsonObject> &user) {
        const bool hadConfigHome = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", configHome.toUtf8());
        const QString path = SettingsFile::defaultPath();
        if (hadConfigHome) {
            qputenv("XDG_CONFIG_HOME", previous);
        } else {
            qunsetenv("XDG_CONFIG_HOME");
        }
        QCoro::waitFor(StorageManager::init(
            StorageManager::Options{path, std::make_shared<MemoryCredentialStore>(/*available=*/false)}));
        bool stored = StorageManager::putBool(StorageKeys::userAgree, true);
        if (user) {
            const QString token = user->value(StorageKeys::userTokenMember).toString();
            stored = stored && !token.isEmpty() && StorageManager::putObject(StorageKeys::user, *user) &&
                     QTest::qWaitFor(
                         [&token] { return StorageManager::getString(StorageKeys::userTokenFallback) == token; });
        }
        StorageManager::closeForTesting();
        return stored;
    }

    Kind emptyWindow() const {
        return Kind{QStringLiteral("(a) empty window"),
                    QStringLiteral(EMPTY_WINDOW_PATH),
                    {},
                    signedOut_.path(),
                    QStringLiteral("emptyWindow")};
    }

    Kind app(const QString &label, const QString &option, const QTemporaryDir &configHome,
             const QString &expectedPage) const {
        return Kind{label,
                    QStringLiteral(CHENGLAN_APP_PATH),
                    {option, QStringLiteral("--api-base-url"), server_.baseUrl()},
                    configHome.path(),
                    expectedPage,
                    &configHome == &signedIn_};
    }

    QList<Kind> startUpKinds() const {
        return {
            emptyWindow(),
            app(QStringLiteral("(b) login page"), QStringLiteral("--quit-after-first-frame"), signedOut_,
                QStringLiteral("loginPage")),
            app(QStringLiteral("(c) home with figures"), QStringLiteral("--quit-after-home-figures"), signedIn_,
                QStringLiteral("homePage")),
        };
    }

    // `wrapper` runs the process under another program (a profiler) when given.
    Run runOnce(const Kind &kind, const QStringList &wrapper = {}) {
        if (kind.signedIn && !prepareStore(kind.configHome, server_.signIn(DevServerProcess::demoMobile))) {
            qWarning().noquote() << kind.label << "could not store a session";
            return Run{};
        }
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), platform_);
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), kind.configHome);
        environment.insert(QStringLiteral("XDG_CACHE_HOME"), cache_.path());
        QProcess process;
        process.setProcessEnvironment(environment);
        process.setProgram(wrapper.isEmpty() ? kind.program : wrapper.first());
        process.setArguments(wrapper.isEmpty() ? kind.arguments
                                               : wrapper.mid(1) + QStringList{kind.program} + kind.arguments);
        QElapsedTimer timer;
        timer.start();
        process.start();
        const bool finished = process.waitForFinished(processTimeoutMs);
        Run run;
        run.wallMs = double(timer.nsecsElapsed()) / 1e6;
        run.fields = benchFields(process.readAllStandardOutput());
        run.errorOutput = process.readAllStandardError();
        if (!finished || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0 ||
            run.fields.value(QStringLiteral("page")) != kind.expectedPage) {
            qWarning().noquote() << kind.label << "did not end as expected; its error output:\n"
                                 << QString::fromUtf8(run.errorOutput).right(4000);
            process.kill();
            process.waitForFinished();
            run.fields.clear();
        }
        return run;
    }

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(signedOut_.isValid() && signedIn_.isValid() && cache_.isValid());
        // Storing a session logs the token's fallback every time; the benchmark's figures are what counts.
        QLoggingCategory::setFilterRules(QStringLiteral("default.debug=false"));
        QVERIFY(server_.start());
        QCoreApplication::setOrganizationName(QStringLiteral("chenglan"));
        QCoreApplication::setApplicationName(QStringLiteral("chenglan"));
        const QJsonObject user = server_.signIn(DevServerProcess::demoMobile);
        QVERIFY(!user.value(StorageKeys::userTokenMember).toString().isEmpty());
        QVERIFY(prepareStore(signedOut_.path(), std::nullopt));
        if (qEnvironmentVariableIsSet("DISPLAY")) {
            platform_ = QStringLiteral("xcb");
        } else {
            const QString screen = cache_.filePath(QStringLiteral("offscreen_screen.json"));
            QVERIFY(writeOffscreenScreen(screen));
            platform_ = QStringLiteral("offscreen:configfile=") + screen;
        }
        qInfo().noquote() << "platform" << platform_;
    }

    void startUp() {
        const QList<Kind> kinds = startUpKinds();
        QList<QList<double>> wallMs(kinds.size());
        QList<QList<double>> peakKb(kinds.size());
        QStringList windows(kinds.size());
        for (int round = 0; round < startUpRuns; ++round) {
            for (qsizetype k = 0; k < kinds.size(); ++k) {
                const Run run = runOnce(kinds.at(k));
                QVERIFY2(!run.fields.isEmpty(), qPrintable(kinds.at(k).label));
                wallMs[k].append(run.wallMs);
                peakKb[k].append(run.kb(QStringLiteral("hwm_kb")));
                windows[k] = run.fields.value(QStringLiteral("window"));
            }
        }
        const double emptyMs = median(wallMs.at(0));
        const double emptyKb = median(peakKb.at(0));
        qInfo("start-up, median of %d whole processes each:", startUpRuns);
        for (qsizetype k = 0; k < kinds.size(); ++k) {
            const double ms = median(wallMs.at(k));
            const double kb = median(peakKb.at(k));
            qInfo("  %-24s %7.1f ms (%.2fx)  peak RSS %7.1f MB (%.2fx)  window %s", qPrintable(kinds.at(k).label), ms,
                  ms / emptyMs, kb / 1024.0, kb / emptyKb, qPrintable(windows.at(k)));
        }
        const double loginRatio = median(wallMs.at(1)) / emptyMs;
        qInfo("  goal: login page within %.1fx of the empty window: %s (%.2fx)", startUpGoal,
              loginRatio <= startUpGoal ? "met" : "MISSED", loginRatio);
    }

    // The same three start-ups counted in instructions by callgrind, once each: steadier than wall
    // times on a loaded machine, blind to waiting (disk, network, the devserver).
    void startUpInstructions() {
        const QString valgrind = QStandardPaths::findExecutable(QStringLiteral("valgrind"));
        if (valgrind.isEmpty()) {
            QSKIP("valgrind is not installed");
        }
        static const QRegularExpression collected(QStringLiteral("Collected : (\\d+)"));
        const QList<Kind> kinds = startUpKinds();
        QList<double> instructions;
        for (const Kind &kind : kinds) {
            const QString profile = cache_.filePath(QStringLiteral("callgrind.out"));
            const Run run = runOnce(kind, {valgrind, QStringLiteral("--tool=callgrind"),
                                           QStringLiteral("--callgrind-out-file=") + profile});
            QVERIFY2(!run.fields.isEmpty(), qPrintable(kind.label));
            const auto match = collected.match(QString::fromUtf8(run.errorOutput));
            QVERIFY2(match.hasMatch(), "callgrind printed no instruction count");
            instructions.append(match.captured(1).toDouble());
        }
        qInfo("start-up in instructions (callgrind, one run each):");
        for (qsizetype k = 0; k < kinds.size(); ++k) {
            qInfo("  %-24s %7.1f M (%.2fx)", qPrintable(kinds.at(k).label), instructions.at(k) / 1e6,
                  instructions.at(k) / instructions.first());
        }
        const double loginRatio = instructions.at(1) / instructions.first();
        qInfo("  goal: login page within %.1fx of the empty window: %s (%.2fx)", startUpGoal,
              loginRatio <= startUpGoal ? "met" : "MISSED", loginRatio);
    }

    void memoryTour() {
        const Kind window = emptyWindow();
        const Kind tour = app(QStringLiteral("(t) tour of five areas"), QStringLiteral("--memory-tour"), signedIn_,
                              QStringLiteral("homePage"));
        QList<double> windowKb;
        QList<double> tourKb;
        QList<double> tourPeakKb;
        QString rows;
        for (int round = 0; round < tourRuns; ++round) {
            const Run plain = runOnce(window);
            QVERIFY2(!plain.fields.isEmpty(), qPrintable(window.label));
            windowKb.append(plain.kb(QStringLiteral("rss_kb")));
            const Run toured = runOnce(tour);
            QVERIFY2(!toured.fields.isEmpty(), qPrintable(tour.label));
            tourKb.append(toured.kb(QStringLiteral("rss_kb")));
            tourPeakKb.append(toured.kb(QStringLiteral("hwm_kb")));
            QVERIFY2(toured.kb(QStringLiteral("rows")) >= tourRows, "fewer cases paged in than the tour asks for");
            rows = toured.fields.value(QStringLiteral("rows")) + QStringLiteral(" (") +
                   QStringList{toured.fields.value(QStringLiteral("rows_doing")) + QStringLiteral(" 调解中"),
                               toured.fields.value(QStringLiteral("rows_pending")) + QStringLiteral(" 待接单"),
                               toured.fields.value(QStringLiteral("rows_completed")) + QStringLiteral(" 已完成"),
                               toured.fields.value(QStringLiteral("rows_reclaimed")) + QStringLiteral(" 已回收")}
                       .join(QStringLiteral(", ")) +
                   QLatin1Char(')');
        }
        const double ratio = median(tourKb) / median(windowKb);
        qInfo("resident memory, median of %d runs each:", tourRuns);
        qInfo("  (a) empty window            %7.1f MB", median(windowKb) / 1024.0);
        qInfo("  (t) after the tour, at home %7.1f MB (%.2fx), peak %7.1f MB; rows paged in: %s",
              median(tourKb) / 1024.0, ratio, median(tourPeakKb) / 1024.0, qPrintable(rows));
        qInfo("  goal: at most %.1fx the empty window: %s (%.2fx)", memoryGoal, ratio <= memoryGoal ? "met" : "MISSED",
              ratio);
    }
};

QTEST_MAIN(BenchStartupProcess)
#include "bench_startup_process.moc"
