// The case table with many cases loaded: appending a late page against an early one, painting the
// visible rows with 10,000 cases against 100, and the model work of select-all and one tick.
#include "manager/memory_credential_store.h"
#include "manager/storage_manager.h"
#include "net/service/mediate_service.h"
#include "ui/pages/case/case_table_model.h"
#include "ui/pages/case/case_table_view.h"
#include "ui/style/theme.h"
#include "view_model/case/external_mediation_list_model.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTest>

#include <qcoro/qcorotask.h>

namespace {

// Each field is built from n, so different n give different ids, case numbers and debtor names.
// The case number pads n to five digits with zeros: n=42 ends in 第00042号. The amounts grow with n:
// n=42 gives 1042 entrusted and 542 remaining.
ExternalMediationInfo caseNumber(int n) {
    ExternalMediationInfo info;
    info.id = QStringLiteral("r%1").arg(n);
    info.caseId = QStringLiteral("k%1").arg(n);
    info.caseNo = QStringLiteral("(2026)浙0106民调字第%1号").arg(n, 5, 10, QLatin1Char('0'));
    info.debtorName = QStringLiteral("债务人%1").arg(n);
    info.debtorDomicileArea = QStringLiteral("浙江省杭州市西湖区");
    info.delegationAmount = 1000 + n;
    info.remainingMediationAmount = 500 + n;
    info.disposalLawyerName = QStringLiteral("林清岚");
    return info;
}

// Appends `rows` records, numbered 0 to rows-1, straight to the model's list rather than through a
// page load, and emits nothing. The company provider answers an empty optional.
std::shared_ptr<ExternalMediationListModel> modelWith(int rows) {
    auto model = std::make_shared<ExternalMediationListModel>(
        CaseStatus::doing, [] { return std::optional<Company>(); }, MediateService::instance());
    for (int n = 0; n < rows; ++n) {
        model->list.append(caseNumber(n));
    }
    return model;
}

// Appends one page of 100 to a list of `loaded` cases shown in a table, as the model does.
qint64 appendNanoseconds(int loaded) {
    auto model = modelWith(loaded);
    CaseTableModel rows(model);
    CaseTableView table(&rows);
    table.resize(1200, 700);
    table.show();
    // The first grab paints the table once. Together with building the model and the view, it
    // stays outside the timed part below.
    table.grab();
    QElapsedTimer timer;
    timer.start();
    // New records are numbered from the current size so their ids never repeat earlier ones. For
    // loaded=4900 the page adds cases 4900 and up.
    const int first = int(model->list.size());
    for (int n = 0; n < MediateService::casePageSize; ++n) {
        model->list.append(caseNumber(first + n));
    }
    // The signal tells the table where the new rows begin. The viewport grab after it makes the
    // measured time include repainting.
    Q_EMIT model->rowsAppended(first);
    table.viewport()->grab();
    return timer.nsecsElapsed();
}

// Sorts the samples and takes the one at index size/2. With 15 rounds that is the 8th smallest;
// with an even count it would be the upper of the two middle values.
qint64 medianOf(const std::function<qint64()> &measure, int rounds = 15) {
    QList<qint64> times;
    for (int i = 0; i < rounds; ++i) {
        times.append(measure());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

class BenchCaseTable : public QObject {
    Q_OBJECT

private:
    QTemporaryDir settings_;

private Q_SLOTS:
    void initTestCase() {
        // Theme and storage are set up once, before any table is built. waitFor blocks until the
        // storage coroutine finishes.
        Theme::apply(*qApp);
        QCoro::waitFor(StorageManager::init(StorageManager::Options{
            settings_.filePath(QStringLiteral("settings.ini")), std::make_shared<MemoryCredentialStore>()}));
    }

    void appendingALatePage() {
        // 100 loaded cases means the append is page 2, and 4900 means page 50. The 1.2 goal is
        // only printed, never checked.
        const qint64 second = medianOf([] { return appendNanoseconds(100); });
        const qint64 fiftieth = medianOf([] { return appendNanoseconds(4900); });
        qInfo("append page 2: %.3f ms, page 50: %.3f ms, ratio %.2f (goal <= 1.2)", second / 1e6, fiftieth / 1e6,
              double(fiftieth) / second);
    }

    void paintingTheVisibleRows() {
        // Each size gets a fresh table that paints once before the median of repainting its
        // viewport alone is taken.
        const auto paintWith = [](int loaded) {
            auto model = modelWith(loaded);
            CaseTableModel rows(model);
            CaseTableView table(&rows);
            table.resize(1200, 700);
            table.show();
            table.grab();
            return medianOf([&table] {
                QElapsedTimer timer;
                timer.start();
                table.viewport()->grab();
                return timer.nsecsElapsed();
            });
        };
        const qint64 hundred = paintWith(100);
        const qint64 tenThousand = paintWith(10000);
        qInfo("paint with 100 loaded: %.3f ms, with 10,000: %.3f ms, ratio %.2f (goal <= 1.2)", hundred / 1e6,
              tenThousand / 1e6, double(tenThousand) / hundred);
    }

    void selectingOverTenThousand() {
        auto model = modelWith(10000);
        const qint64 selectAll = medianOf([&model] {
            QElapsedTimer timer;
            timer.start();
            model->setAllSelectState(true);
            const qint64 elapsed = timer.nsecsElapsed();
            // Clearing the selection after the timed part makes each round start from nothing
            // selected.
            model->setAllSelectState(false);
            return elapsed;
        });
        // Selects everything first, so each tick toggles a row within a full selection.
        model->setAllSelectState(true);
        int row = 0;
        const qint64 tick = medianOf([&model, &row] {
            // Stepping by 997 modulo the list size scatters the rows: with 10,000 cases, rounds 0,
            // 1 and 2 pick rows 0, 997 and 1994.
            const ExternalMediationInfo &info = model->list[(row++ * 997) % model->list.size()];
            QElapsedTimer timer;
            timer.start();
            model->setSelectState(info, !model->isSelected(info));
            return timer.nsecsElapsed();
        });
        qInfo("select-all over 10,000: %.3f ms, one tick: %.3f ms (goal < 1 ms each)", selectAll / 1e6, tick / 1e6);
    }
};

// QTEST_MAIN rather than the GUI-less form, since the benchmark shows and grabs widgets.
QTEST_MAIN(BenchCaseTable)
#include "bench_case_table.moc"
