#include "app/bench_line.h"
#include "app/benchmark_switch.h"
#include "app/run_my_app.h"
#include "config/build_config.h"
#include "config/config_error.h"
#include "net/api/api_client.h"
#include "net/api/file_client.h"
#include "ui/style/theme.h"

#include <QApplication>

#include <cstdio>

#ifdef __GLIBC__
#include <malloc.h>
#endif

int main(int argc, char *argv[]) {
    BenchLine::startClock();
#ifdef __GLIBC__
    // Only a few threads allocate (the interface, the network and the JSON decoding). One arena lets
    // memory that one of them frees serve the others, instead of staying resident in an arena per
    // thread (about 4 MB less resident memory once every area has been visited).
    mallopt(M_ARENA_MAX, 1);
    // Blocks of a megabyte or more (pictures, drawn PDF pages, large bodies) come from the system and
    // go back to it when freed. Left to itself glibc raises this threshold after such a block is freed,
    // and the next ones of that size then stay resident in the heap once freed.
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
#endif
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("chenglan"));
    QApplication::setOrganizationName(QStringLiteral("chenglan"));
    QApplication::setOrganizationDomain(QStringLiteral("cn.chenglan"));
    QApplication::setApplicationVersion(QStringLiteral(CHENGLAN_VERSION));
    QApplication::setApplicationDisplayName(buildConfig().displayName);

    Theme::apply(application);
    try {
        buildConfig().hosts.applyOverrides(QApplication::arguments());
    } catch (const ConfigError &error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 2;
    }
    BenchmarkSwitch::start(BenchmarkSwitch::modeOf(QApplication::arguments()));
    runMyApp();
    // No request outlives the application: the awaiting models end as cancelled.
    QObject::connect(&application, &QCoreApplication::aboutToQuit, [] {
        ApiClient::instance().abortAll();
        FileClient::instance().abortAll();
    });
    return QApplication::exec();
}
