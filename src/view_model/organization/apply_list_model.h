#pragma once

#include "model/entity/organization/emp_apply_item.h"
#include "view_model/base/base_refresh_list_model.h"

#include <QList>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

class AddressService;

// The pending applications to one organization, whose id travels as the search keyword, and the
// administrator's decisions on them. The server answers all of them at once, so there is never a
// further page to ask for.
class ApplyListModel : public BaseRefreshListSearchModel<EmpApplyItem> {
    Q_OBJECT
public:
    explicit ApplyListModel(AddressService &service);

    // Approves, or refuses with the remark; false without an id, and after a failure, which is shown
    // as an error toast.
    QCoro::Task<bool> handleApply(std::optional<QString> id, bool approve, QString remark);

protected:
    QCoro::Task<QList<EmpApplyItem>> loadData(int pageNum, QString keyword) override;

private:
    AddressService &service_;
};
