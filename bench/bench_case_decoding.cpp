// Decoding a page of 100 cases into the client's records against the bare JSON parse of the same
// bytes. The page is the demo committee's first page "in mediation" (cases with debtors, rules,
// agreements and their repayments) as a devserver started here answers it. Prints both medians and
// their ratio; the goal is a ratio of at most 1.5. Also prints the median of reading the records from
// the page already parsed, the part of the cost that is ours.
#include "model/entity/case/case_page_query.h"
#include "model/entity/case/external_mediation_response.h"
#include "model/entity/case/external_mediation_search.h"
#include "net/api/json_decoder.h"
#include "net/api/response_data.h"
#include "support/demo_people.h"
#include "support/dev_server_process.h"

#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <algorithm>
#include <functional>

namespace {

constexpr int defaultRounds = 300;
constexpr double goalRatio = 1.5;

QByteArray pageRequest() {
    ExternalMediationSearch search;
    search.status = CaseStatus::doing;
    search.lawyerCoId = DemoPeople::committeeId;
    search.role = QStringLiteral("-1");
    return QJsonDocument(CasePageQuery{1, 100, search.toJson()}.toJson()).toJson(QJsonDocument::Compact);
}

// What the client does with a response body: parse it, open the envelope, read the page's records.
ExternalMediationResponse decodePage(const QByteArray &bytes) {
    const JsonDecoder::Result decoded = JsonDecoder::decode(bytes);
    const std::optional<ResponseData> envelope = ResponseData::read(decoded.value);
    return ExternalMediationResponse::fromJson(envelope ? envelope->data.toObject() : QJsonObject());
}

double medianMs(QList<double> samples) {
    std::sort(samples.begin(), samples.end());
    const qsizetype middle = samples.size() / 2;
    return samples.size() % 2 ? samples.at(middle) : (samples.at(middle - 1) + samples.at(middle)) / 2.0;
}

double timeMs(const std::function<void()> &work) {
    QElapsedTimer timer;
    timer.start();
    work();
    return double(timer.nsecsElapsed()) / 1e6;
}

}  // namespace

class BenchCaseDecoding : public QObject {
    Q_OBJECT

private:
    QByteArray page_;

private Q_SLOTS:
    void initTestCase() {
        DevServerProcess server;
        QVERIFY(server.start());
        const QByteArray token =
            server.signIn(DevServerProcess::demoMobile).value(QStringLiteral("accessToken")).toString().toUtf8();
        QVERIFY(!token.isEmpty());
        const DevServerProcess::Reply reply =
            server.send("POST", QUrl(server.baseUrl() + QStringLiteral("/order-service/personMediate/findPageApp")),
                        pageRequest(), {{"Authorization", token}});
        QCOMPARE(reply.status, 200);
        page_ = reply.body;
        QCOMPARE(decodePage(page_).content.size(), 100);
    }

    // Both measured in the same rounds, alternating, so that the machine's load falls on both alike.
    void pageOf100Cases() {
        // Fewer rounds under a profiler: CHENGLAN_BENCH_ROUNDS=5 valgrind --tool=callgrind …
        const int rounds = qEnvironmentVariableIntValue("CHENGLAN_BENCH_ROUNDS") > 0
                               ? qEnvironmentVariableIntValue("CHENGLAN_BENCH_ROUNDS")
                               : defaultRounds;
        QList<double> bare;
        QList<double> records;
        QList<double> recordsOnly;
        qsizetype decodedCases = 0;
        const QJsonObject parsedPage = QJsonDocument::fromJson(page_).object().value(QStringLiteral("data")).toObject();
        for (int i = 0; i < rounds; ++i) {
            bare.append(timeMs([this] { QJsonDocument::fromJson(page_); }));
            records.append(timeMs([this, &decodedCases] { decodedCases += decodePage(page_).content.size(); }));
            recordsOnly.append(timeMs([&parsedPage] { ExternalMediationResponse::fromJson(parsedPage); }));
        }
        QCOMPARE(decodedCases, qsizetype(rounds) * 100);
        const double bareMs = medianMs(bare);
        const double recordsMs = medianMs(records);
        qInfo(
            "page of 100 cases, %lld bytes: bare parse median %.3f ms, records median %.3f ms, ratio %.2f "
            "(goal at most %.1f), %d rounds",
            qint64(page_.size()), bareMs, recordsMs, recordsMs / bareMs, goalRatio, rounds);
        qInfo("records from the parsed page alone: median %.3f ms", medianMs(recordsOnly));
    }
};

QTEST_GUILESS_MAIN(BenchCaseDecoding)
#include "bench_case_decoding.moc"
