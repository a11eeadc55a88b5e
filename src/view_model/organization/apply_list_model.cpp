/*
 * Supplies the refresh list of pending join applications and sends an administrator's decision on
 * one. The base class asks loadData for pages, and only the first page reaches the server; the
 * handler set up here stops the footer from offering more once a non-empty list is shown.
 */
#include "view_model/organization/apply_list_model.h"

#include "net/service/address_service.h"

ApplyListModel::ApplyListModel(AddressService &service) : service_(service) {
    // Whatever its length, a loaded list is the whole of it: the footer never offers more.
    connect(this, &BaseModel::changed, this, [this] {
        // Only an idle footer is switched, so a loading or failed footer keeps its state; an empty
        // list leaves the footer as it is.
        if (refreshController()->footer() == RefreshController::Footer::idle && !list.isEmpty()) {
            refreshController()->loadNoData();
        }
    });
}

QCoro::Task<QList<EmpApplyItem>> ApplyListModel::loadData(int pageNum, QString keyword) {
    auto keepAlive = shared_from_this();
    // Any later page answers empty without a request, because the first page already held every
    // application.
    if (pageNum != firstPageNumber) {
        co_return QList<EmpApplyItem>();
    }
    QList<EmpApplyItem> applications = co_await service_.getNewApplyData(keyword);
    co_return applications;
}

QCoro::Task<bool> ApplyListModel::handleApply(std::optional<QString> id, bool approve, QString remark) {
    auto keepAlive = shared_from_this();
    if (!id) {
        co_return false;
    }
    // Approval is sent as "1" and refusal as "2", with the remark either way.
    const QString approveStatus = approve ? QStringLiteral("1") : QStringLiteral("2");
    QCoro::Task<QJsonValue> request = service_.handleApply(*id, approveStatus, remark);
    const bool decided = co_await runAction(std::move(request));
    co_return decided;
}
