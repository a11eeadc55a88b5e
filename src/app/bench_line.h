#pragma once

#include <QByteArray>
#include <QString>

// The one machine-readable line a benchmark run prints on standard output when it quits:
//   BENCH mode=<mode> page=<page> rss_kb=<VmRSS> hwm_kb=<VmHWM> ms=<since main began>
//         anon_kb=<RssAnon> file_kb=<RssFile> window=<width>x<height>[ <extra>]
// The memory figures come from /proc/self/status (-1 where it cannot be read); the resident memory
// splits into the process's own (anonymous) pages and the mapped files' (libraries, fonts) pages.
// With the environment variable BENCH_SMAPS naming a file, /proc/self/smaps is copied there as well.
class BenchLine {
public:
    // Call first thing in main(), before the application object exists.
    static void startClock();
    static qint64 statusKb(const QByteArray &field);
    static void print(const QString &mode, const QString &page, const QString &extra = QString());
};
