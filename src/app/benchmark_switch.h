#pragma once

#include "app/paint_watcher.h"
#include "model/entity/case/case_status.h"
#include "view_model/root/root_tab.h"

#include <QObject>
#include <QPointer>
#include <QStringList>

#include <qcoro/qcorotask.h>

class CasePage;
class HomePage;
class TabPage;
class QWidget;

// Benchmark-only ways for the application to end itself, chosen on the command line; without
// one of the options nothing changes. Each mode prints one BenchLine when it quits.
//   --quit-after-first-frame    after the window's first painted frame, naming the page it shows
//                               (signed out, once the user agreement was accepted: the login page)
//   --quit-after-home-figures   after the home page was painted with the organization's figures
//                               (a stored session is needed)
//   --memory-tour               home; the cases, paging the "调解中" list, then "待接单" and the
//                               other groups while fewer than 1,200 rows are loaded in all; messages,
//                               address book, mine, home again; then the resident memory once every
//                               request has ended
class BenchmarkSwitch : public QObject {
    Q_OBJECT
public:
    enum class Mode { off, firstFrame, homeFigures, memoryTour };

    static constexpr int tourRowTarget = 1200;

    static Mode modeOf(const QStringList &arguments);
    // Starts the mode's run for this process (nothing for Mode::off); the switch belongs to qApp.
    static void start(Mode mode);

private:
    explicit BenchmarkSwitch(Mode mode);

    QCoro::Task<> run();
    QCoro::Task<> quitAfterFirstFrame();
    QCoro::Task<> quitAfterHomeFigures();
    QCoro::Task<> tour();
    QCoro::Task<HomePage *> homeWithFiguresPainted();
    QCoro::Task<bool> visit(QPointer<TabPage> tabs, RootTab area);
    QCoro::Task<int> pageIn(QPointer<CasePage> cases, CaseStatus group);
    QCoro::Task<> paintOf(QWidget *widget);
    QCoro::Task<> settle();
    void finish(const QString &page, const QString &extra = QString(), int exitCode = 0);

    Mode mode_;
    PaintWatcher watcher_;
    bool finished_ = false;
};
