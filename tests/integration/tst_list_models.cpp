#include "net/service/mediate_service.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/wait_for.h"
#include "view_model/case/external_mediation_list_model.h"

#include <QTest>

namespace {

const QString listPath = QStringLiteral("/order-service/personMediate/findPageApp");

std::shared_ptr<ExternalMediationListModel> pendingCases() {
    return std::make_shared<ExternalMediationListModel>(
        CaseStatus::pending, [] { return std::optional(DemoPeople::committee()); }, MediateService::instance());
}

}  // namespace

// What a list model keeps beside its rows belongs to the newest load.
class TestListModels : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() {
        fixture_.init();
        fixture_.signIn();
    }
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    // The whole group is asked for first and answers last; the search for "张" answers first. The
    // total shown must be the search's, beside the search's rows.
    void anEarlierLoadsTotalNeverStands() {
        const CaseSearchCondition search{QStringLiteral("张"), std::nullopt, std::nullopt};
        auto alone = pendingCases();
        TestAwait::waitFor(alone->refreshByCondition(search));
        const int searchTotal = alone->total();
        auto wholeAlone = pendingCases();
        TestAwait::waitFor(wholeAlone->refreshByCondition(CaseSearchCondition{}));
        QVERIFY2(wholeAlone->total() != searchTotal, "the search must narrow the group");

        auto model = pendingCases();
        fixture_.server().setFault(listPath, QJsonObject{{QStringLiteral("delayMs"), 1500}}, 1);
        fixture_.server().clearRecords();
        QCoro::Task<> whole = model->refreshByCondition(CaseSearchCondition{});
        QVERIFY(fixture_.server().waitForRequest(QStringLiteral("POST"), listPath));
        QCoro::Task<> searched = model->refreshByCondition(search);
        TestAwait::waitFor(std::move(searched));
        TestAwait::waitFor(std::move(whole));
        QCOMPARE(model->total(), searchTotal);
        QCOMPARE(model->list.size(), alone->list.size());
    }

private:
    DevServerFixture fixture_;
};

QTEST_GUILESS_MAIN(TestListModels)
#include "tst_list_models.moc"
