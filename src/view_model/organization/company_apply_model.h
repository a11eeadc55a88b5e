#pragma once

#include "model/entity/organization/company_review_info.h"
#include "view_model/base/base_list_model.h"

#include <QList>

#include <qcoro/qcorotask.h>

class AddressService;

// The signed-in user's history: his creation requests, then his join applications, each in the
// order received. Both are asked at once; either failing fails the load.
class CompanyApplyModel : public BaseListModel<CompanyReviewInfo> {
    Q_OBJECT
public:
    explicit CompanyApplyModel(AddressService &service);

protected:
    QCoro::Task<QList<CompanyReviewInfo>> loadData() override;

private:
    AddressService &service_;
};
