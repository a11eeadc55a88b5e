#include "app/benchmark_switch.h"

#include "app/bench_line.h"
#include "net/api/api_client.h"
#include "net/api/file_client.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/case/case_page.h"
#include "ui/pages/case/external_mediate_list_page.h"
#include "ui/pages/home/achievements_panel.h"
#include "ui/pages/home/home_page.h"
#include "ui/pages/root/tab_page.h"
#include "view_model/case/external_mediation_list_model.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <array>
#include <chrono>
#include <exception>
#include <stdexcept>

#include <qcoro/qcorosignal.h>
#include <qcoro/qcorotimer.h>

namespace {

// More pages than the seed can hold: a list whose end never comes stops here.
constexpr int maxPagesPerList = 100;
// A run that never reaches its end (no organization, so no figures; a server that does not answer)
// gives up, so that a benchmark fails instead of waiting for ever.
constexpr std::chrono::minutes giveUpAfter{2};

QString pageShownIn(QWidget *window) {
    const auto *stack = window->findChild<PageStack *>(QString(), Qt::FindDirectChildrenOnly);
    const QWidget *top = stack ? stack->top() : nullptr;
    return top ? top->objectName() : QString();
}

HomePage *homePageAround(QWidget *widget) {
    for (QWidget *ancestor = widget; ancestor; ancestor = ancestor->parentWidget()) {
        if (auto *home = qobject_cast<HomePage *>(ancestor)) {
            return home;
        }
    }
    return nullptr;
}

QString groupName(CaseStatus group) {
    switch (group) {
    case CaseStatus::pending:
        return QStringLiteral("pending");
    case CaseStatus::doing:
        return QStringLiteral("doing");
    case CaseStatus::completed:
        return QStringLiteral("completed");
    case CaseStatus::reclaimed:
        return QStringLiteral("reclaimed");
    }
    return QString();
}

bool insideOf(const QWidget *outer, const QWidget *widget) { return widget == outer || outer->isAncestorOf(widget); }

}  // namespace

BenchmarkSwitch::Mode BenchmarkSwitch::modeOf(const QStringList &arguments) {
    if (arguments.contains(QStringLiteral("--memory-tour"))) {
        return Mode::memoryTour;
    }
    if (arguments.contains(QStringLiteral("--quit-after-home-figures"))) {
        return Mode::homeFigures;
    }
    if (arguments.contains(QStringLiteral("--quit-after-first-frame"))) {
        return Mode::firstFrame;
    }
    return Mode::off;
}

void BenchmarkSwitch::start(Mode mode) {
    if (mode == Mode::off) {
        return;
    }
    auto *benchmark = new BenchmarkSwitch(mode);
    benchmark->run();
}

BenchmarkSwitch::BenchmarkSwitch(Mode mode) : QObject(qApp), mode_(mode), watcher_(this) {
    QTimer::singleShot(giveUpAfter, this, [this] { finish(QStringLiteral("-"), QStringLiteral("error=gave_up"), 1); });
}

QCoro::Task<> BenchmarkSwitch::run() {
    try {
        switch (mode_) {
        case Mode::firstFrame:
            co_await quitAfterFirstFrame();
            break;
        case Mode::homeFigures:
            co_await quitAfterHomeFigures();
            break;
        case Mode::memoryTour:
            co_await tour();
            break;
        case Mode::off:
            break;
        }
    } catch (const std::exception &error) {
        finish(QStringLiteral("-"), QStringLiteral("error=") + QString::fromUtf8(error.what()).replace(' ', '_'), 1);
    } catch (...) {
        finish(QStringLiteral("-"), QStringLiteral("error=unknown"), 1);
    }
}

QCoro::Task<> BenchmarkSwitch::quitAfterFirstFrame() {
    QPointer<QWidget> window;
    watcher_.watch([&window](QWidget *painted) {
        if (!painted->isWindow()) {
            return false;
        }
        window = painted;
        return true;
    });
    co_await qCoro(&watcher_, &PaintWatcher::painted);
    finish(window ? pageShownIn(window) : QString());
}

QCoro::Task<> BenchmarkSwitch::quitAfterHomeFigures() {
    HomePage *home = co_await homeWithFiguresPainted();
    finish(home->objectName());
}

// The home page as soon as a frame has painted its figures panel with the organization's figures.
QCoro::Task<HomePage *> BenchmarkSwitch::homeWithFiguresPainted() {
    QPointer<HomePage> found;
    watcher_.watch([&found](QWidget *painted) {
        HomePage *home = homePageAround(painted);
        if (!home || !home->model()->performance() || !insideOf(home->achievements(), painted)) {
            return false;
        }
        found = home;
        return true;
    });
    co_await qCoro(&watcher_, &PaintWatcher::painted);
    if (!found) {
        throw std::runtime_error("the home page went away");
    }
    co_return found.data();
}

QCoro::Task<> BenchmarkSwitch::tour() {
    QPointer<HomePage> homePage = co_await homeWithFiguresPainted();
    QPointer<TabPage> tabs = homePage->window()->findChild<TabPage *>();
    if (!tabs) {
        throw std::runtime_error("no area frame");
    }
    co_await settle();
    if (!co_await visit(tabs, RootTab::cases)) {
        throw std::runtime_error("the area frame went away");
    }
    QPointer<CasePage> cases = tabs->tabStack(RootTab::cases)->findChild<CasePage *>();
    // The busiest groups first; the others only while the rows fall short of the target.
    const std::array<CaseStatus, 4> groups{CaseStatus::doing, CaseStatus::pending, CaseStatus::completed,
                                           CaseStatus::reclaimed};
    QStringList rows;
    int total = 0;
    for (CaseStatus group : groups) {
        if (total >= tourRowTarget) {
            break;
        }
        const int loaded = co_await pageIn(cases, group);
        total += loaded;
        rows.append(QStringLiteral("rows_%1=%2").arg(groupName(group)).arg(loaded));
    }
    const std::array<RootTab, 4> rest{RootTab::message, RootTab::addressList, RootTab::mine, RootTab::home};
    for (RootTab area : rest) {
        if (!co_await visit(tabs, area)) {
            throw std::runtime_error("the area frame went away");
        }
    }
    // Back home, its reload ended: one more frame with the figures.
    if (!homePage || !homePage->model()->performance()) {
        throw std::runtime_error("the home page lost its figures");
    }
    co_await paintOf(homePage);
    finish(QStringLiteral("homePage"), QStringLiteral("rows=%1 ").arg(total) + rows.join(QLatin1Char(' ')));
}

// Shows the area, waits for its frame and for the requests it started; false when the frame is gone.
QCoro::Task<bool> BenchmarkSwitch::visit(QPointer<TabPage> tabs, RootTab area) {
    if (!tabs) {
        co_return false;
    }
    tabs->changeSelectPage(rootTabIndex(area));
    co_await paintOf(tabs->tabStack(area));
    co_await settle();
    co_return bool(tabs);
}

// Shows the group's tab and pages its list in until it holds tourRowTarget rows or has no more;
// answers the rows loaded.
QCoro::Task<int> BenchmarkSwitch::pageIn(QPointer<CasePage> cases, CaseStatus group) {
    if (!cases) {
        throw std::runtime_error("no case area");
    }
    cases->setHandleType(CaseHandleType::externalMediate);
    cases->setCurrentTab(int(CasePage::tabTitles.indexOf(caseStatusLabel(group))));
    QPointer<ExternalMediateListPage> list = cases->listPage(group);
    if (!list) {
        throw std::runtime_error("no case list");
    }
    co_await settle();
    const auto model = list->model();
    if (model->list.isEmpty()) {
        co_await model->refresh();  // a tab that was current already was not reloaded
    }
    for (int page = 0; page < maxPagesPerList && model->list.size() < tourRowTarget &&
                       model->refreshController()->footer() != RefreshController::Footer::noMore;
         ++page) {
        co_await model->loadMore();
    }
    if (list) {
        co_await paintOf(list);
    }
    co_return int(model->list.size());
}

QCoro::Task<> BenchmarkSwitch::paintOf(QWidget *widget) {
    QPointer<QWidget> target = widget;
    if (!target) {
        co_return;
    }
    watcher_.watch([target](QWidget *painted) { return target && insideOf(target, painted); });
    target->update();  // a page already on screen may have nothing new to paint
    co_await qCoro(&watcher_, &PaintWatcher::painted);
}

// Until no request of the application's clients is in flight, then one more turn of the event
// loop for what was deferred (deleteLater, queued rebuilds).
QCoro::Task<> BenchmarkSwitch::settle() {
    const std::array<BaseHttp *, 2> clients{&ApiClient::instance(), &FileClient::instance()};
    for (BaseHttp *client : clients) {
        while (client->requestsInFlight() > 0) {
            co_await qCoro(client, &BaseHttp::allRequestsFinished);
        }
    }
    co_await QCoro::sleepFor(std::chrono::milliseconds(0));
}

void BenchmarkSwitch::finish(const QString &page, const QString &extra, int exitCode) {
    if (finished_) {
        return;  // one line per run, whichever way it ends first
    }
    finished_ = true;
    static const QStringList modeNames{QString(), QStringLiteral("first-frame"), QStringLiteral("home-figures"),
                                       QStringLiteral("memory-tour")};
    BenchLine::print(modeNames.value(int(mode_)), page, extra);
    QCoreApplication::exit(exitCode);
}
