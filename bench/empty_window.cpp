// The yardstick of the start-up and memory benchmarks: a plain Qt window of the application's size
// with one line of Chinese text, quitting right after its first painted frame with the same BENCH
// line as the application's benchmark modes.
#include "app/bench_line.h"
#include "app/paint_watcher.h"

#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

int main(int argc, char *argv[]) {
    BenchLine::startClock();
    QApplication application(argc, argv);
    QWidget window;
    window.resize(1200, 760);
    auto *layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("澄岚调解")), 0, Qt::AlignCenter);

    PaintWatcher watcher;
    watcher.watch([&window](QWidget *painted) { return painted == &window; });
    QObject::connect(&watcher, &PaintWatcher::painted, &application, [] {
        BenchLine::print(QStringLiteral("empty-window"), QStringLiteral("emptyWindow"));
        QCoreApplication::exit(0);
    });
    window.show();
    return QApplication::exec();
}
