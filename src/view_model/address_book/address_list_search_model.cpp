/*
 * Fetches the matching members in one request; any page after the first answers empty, so paging
 * ends after one page.
 */
#include "view_model/address_book/address_list_search_model.h"

#include "net/service/address_service.h"

AddressListSearchModel::AddressListSearchModel(AddressService &service) : service_(service) {}

QCoro::Task<QList<AddressListItem>> AddressListSearchModel::loadData(int pageNum, QString keyword) {
    auto keepAlive = shared_from_this();
    if (pageNum != firstPageNumber) {
        co_return QList<AddressListItem>();
    }
    // An empty keyword is sent as no search name at all.
    const std::optional<QString> searchName = keyword.isEmpty() ? std::nullopt : std::optional<QString>(keyword);
    QList<AddressListItem> items = co_await service_.getAddressListSearchData(searchName);
    co_return items;
}
