#pragma once

#include "model/entity/address_book/address_list_item.h"
#include "view_model/base/base_refresh_list_model.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

class AddressService;

// The members of the user's organizations whose names match the search text, by organization. The
// answer holds every match at once: there is never a further page.
class AddressListSearchModel : public BaseRefreshListSearchModel<AddressListItem> {
    Q_OBJECT
public:
    explicit AddressListSearchModel(AddressService &service);

protected:
    // An empty keyword asks for everything.
    QCoro::Task<QList<AddressListItem>> loadData(int pageNum, QString keyword) override;

private:
    AddressService &service_;
};
