#include "routes/home_routes.h"

#include "case_workflow.h"
#include "dev_caller.h"
#include "dev_router.h"
#include "paging.h"
#include "storage/case_money.h"
#include "storage/dev_stores.h"

#include <QJsonArray>

namespace HomeRoutes {

namespace {

// The banner's entries in effect, newest first.
struct BannerEntry {
    const char *content;
    const char *createTime;
    const char *createUserName;
};

const BannerEntry bannerEntries[] = {
    {"西湖调委会本月调解成功案件再创新高，感谢各位调解员的辛勤付出", "2026-11-28 09:30:00", "平台运营"},
    {"澄岚律所与平台签署合作协议，共同推进诉前调解", "2026-11-15 14:00:00", "平台运营"},
    {"平台将于每周日凌晨 2:00 至 4:00 进行系统维护", "2026-11-01 10:00:00", "系统管理员"},
};

DevResponse banner() {
    QJsonArray entries;
    for (const BannerEntry &entry : bannerEntries) {
        entries.append(QJsonObject{{QStringLiteral("content"), QString::fromUtf8(entry.content)},
                                   {QStringLiteral("createTime"), QString::fromUtf8(entry.createTime)},
                                   {QStringLiteral("createUserName"), QString::fromUtf8(entry.createUserName)}});
    }
    return DevResponse::ok(entries);
}

// Sums over every case of a list, in whole fen.
struct Sums {
    qint64 delegationFen = 0;
    qint64 paidFen = 0;
    qint64 subsidyFen = 0;
};

qint64 fenOf(const QJsonObject &record, const char *key) {
    return CaseMoney::fen(record.value(QLatin1String(key)).toDouble());
}

Sums sumsOf(const CaseStore &cases, const CaseStore::Query &query) {
    Sums sums;
    for (qint64 pageNumber = 1;; ++pageNumber) {
        const Paging paging = Paging::fromBody(
            QJsonObject{{QStringLiteral("pageNumber"), pageNumber}, {QStringLiteral("pageSize"), Paging::maxPageSize}});
        const QList<CaseStore::Row> rows = cases.list(query, paging);
        for (const CaseStore::Row &row : rows) {
            sums.delegationFen += fenOf(row.record, "delegationAmount");
            sums.paidFen += fenOf(row.record, "totalPay");
            sums.subsidyFen += fenOf(row.record, "subsidiesReceived");
        }
        if (rows.size() < Paging::maxPageSize) {
            return sums;
        }
    }
}

// The figures of one organization as the caller sees its lists: staff count only their own cases in
// mediation, as their list shows them. Cases taken are those in mediation, completed or reclaimed;
// cases received add the ones still waiting to be taken. The amounts are those of the cases in
// mediation and completed; this month's subsidy is what the cases still in mediation earned so far.
DevResponse figures(const DevRequest &request, DevStores &stores) {
    const QString companyId = request.pathTail();
    const DevCaller caller = DevCaller::of(request, stores);
    if (companyId.isEmpty() || !caller.isMember(companyId)) {
        return CaseWorkflow::notMember();
    }
    CaseStore::Query query;
    query.companyId = companyId;
    auto countOf = [&stores, &query](int group) {
        query.group = group;
        return stores.cases.count(query);
    };
    const qint64 pending = countOf(CaseStore::pending);
    const qint64 completed = countOf(CaseStore::completed);
    const qint64 reclaimed = countOf(CaseStore::reclaimed);
    query.mediatorId = caller.ownWorkOnly(companyId);
    const qint64 doing = countOf(CaseStore::doing);
    const Sums doingSums = sumsOf(stores.cases, query);
    query.mediatorId.clear();
    query.group = CaseStore::completed;
    const Sums completedSums = sumsOf(stores.cases, query);

    const qint64 taken = doing + completed + reclaimed;
    return DevResponse::ok(QJsonObject{
        {QStringLiteral("mediationCaseNum"), taken},
        {QStringLiteral("totalCaseNum"), taken + pending},
        {QStringLiteral("mediationAmount"), CaseMoney::yuan(doingSums.delegationFen + completedSums.delegationFen)},
        {QStringLiteral("repaymentAmount"), CaseMoney::yuan(doingSums.paidFen + completedSums.paidFen)},
        {QStringLiteral("allowance"), CaseMoney::yuan(doingSums.subsidyFen)},
        {QStringLiteral("totalAllowance"), CaseMoney::yuan(doingSums.subsidyFen + completedSums.subsidyFen)},
        {QStringLiteral("mediation"), doing},
        {QStringLiteral("complete"), completed},
        {QStringLiteral("recycle"), reclaimed},
    });
}

}  // namespace

void install(DevRouter &router, DevStores &stores) {
    router.add("GET", QStringLiteral("/order-service/caseInfoI/getPeopleMediationHome/"), DevRouter::Access::signedIn,
               [&stores](const DevRequest &request) { return figures(request, stores); });
    router.add("GET", QStringLiteral("/admin-service/scrollPanel/findAllEffective"), DevRouter::Access::signedIn,
               [](const DevRequest &) { return banner(); });
}

}  // namespace HomeRoutes
