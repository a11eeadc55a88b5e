#pragma once

#include "model/entity/organization/company_join_review_info_detail.h"
#include "view_model/base/base_model.h"

#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

class AddressService;

// One join application of the signed-in user: its detail, withdrawing it and filing it again.
class ApplyJoinCompanyReviewModel : public BaseModel {
    Q_OBJECT
public:
    explicit ApplyJoinCompanyReviewModel(AddressService &service);

    const std::optional<CompanyJoinReviewInfoDetail> &detail() const { return detail_; }

    // Busy first; a failure gives the error state.
    QCoro::Task<> getReviewInfo(QString joinId);
    // Files a new application to the loaded detail's organization; false without one, and after a
    // failure, which is shown as an error toast.
    QCoro::Task<bool> joinCompany();
    // Withdraws the application; a failure is shown as an error toast and answers false.
    QCoro::Task<bool> cancelApplication(QString joinId);

private:
    AddressService &service_;
    std::optional<CompanyJoinReviewInfoDetail> detail_;
};
