/*
 * Starts the devserver. It reads the command line, opens the database and its stores, applies the
 * optional fixed clock, builds DevServer's options and fault rules, then listens on the loopback
 * address and runs the event loop. Each failed step prints one line to standard error and exits
 * with 1. The base URL is printed, and written to a file when asked, only once the port is known,
 * so a caller can wait for it before sending requests.
 */
#include "dev_server.h"
#include "storage/dev_database.h"
#include "storage/dev_stores.h"

#include <QCommandLineParser>
#include <QFile>
#include <QGuiApplication>
#include <QStandardPaths>

#include <cstdio>

int main(int argc, char *argv[]) {
    // Painting the demo pictures needs a GUI application, never a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    // Set before the options are built, because the default data directory below is derived from
    // the application name.
    QCoreApplication::setApplicationName(QStringLiteral("chenglan-devserver"));

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Stand-in platform server for the 澄岚调解 client."));
    parser.addHelpOption();
    const QCommandLineOption portOption(QStringLiteral("port"), QStringLiteral("Port to listen on (0: any free one)."),
                                        QStringLiteral("port"), QStringLiteral("0"));
    const QCommandLineOption dataOption(
        QStringLiteral("data-dir"), QStringLiteral("Directory of the database."), QStringLiteral("dir"),
        QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
    const QCommandLineOption reseedOption(QStringLiteral("reseed"), QStringLiteral("Start again from the demo data."));
    const QCommandLineOption faultOption(QStringLiteral("fault"),
                                         QStringLiteral("A fault for a path: path=delayMs:status:code:body."),
                                         QStringLiteral("rule"));
    const QCommandLineOption devOption(QStringLiteral("dev-endpoints"),
                                       QStringLiteral("Serve the development endpoints under /api/dev."));
    const QCommandLineOption addressFileOption(QStringLiteral("address-file"),
                                               QStringLiteral("Write the base URL to this file once listening."),
                                               QStringLiteral("file"));
    const QCommandLineOption heartBeatOption(QStringLiteral("heartbeat-ms"),
                                             QStringLiteral("STOMP heart-beat interval of the broker (0: none)."),
                                             QStringLiteral("ms"), QStringLiteral("5000"));
    const QCommandLineOption maxUploadOption(QStringLiteral("max-upload-mb"),
                                             QStringLiteral("Largest request body accepted, in MB."),
                                             QStringLiteral("mb"), QStringLiteral("50"));
    const QCommandLineOption converterOption(
        QStringLiteral("converter"),
        QStringLiteral("Word-to-PDF command with {input} and {outdir}; empty for none (default: LibreOffice's"
                       " soffice when it is on the PATH)."),
        QStringLiteral("command"));
    const QCommandLineOption converterTimeoutOption(QStringLiteral("converter-timeout-ms"),
                                                    QStringLiteral("Time limit of one conversion."),
                                                    QStringLiteral("ms"), QStringLiteral("60000"));
    const QCommandLineOption clockOption(
        QStringLiteral("clock"),
        QStringLiteral("Stand the clock that case deadlines are judged by still at this time (yyyy-MM-dd HH:mm:ss)."),
        QStringLiteral("time"));
    const QCommandLineOption reclaimOption(
        QStringLiteral("reclaim-overdue"),
        QStringLiteral("Reclaim cases in mediation whose deadline has passed, at start and every minute."));
    parser.addOptions({portOption, dataOption, reseedOption, faultOption, devOption, addressFileOption, heartBeatOption,
                       maxUploadOption, converterOption, converterTimeoutOption, clockOption, reclaimOption});
    parser.process(application);

    DevDatabase database;
    DevStores stores(database);
    QString problem;
    // prepare runs only after the database has opened, and either step reports its reason in
    // problem; with --reseed, the database starts again from the demo data.
    if (!database.open(parser.value(dataOption), parser.isSet(reseedOption), &problem) || !stores.prepare(&problem)) {
        std::fprintf(stderr, "devserver: cannot open the database: %s\n", qPrintable(problem));
        return 1;
    }

    if (parser.isSet(clockOption)) {
        // From here on, case deadlines are judged by this fixed time in place of the current one.
        const std::optional<QDateTime> now = CaseStore::timeOf(parser.value(clockOption));
        if (!now) {
            std::fprintf(stderr, "devserver: --clock must be a time like 2026-12-01 09:00:00\n");
            return 1;
        }
        stores.cases.setClock(now);
    }

    const qint64 maxUploadMb = parser.value(maxUploadOption).toLongLong();
    // A non-number reads as 0 and is refused like an explicit 0; the upper bound keeps the byte
    // count, at most 4096 × 1024 × 1024, far inside qint64.
    if (maxUploadMb <= 0 || maxUploadMb > 4096) {
        std::fprintf(stderr, "devserver: --max-upload-mb must lie in 1…4096\n");
        return 1;
    }
    // The values follow the member order of Options: devEndpoints, heartBeatMs, maxUploadBytes,
    // converterCommand, converterTimeoutMs, reclaimOverdue. An empty --converter passes an empty
    // text, which commandFrom turns into no converter, while leaving the option out lets
    // commandFrom look for soffice.
    const DevServer::Options options{
        parser.isSet(devOption), parser.value(heartBeatOption).toInt(),
        maxUploadMb * 1024 * 1024,
        DocumentConverter::commandFrom(parser.isSet(converterOption) ? std::optional(parser.value(converterOption))
                                                                     : std::nullopt),
        parser.value(converterTimeoutOption).toInt(), parser.isSet(reclaimOption)};
    DevServer server(stores, options);
    // Rules are added in command-line order, so a later rule for the same path replaces an earlier
    // one; a single bad rule stops the start.
    for (const QString &rule : parser.values(faultOption)) {
        if (!server.faults().addFromText(rule)) {
            std::fprintf(stderr, "devserver: bad fault \"%s\"\n", qPrintable(rule));
            return 1;
        }
    }

    const quint16 port = server.serve(QHostAddress::LocalHost, quint16(parser.value(portOption).toUInt()));
    if (port == 0) {
        std::fprintf(stderr, "devserver: cannot listen on port %s\n", qPrintable(parser.value(portOption)));
        return 1;
    }
    const QString baseUrl = QStringLiteral("http://127.0.0.1:%1%2").arg(port).arg(QLatin1String(DevServer::apiPrefix));
    std::printf("devserver listening on %s\n", qPrintable(baseUrl));
    // Flushed so that a parent reading through a pipe sees the line at once, because stdout is
    // block-buffered there.
    std::fflush(stdout);
    if (parser.isSet(addressFileOption)) {
        QFile file(parser.value(addressFileOption));
        // A file that cannot be opened is skipped without a message, and the server still runs.
        if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
            file.write(baseUrl.toUtf8());
        }
    }
    return QGuiApplication::exec();
}
