#pragma once

#include "model/entity/case/case_review_info.h"
#include "model/entity/case/external_mediation_info.h"
#include "model/entity/case/external_mediation_status.h"
#include "model/entity/organization/company.h"
#include "view_model/base/base_model.h"

#include <QList>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

class MediateService;

// The case detail's model: the case as the list gave it, its detail and the history of its
// submitted updates, for the organization selected when the page opened.
class ExternalMediationInfoModel : public BaseModel {
    Q_OBJECT
public:
    ExternalMediationInfoModel(std::optional<Company> company, ExternalMediationInfo listCase, MediateService &service);

    const std::optional<Company> &company() const { return company_; }
    const ExternalMediationInfo &listCase() const { return listCase_; }
    const QString &caseId() const { return caseId_; }
    const std::optional<ExternalMediationInfo> &detail() const { return detail_; }
    const QList<CaseReviewInfo> &histories() const { return histories_; }

    // Loads the detail and the histories together; with isFirst the page shows the busy view
    // meanwhile. A failure of either is shown as an error toast and gives the error state.
    QCoro::Task<> loadData(bool isFirst = true);
    // Gives the case back; a failure is shown as an error toast and answers false.
    QCoro::Task<bool> giveUpCase();
    // Saves the mediation record's text; false without a loaded detail or on failure.
    QCoro::Task<bool> updateRemark(QString text);
    // Withdraws a submitted update that is still under review.
    QCoro::Task<bool> cancelReview(QString caseId, QString reviewId, ExternalMediationStatus stage);

    // Remembers that an entry of the history was opened or closed (the page shows it already).
    void setExpanded(int index, bool expanded);

private:
    QCoro::Task<> load();

    MediateService &service_;
    std::optional<Company> company_;
    ExternalMediationInfo listCase_;
    QString caseId_;
    std::optional<ExternalMediationInfo> detail_;
    QList<CaseReviewInfo> histories_;
};
