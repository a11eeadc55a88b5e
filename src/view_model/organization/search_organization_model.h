#pragma once

#include "model/entity/organization/organization_item.h"
#include "view_model/base/base_refresh_list_model.h"

#include <QList>
#include <QString>

#include <qcoro/qcorotask.h>

class AddressService;
class OpenService;

// The organizations found by name or id, page by page: through the signed-in search when `signedIn`,
// else through the open one (during registration). An empty text finds nothing and asks nobody.
class SearchOrganizationModel : public BaseRefreshListSearchModel<OrganizationItem> {
    Q_OBJECT
public:
    SearchOrganizationModel(AddressService &addresses, OpenService &open, bool signedIn);

    bool signedIn() const { return signedIn_; }
    // The next page of the search that filled the list (whatever text the box holds by now).
    QCoro::Task<> loadMore();

protected:
    QCoro::Task<QList<OrganizationItem>> loadData(int pageNum, QString keyword) override;

private:
    AddressService &addresses_;
    OpenService &open_;
    const bool signedIn_;
    QString listedKeyword_;  // the text of the search that filled the list
};
