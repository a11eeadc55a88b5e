/*
 * Pages through the selected organization's repayment agreements by state filter and search text,
 * and fetches the counts per state alongside them. On page 1, loadData drops counts that belong to
 * another organization and starts the count request without awaiting it, then requests the page.
 * loadCondition discards answers that a newer request has overtaken or that belong to an
 * organization no longer selected. exportRows turns the loaded agreements into text rows.
 */
#include "view_model/case/repayment_list_model.h"

#include "model/entity/case/repayment_search.h"
#include "net/service/case_service.h"
#include "util/date_util.h"
#include "util/money.h"

namespace {

// Converts the yuan amount to fen before formatting it as a plain number.
QString plainAmount(double yuan) { return Money::plainYuan(Money::fenOfYuan(yuan)); }

// A missing date gives an empty cell.
QString calendarDate(const std::optional<QString> &date) {
    return date ? DateUtil::formatDateStr(*date, QStringLiteral("yyyy-MM-dd")) : QString();
}

}  // namespace

RepaymentListModel::RepaymentListModel(CompanyProvider company, CaseService &service)
    : company_(std::move(company)), service_(service) {}

QCoro::Task<QList<RepaymentInfo>> RepaymentListModel::loadData(int pageNum, QString keyword) {
    auto keepAlive = shared_from_this();
    const std::optional<Company> company = company_ ? company_() : std::nullopt;
    // Without a provider or a company, the page is empty and neither request is made.
    if (!company) {
        co_return QList<RepaymentInfo>();
    }
    if (pageNum == firstPageNumber) {
        forgetCountsOfAnotherOrganization(*company);
        // Not awaited, so the page request goes out while the counts are still loading. The counts
        // reach listeners later through notifyListeners.
        loadCondition(*company, keyword);
    }
    RepaymentSearch search;
    search.process = statusFilter_;
    search.lawyerCoId = company->id;
    search.businessType = company->businessType;
    search.likeStr = keyword;
    QList<RepaymentInfo> page = co_await service_.getMediationRepaymentList(pageNum, search);
    co_return page;
}

// Counts of the organization selected before must not stand beside this one's list, not even until
// its own counts arrive or when asking for them fails.
void RepaymentListModel::forgetCountsOfAnotherOrganization(const Company &company) {
    if (company.id == conditionCompanyId_) {
        return;
    }
    // The organization is recorded even when no counts were held, so a later page 1 for the same
    // organization keeps the counts it receives.
    conditionCompanyId_ = company.id;
    if (condition_) {
        // Listeners are told only when counts were actually dropped.
        condition_.reset();
        notifyListeners();
    }
}

// A failure leaves the counts as they were; so does an answer for an organization no longer selected.
QCoro::Task<> RepaymentListModel::loadCondition(Company company, QString keyword) {
    auto keepAlive = shared_from_this();
    // For example, two page-1 loads take generations 1 and 2. If answer 1 arrives after request 2
    // has started, it is discarded.
    const int generation = ++conditionGeneration_;
    RepaymentSearch search;
    search.lawyerCoId = company.id;
    search.businessType = company.businessType;
    search.likeStr = keyword;
    try {
        RepaymentSearchCondition condition = co_await service_.getMediationRepaymentSearchCondition(search);
        // The selected organization is read again after the await, because it may have changed
        // meanwhile.
        const std::optional<Company> selected = company_ ? company_() : std::nullopt;
        if (generation == conditionGeneration_ && selected && selected->id == company.id) {
            condition_ = std::move(condition);
            notifyListeners();
        }
    } catch (...) {
        // the previous counts stay
    }
    // Emitted for every request, whether it was answered, failed or was discarded as outdated.
    Q_EMIT conditionLoadFinished();
}

QCoro::Task<> RepaymentListModel::filter(std::optional<RepaymentStatus> status) {
    auto keepAlive = shared_from_this();
    statusFilter_ = status;
    co_await refresh(false, QString());
}

QList<QStringList> RepaymentListModel::exportRows() const {
    QList<QStringList> rows{{QStringLiteral("债务人"), QStringLiteral("债权方"), QStringLiteral("案件编号"),
                             QStringLiteral("案件调解额"), QStringLiteral("协议结清额"), QStringLiteral("协议结清期限"),
                             QStringLiteral("已还金额"), QStringLiteral("剩余未还金额"), QStringLiteral("状态")}};
    // After the header comes one row per loaded agreement, in list order.
    for (const RepaymentInfo &info : list) {
        rows.append({info.debtorName, info.creditorName, info.caseNo, plainAmount(info.disposalAmount),
                     plainAmount(info.agreedRepaymentAmount), calendarDate(info.agreedRepaymentDate),
                     plainAmount(info.repaymentAmount), plainAmount(info.remainingAmount),
                     repaymentStatusLabel(info.repaymentStatus)});
    }
    return rows;
}
