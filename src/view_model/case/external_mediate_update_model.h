#pragma once

#include "model/entity/case/case_annex.h"
#include "model/entity/case/external_mediation_status.h"
#include "model/entity/case/repayment_info.h"
#include "model/entity/organization/company.h"
#include "view_model/base/base_model.h"
#include "view_model/case/payee_info.h"
#include "view_model/case/submitted_update.h"

#include <QList>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

class MediateService;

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

    ExternalMediateUpdateModel(QString caseId, std::optional<Company> company, MediateService &service);

    const QList<PayeeInfo> &payees() const { return payees_; }
    const std::optional<Company> &company() const { return company_; }

    // Busy; the previous update (not used) and the payees together; idle, or the error state.
    QCoro::Task<> initData();
    // Notes the case's reviews, then sends the update; a failure is shown as an error toast. After an
    // unknown outcome the update is kept as the lost submission.
    QCoro::Task<SubmitResult> submit(QList<CaseAnnex> annexes, std::optional<QString> caseNo,
                                     ExternalMediationStatus submitType, RepaymentInfo repaymentInfo);

    // A submission whose outcome is unknown and was not found since.
    bool hasLostSubmission() const { return lostSubmission_.has_value(); }
    // Looks for the lost submission in the case's history: the review id of the entry created by it,
    // none while the history holds no such entry. Throws when the history cannot be read.
    QCoro::Task<std::optional<QString>> findLostSubmission();
    // The user was told that it was not found and may send again.
    void forgetLostSubmission() { lostSubmission_.reset(); }

private:
    QCoro::Task<QList<CaseReviewInfo>> history();

    MediateService &service_;
    QString caseId_;
    std::optional<Company> company_;
    QList<PayeeInfo> payees_;
    std::optional<SubmittedUpdate> lostSubmission_;
};
