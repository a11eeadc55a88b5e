/*
 * Loads the organizations through the address service and runs membership actions on them. Each
 * coroutine first holds a shared reference to the model so that it outlives the awaited request.
 * joinCompany keeps its own failure as the model error, while applyResign and setAdmin leave
 * success and failure handling to runAction.
 */
#include "view_model/address_book/address_list_model.h"

#include "net/service/address_service.h"

AddressListModel::AddressListModel(AddressService &service) : service_(service) {}

QCoro::Task<QList<AddressListItem>> AddressListModel::loadData() {
    auto keepAlive = shared_from_this();
    QList<AddressListItem> items = co_await service_.getAddressListSearchData();
    co_return items;
}

QCoro::Task<bool> AddressListModel::joinCompany(QString companyId) {
    auto keepAlive = shared_from_this();
    try {
        co_await service_.applyJoinCompany(companyId);
    } catch (...) {
        // The exception is classified and kept as the model's error state, and the caller only
        // sees false.
        setError(std::current_exception());
        co_return false;
    }
    co_return true;
}

QCoro::Task<bool> AddressListModel::applyResign(QString ecId) {
    auto keepAlive = shared_from_this();
    QCoro::Task<QJsonValue> request = service_.applyResign(ecId);
    const bool ended = co_await runAction(std::move(request));
    co_return ended;
}

QCoro::Task<bool> AddressListModel::setAdmin(QString ecId, bool revoke) {
    auto keepAlive = shared_from_this();
    QCoro::Task<QJsonValue> request = service_.setAdmin(ecId, revoke);
    const bool changed = co_await runAction(std::move(request));
    co_return changed;
}
