#pragma once

#include "model/entity/address_book/address_list_item.h"
#include "view_model/base/base_list_model.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

class AddressService;

// The signed-in user's organizations with their members, loaded whole. The address book keeps one
// for its lifetime; actions on an organization run on throw-away instances.
class AddressListModel : public BaseListModel<AddressListItem> {
    Q_OBJECT
public:
    explicit AddressListModel(AddressService &service);

    // Applies to join the organization. A failure is kept as the model's error (its message is what the
    // page shows) and answers false.
    QCoro::Task<bool> joinCompany(QString companyId);
    // Ends the membership (leaving, or removing a member); a failure is shown as the error toast and
    // answers false.
    QCoro::Task<bool> applyResign(QString ecId);
    // Grants the membership the administrator role, or revokes it; a failure is shown as the error
    // toast and answers false.
    QCoro::Task<bool> setAdmin(QString ecId, bool revoke);

protected:
    QCoro::Task<QList<AddressListItem>> loadData() override;

private:
    AddressService &service_;
};
