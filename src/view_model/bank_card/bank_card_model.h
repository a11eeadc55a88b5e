#pragma once

#include "model/entity/bank_card/bank_card_add_param.h"
#include "model/entity/bank_card/bank_card_info.h"
#include "view_model/base/base_list_model.h"

#include <QString>

#include <qcoro/qcorotask.h>

class BankCardService;

// The user's personal cards (organizations' cards are never shown or chosen), binding and unbinding.
// initData() loads them behind the busy view, refresh() quietly.
class BankCardModel : public BaseListModel<BankCardInfo> {
    Q_OBJECT
public:
    explicit BankCardModel(BankCardService &service);

    const QList<BankCardInfo> &cards() const { return list; }

    // "添加成功" on success; a failure is told as a toast and sets the error state.
    QCoro::Task<bool> add(BankCardAddParam param);
    // "解绑成功" on success, and the card leaves the list; a failure is told as a toast only.
    QCoro::Task<bool> deleteCard(QString id);

    static QList<BankCardInfo> personalOnly(const QList<BankCardInfo> &cards);

protected:
    QCoro::Task<QList<BankCardInfo>> loadData() override;

private:
    void removeCard(const QString &id);

    BankCardService &service_;
};
