#pragma once

#include "model/entity/case/mediation_contact_info.h"
#include "view_model/base/base_list_model.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

class MediationContactService;

// The contacts of one debtor, the debtor's own entry first, and the actions on them. Saving and
// deleting answer whether they succeeded; their failures are shown as error toasts.
class MediationContactModel : public BaseListModel<MediationContactInfo> {
    Q_OBJECT
public:
    explicit MediationContactModel(MediationContactService &service);

    // With `init`, busy first. The list answered, own entry first; a failure gives the error state and false.
    QCoro::Task<bool> initData(QString relatedIdCard, bool init = false);
    // Adds the contact (without an id) or saves it; "修改成功" on success.
    QCoro::Task<bool> modify(MediationContactInfo contact);
    // Saves the debtor's own reachability and phone; "修改成功" on success.
    QCoro::Task<bool> modifySelf(QString idCard, QString isConnect, QString phone);
    // "删除成功" on success.
    QCoro::Task<bool> deleteContact(QString id);

    // The debtor's own entries first; the others keep their order.
    static QList<MediationContactInfo> selfFirst(const QList<MediationContactInfo> &contacts);

protected:
    QCoro::Task<QList<MediationContactInfo>> loadData() override;

private:
    MediationContactService &service_;
    QString relatedIdCard_;
};
