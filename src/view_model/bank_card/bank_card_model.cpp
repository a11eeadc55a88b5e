/*
 * Loads the card list through the service and keeps only personal cards, then binds and unbinds
 * cards. add and deleteCard hand their request to runAction along with their success text. A
 * successful unbind removes the card from the list in place instead of loading the list again.
 */
#include "view_model/bank_card/bank_card_model.h"

#include "net/service/bank_card_service.h"

#include <algorithm>

BankCardModel::BankCardModel(BankCardService &service) : service_(service) {}

QList<BankCardInfo> BankCardModel::personalOnly(const QList<BankCardInfo> &cards) {
    QList<BankCardInfo> personal;
    std::copy_if(cards.begin(), cards.end(), std::back_inserter(personal),
                 [](const BankCardInfo &card) { return card.isPersonal(); });
    return personal;
}

QCoro::Task<QList<BankCardInfo>> BankCardModel::loadData() {
    auto keepAlive = shared_from_this();
    const QList<BankCardInfo> cards = co_await service_.bankCardList();
    QList<BankCardInfo> personal = personalOnly(cards);
    co_return personal;
}

QCoro::Task<bool> BankCardModel::add(BankCardAddParam param) {
    auto keepAlive = shared_from_this();
    QCoro::Task<QJsonValue> request = service_.addBankCard(std::move(param));
    // Passing toastAndErrorState makes a failure set the error state as well as show a toast,
    // unlike deleteCard, which passes no failure mode.
    const bool added =
        co_await runAction(std::move(request), QStringLiteral("添加成功"), ActionFailure::toastAndErrorState);
    co_return added;
}

QCoro::Task<bool> BankCardModel::deleteCard(QString id) {
    auto keepAlive = shared_from_this();
    QCoro::Task<QJsonValue> request = service_.deleteBank(id);
    const bool deleted = co_await runAction(std::move(request), QStringLiteral("解绑成功"));
    if (deleted) {
        removeCard(id);
    }
    co_return deleted;
}

void BankCardModel::removeCard(const QString &id) {
    // Every card with this id is removed. The list is announced as replaced, followed by the empty
    // state or a plain change.
    list.removeIf([&id](const BankCardInfo &card) { return card.id == id; });
    notifyListReplaced();
    if (list.isEmpty()) {
        setEmpty();
    } else {
        notifyListeners();
    }
}
