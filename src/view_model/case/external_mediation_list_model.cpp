/*
 * Pages through one status group's cases for whichever organization the provider returns at that
 * moment, and keeps the ticked cases both as an ordered list and as a set. loadData chooses the
 * reclaimed search or the general search by status, and it takes the total only from the newest
 * load. The selection methods keep selection_ and selected_ in step, and each change emits
 * selectionChanged and notifies listeners. Receiving and giving up send their requests through
 * runAction and, on success, drop the handled cases from the selection.
 */
#include "view_model/case/external_mediation_list_model.h"

#include "manager/feedback.h"
#include "model/entity/case/external_mediate_receive_param.h"
#include "model/entity/case/external_mediation_search.h"
#include "model/entity/case/mediation_reclaimed_search.h"
#include "net/service/mediate_service.h"

ExternalMediationListModel::ExternalMediationListModel(CaseStatus status, CompanyProvider company,
                                                       MediateService &service)
    : status_(status), company_(std::move(company)), service_(service) {}

QCoro::Task<QList<ExternalMediationInfo>> ExternalMediationListModel::loadData(int pageNum) {
    auto keepAlive = shared_from_this();
    // The provider is asked on every load, so a change of organization shows on the next page.
    // Without a provider, a company or a company id, the page is empty and no request is made.
    const std::optional<Company> company = company_ ? company_() : std::nullopt;
    if (!company || company->id.isEmpty()) {
        co_return QList<ExternalMediationInfo>();
    }
    // A fresh first page clears the ticks so that ticks from the previous list don't carry over to
    // the reloaded one.
    if (pageNum == firstPageNumber) {
        clearSelection();
    }
    // The load number is taken before the request and checked after it by isNewestLoad.
    const int load = currentLoad();
    ExternalMediationResponse page;
    // The reclaimed group has its own endpoint and filters only by debtor name. The mediator and
    // area filters apply to the other groups.
    if (status_ == CaseStatus::reclaimed) {
        MediationReclaimedSearch search{company->id, condition_.debtorName, company->role};
        page = co_await service_.getMediationReclaimedList(pageNum, search);
    } else {
        ExternalMediationSearch search;
        search.status = status_;
        search.lawyerCoId = company->id;
        search.applierNameStr = condition_.mediatorName;
        search.debtorNameStr = condition_.debtorName;
        search.areaNameStr = condition_.countyAddress();
        search.role = company->role;
        page = co_await service_.getExternalMediationList(pageNum, search);
    }
    if (isNewestLoad(load)) {
        total_ = page.totalElements;  // an earlier load's total would show beside the newer rows
    }
    co_return page.content;
}

QCoro::Task<> ExternalMediationListModel::refreshByCondition(CaseSearchCondition condition) {
    auto keepAlive = shared_from_this();
    condition_ = std::move(condition);
    co_await refresh();
}

bool ExternalMediationListModel::isSelected(const ExternalMediationInfo &info) const {
    // A case without a caseId never counts as ticked.
    return info.caseId && selected_.contains(*info.caseId);
}

void ExternalMediationListModel::setSelectState(const ExternalMediationInfo &info, bool ticked) {
    if (!info.caseId) {
        return;
    }
    // Ticking an id that is already ticked leaves both containers unchanged, but the signal still
    // fires.
    if (ticked && !selected_.contains(*info.caseId)) {
        selection_.append(*info.caseId);
        selected_.insert(*info.caseId);
    } else if (!ticked) {
        removeFromSelection(*info.caseId);
    }
    Q_EMIT selectionChanged();
    notifyListeners();
}

// A loaded case without "caseId" is ticked as "".
void ExternalMediationListModel::setAllSelectState(bool ticked) {
    // Both containers are emptied first, so ticking all replaces the selection rather than adding
    // to it.
    selection_.clear();
    selected_.clear();
    if (ticked) {
        selection_.reserve(list.size());
        for (const ExternalMediationInfo &info : std::as_const(list)) {
            selection_.append(info.caseId.value_or(QString()));
        }
        // If the list holds the same caseId twice, selection_ keeps both copies while the set
        // keeps one.
        selected_ = QSet<QString>(selection_.cbegin(), selection_.cend());
    }
    Q_EMIT selectionChanged();
    notifyListeners();
}

QList<QPair<QString, QString>> ExternalMediationListModel::selectedCaseNumbers() const {
    QList<QPair<QString, QString>> numbers;
    // Walks the loaded list rather than selection_, so ticked ids that are not loaded are left
    // out.
    for (const ExternalMediationInfo &info : list) {
        if (info.caseId && selected_.contains(*info.caseId)) {
            numbers.append({*info.caseId, info.caseNo.value_or(QString())});
        }
    }
    return numbers;
}

QCoro::Task<bool> ExternalMediationListModel::caseReceiving(ExternalMediationInfo info) {
    auto keepAlive = shared_from_this();
    // Both are needed: id goes into the request, and caseId is the selection key.
    if (!info.id || !info.caseId) {
        Feedback::showError(QStringLiteral("案件数据出错"));
        co_return false;
    }
    // Built before the await: GCC 12 destroys temporaries inside a co_await expression twice.
    ExternalMediateReceiveParam param = receiveParam(info);
    QCoro::Task<> request = service_.externalMediateReceiving(std::move(param));
    const bool done = co_await runAction(std::move(request));
    if (!done) {
        co_return false;
    }
    // Only the received case is unticked; every other tick stays.
    removeFromSelection(*info.caseId);
    Q_EMIT selectionChanged();
    notifyListeners();
    co_return true;
}

QCoro::Task<bool> ExternalMediationListModel::caseBatchReceiving() {
    auto keepAlive = shared_from_this();
    QList<ExternalMediateReceiveParam> params;
    for (const ExternalMediationInfo &info : std::as_const(list)) {
        // Ticked cases lacking an id or a caseId are skipped. When none remain, the user gets an
        // error toast, the call answers false and no request is sent.
        if (info.id && info.caseId && selected_.contains(*info.caseId)) {
            params.append(receiveParam(info));
        }
    }
    if (params.isEmpty()) {
        Feedback::showError(QStringLiteral("请选择案件"));
        co_return false;
    }
    QCoro::Task<> request = service_.externalMediateBatchReceiving(std::move(params));
    const bool done = co_await runAction(std::move(request));
    if (!done) {
        co_return false;
    }
    clearSelection();
    co_return true;
}

QCoro::Task<bool> ExternalMediationListModel::giveUpCase() {
    auto keepAlive = shared_from_this();
    // An empty selection answers false with no toast and no request.
    if (selection_.isEmpty()) {
        co_return false;
    }
    QCoro::Task<> request = service_.giveUpExternalMediation(selection_);
    const bool done = co_await runAction(std::move(request));
    if (!done) {
        co_return false;
    }
    clearSelection();
    co_return true;
}

ExternalMediateReceiveParam ExternalMediationListModel::receiveParam(const ExternalMediationInfo &info) const {
    // The company is read again when the request is built. Without one, only the id is set.
    const std::optional<Company> company = company_ ? company_() : std::nullopt;
    ExternalMediateReceiveParam param;
    param.id = info.id;
    if (company) {
        param.lawyerCoId = company->id;
        param.lawyerCoName = company->companyName;
        param.role = company->role;
    }
    return param;
}

void ExternalMediationListModel::clearSelection() {
    selection_.clear();
    selected_.clear();
    Q_EMIT selectionChanged();
    notifyListeners();
}

void ExternalMediationListModel::removeFromSelection(const QString &caseId) {
    // selection_ is touched only when the set actually held the id, which keeps the two containers
    // in step.
    if (selected_.remove(caseId)) {
        selection_.removeOne(caseId);
    }
}
