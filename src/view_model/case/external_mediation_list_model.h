#pragma once

#include "model/entity/case/case_search_condition.h"
#include "model/entity/case/case_status.h"
#include "model/entity/case/external_mediate_receive_param.h"
#include "model/entity/case/external_mediation_info.h"
#include "model/entity/organization/company.h"
#include "view_model/base/base_refresh_list_model.h"
#include "view_model/organization/company_provider.h"

#include <QList>
#include <QPair>
#include <QSet>
#include <QStringList>

#include <functional>
#include <optional>

class MediateService;

// The cases of one group of the selected organization, a page of 100 at a time, with the filter,
// the ticked cases (by "caseId", in the order they were ticked) and the total of the last page.
class ExternalMediationListModel : public BaseRefreshListModel<ExternalMediationInfo> {
    Q_OBJECT
public:
    ExternalMediationListModel(CaseStatus status, CompanyProvider company, MediateService &service);

    CaseStatus status() const { return status_; }
    const CaseSearchCondition &condition() const { return condition_; }
    // "totalElements" of the last page loaded.
    int total() const { return total_; }

    QCoro::Task<QList<ExternalMediationInfo>> loadData(int pageNum) override;
    // Replaces the filter and reloads from the first page.
    QCoro::Task<> refreshByCondition(CaseSearchCondition condition);

    const QStringList &selection() const { return selection_; }
    bool hasSelectedCase() const { return !selection_.isEmpty(); }
    bool hasSelectedAll() const { return !selection_.isEmpty() && selection_.size() == list.size(); }
    bool isSelected(const ExternalMediationInfo &info) const;
    void setSelectState(const ExternalMediationInfo &info, bool ticked);
    void setAllSelectState(bool ticked);
    // "caseId" → "caseNo" of the loaded cases that are ticked, in list order.
    QList<QPair<QString, QString>> selectedCaseNumbers() const;

    // Each answers whether it succeeded; a failure has been shown as an error toast.
    QCoro::Task<bool> caseReceiving(ExternalMediationInfo info);
    QCoro::Task<bool> caseBatchReceiving();
    QCoro::Task<bool> giveUpCase();

Q_SIGNALS:
    void selectionChanged();

private:
    ExternalMediateReceiveParam receiveParam(const ExternalMediationInfo &info) const;
    void clearSelection();
    void removeFromSelection(const QString &caseId);

    CaseStatus status_;
    CompanyProvider company_;
    MediateService &service_;
    CaseSearchCondition condition_;
    QStringList selection_;
    // The same ids as the selection, for lookups while rows paint.
    QSet<QString> selected_;
    int total_ = 0;
};
