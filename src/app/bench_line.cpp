/*
 * Builds the benchmark line from a timer that main() starts and from figures in /proc/self/status.
 * It also records the size of the first visible top-level window. print() reads each figure
 * afresh, optionally copies /proc/self/smaps, then writes and flushes the line. Any figure that
 * cannot be read prints as -1, and a missing window prints as "-".
 */
#include "app/bench_line.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QWidget>

#include <algorithm>
#include <cstdio>

namespace {

QElapsedTimer &sinceMain() {
    // A function-local static exists before the application object does. It stays invalid until
    // startClock(), which print() reports as ms=-1.
    static QElapsedTimer timer;
    return timer;
}

// With BENCH_SMAPS set to a file name, the process's memory map with the resident size of every
// mapping goes there too, for finding out where the memory went.
void keepMemoryMap() {
    const QString target = qEnvironmentVariable("BENCH_SMAPS");
    // An unset variable and an empty one both skip the copy.
    if (target.isEmpty()) {
        return;
    }
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    QFile copy(target);
    // If either file fails to open, nothing is written. Truncate drops an older map left in the
    // target file.
    if (smaps.open(QIODevice::ReadOnly) && copy.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        copy.write(smaps.readAll());
    }
}

QString windowSize() {
    const QWidgetList windows = QApplication::topLevelWidgets();
    // The first visible window in topLevelWidgets() order is used; hidden ones are skipped.
    const auto shown = std::find_if(windows.begin(), windows.end(), [](const QWidget *w) { return w->isVisible(); });
    return shown == windows.end() ? QStringLiteral("-")
                                  : QStringLiteral("%1x%2").arg((*shown)->width()).arg((*shown)->height());
}

}  // namespace

void BenchLine::startClock() { sinceMain().start(); }

qint64 BenchLine::statusKb(const QByteArray &field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    // Lines read like "VmRSS:\t  123456 kB".
    const QByteArray prefix = field + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(prefix)) {
            bool ok = false;
            // Example: after "VmRSS:", the text "\t  123456 kB" trims to "123456 kB", splits on
            // spaces to "123456", and gives 123456. A non-numeric first word gives -1.
            const qint64 kb = line.mid(prefix.size()).trimmed().split(' ').value(0).toLongLong(&ok);
            return ok ? kb : -1;
        }
    }
    // This is reached when no line starts with the field, for example a field name the kernel does
    // not provide.
    return -1;
}

void BenchLine::print(const QString &mode, const QString &page, const QString &extra) {
    const qint64 ms = sinceMain().isValid() ? sinceMain().elapsed() : -1;
    QString line = QStringLiteral("BENCH mode=%1 page=%2 rss_kb=%3 hwm_kb=%4 ms=%5 anon_kb=%6 file_kb=%7 window=%8")
                       .arg(mode, page.isEmpty() ? QStringLiteral("-") : page)
                       .arg(statusKb("VmRSS"))
                       .arg(statusKb("VmHWM"))
                       .arg(ms)
                       .arg(statusKb("RssAnon"))
                       .arg(statusKb("RssFile"))
                       .arg(windowSize());
    if (!extra.isEmpty()) {
        line += QLatin1Char(' ') + extra;
    }
    keepMemoryMap();
    std::printf("%s\n", line.toUtf8().constData());
    // stdout to a pipe is block-buffered. Flushing puts the line out at once, before the caller
    // quits.
    std::fflush(stdout);
}
