// What a mediator waits for when the case list loads: one page of 100 cases with conditions, asked of
// a devserver holding the demo committee's 1,200 cases, timed from the client's side (request sent
// to body received). Prints the median of 50 requests; the goal is under 20 ms in a release build.
#include "support/demo_people.h"
#include "support/dev_server_process.h"

#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>

namespace {

// An even count, so the median below averages the 25th and 26th sorted durations.
constexpr int requestCount = 50;
constexpr double goalMs = 20.0;

// Page 1 of 100 with status "1", applicant and area filters, and role "-1". The debtor filter is
// sent as JSON null.
QByteArray filteredPage() {
    const QJsonObject search{{QStringLiteral("status"), QStringLiteral("1")},
                             {QStringLiteral("lawyerCoId"), DemoPeople::committeeId},
                             {QStringLiteral("applierNameStr"), QStringLiteral("林")},
                             {QStringLiteral("debtorNameStr"), QJsonValue()},
                             {QStringLiteral("areaNameStr"), QStringLiteral("西湖区")},
                             {QStringLiteral("role"), QStringLiteral("-1")}};
    return QJsonDocument(QJsonObject{{QStringLiteral("pageNumber"), 1},
                                     {QStringLiteral("pageSize"), 100},
                                     {QStringLiteral("searchExample"), search}})
        .toJson(QJsonDocument::Compact);
}

}  // namespace

class BenchDevServerCases : public QObject {
    Q_OBJECT

private:
    // One devserver and one sign-in serve every request of the test case.
    DevServerProcess server_;
    QByteArray token_;

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(server_.start());
        // The access token is sent unchanged as the Authorization header of each request.
        token_ = server_.signIn(DevServerProcess::demoMobile).value(QStringLiteral("accessToken")).toString().toUtf8();
        QVERIFY(!token_.isEmpty());
    }

    void filteredPageOf100() {
        const QUrl url(server_.baseUrl() + QStringLiteral("/order-service/personMediate/findPageApp"));
        const QByteArray body = filteredPage();
        QList<double> durations;
        for (int i = 0; i < requestCount; ++i) {
            QElapsedTimer timer;
            timer.start();
            const DevServerProcess::Reply reply = server_.send("POST", url, body, {{"Authorization", token_}});
            // The timer covers only send(), so reading the envelope afterwards is not counted.
            durations.append(double(timer.nsecsElapsed()) / 1e6);
            const QJsonObject data = reply.envelope().value(QStringLiteral("data")).toObject();
            // Each reply must hold exactly 100 cases, so a short or empty page fails the run
            // instead of passing as a fast one.
            QCOMPARE(data.value(QStringLiteral("content")).toArray().size(), 100);
        }
        std::sort(durations.begin(), durations.end());
        // This formula is only right for an even count: it averages the two middle values.
        const double median = (durations.at(requestCount / 2 - 1) + durations.at(requestCount / 2)) / 2.0;
        // After sorting, the first duration is the fastest.
        qInfo("filtered page of 100 cases: median %.2f ms over %d requests (goal < %.0f ms), fastest %.2f ms", median,
              requestCount, goalMs, durations.first());
    }
};

QTEST_GUILESS_MAIN(BenchDevServerCases)
#include "bench_devserver_cases.moc"
