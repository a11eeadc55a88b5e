/*
 * Pages organizations through one of two services, chosen once at construction. The keyword of a
 * first page is remembered, so loadMore keeps paging that search even after the search text
 * changes.
 */
#include "view_model/organization/search_organization_model.h"

#include "net/service/address_service.h"
#include "net/service/open_service.h"

SearchOrganizationModel::SearchOrganizationModel(AddressService &addresses, OpenService &open, bool signedIn)
    : addresses_(addresses), open_(open), signedIn_(signedIn) {}

QCoro::Task<> SearchOrganizationModel::loadMore() {
    auto keepAlive = shared_from_this();
    co_await BaseRefreshListSearchModel::loadMore(listedKeyword_);
}

QCoro::Task<QList<OrganizationItem>> SearchOrganizationModel::loadData(int pageNum, QString keyword) {
    auto keepAlive = shared_from_this();
    // Only a first page records the keyword; later pages arrive through loadMore carrying it.
    if (pageNum == firstPageNumber) {
        listedKeyword_ = keyword;
    }
    // Checked after recording, so an empty search also makes later loadMore pages empty, with no
    // request.
    if (keyword.isEmpty()) {
        co_return QList<OrganizationItem>();
    }
    if (signedIn_) {
        QList<OrganizationItem> page = co_await addresses_.getOrganizationData(keyword, pageNum);
        co_return page;
    }
    QList<OrganizationItem> page = co_await open_.getOrganizationDataWithOutLogin(keyword, pageNum);
    co_return page;
}
