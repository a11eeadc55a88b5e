#pragma once

#include "model/entity/case/case_annex.h"
#include "model/entity/case/external_mediation_status.h"
#include "model/entity/case/repayment_info.h"
#include "model/entity/organization/company.h"
#include "view_model/base/base_model.h"
#include "view_model/case/payee_info.h"

#include <QList>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

// The update form's model: the payees of the case and the submission.
class ExternalMediateUpdateModel : public BaseModel {
    Q_OBJECT
public:
    // How a submission ended. `unknown`: the request may have reached the server but no answer
    // came back (a dropped connection or a time-out), so it may have been stored.
    enum class Outcome { stored, refused, unknown };

    struct SubmitResult {
        Outcome outcome = Outcome::refused;
        std::optional<QString> reviewId;
    };

    ExternalMediateUpdateModel(QString caseId, std::optional<Company> company);

    const QList<PayeeInfo> &payees() const { return payees_; }
    const std::optional<Company> &company() const { return company_; }

    // Busy; the previous update (not used) and the payees together; idle, or the error state.
    QCoro::Task<> initData();
    // Sends the update; a failure is shown as an error toast.
    QCoro::Task<SubmitResult> submit(QList<CaseAnnex> annexes, std::optional<QString> caseNo,
                                     ExternalMediationStatus submitType, RepaymentInfo repaymentInfo);
    // Whether an update of this kind is already waiting for review (after an unknown outcome).
    QCoro::Task<std::optional<QString>> findPendingReview(ExternalMediationStatus submitType);

private:
    QString caseId_;
    std::optional<Company> company_;
    QList<PayeeInfo> payees_;
};
