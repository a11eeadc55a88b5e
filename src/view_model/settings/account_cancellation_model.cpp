/*
 * Sends the account-closing request through runAction, which answers whether it succeeded, while
 * the model is kept alive.
 */
#include "view_model/settings/account_cancellation_model.h"

#include "net/service/user_service.h"

AccountCancellationModel::AccountCancellationModel(UserService &service) : service_(service) {}

QCoro::Task<bool> AccountCancellationModel::cancelAccount() {
    auto keepAlive = shared_from_this();
    QCoro::Task<QJsonValue> request = service_.cancelAccount();
    const bool closed = co_await runAction(std::move(request));
    co_return closed;
}
