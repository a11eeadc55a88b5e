#pragma once

#include "model/entity/bank_card/bank_card_add_param.h"
#include "model/entity/bank_card/bank_card_info.h"
#include "model/entity/bank_card/bank_organ.h"

#include <QJsonValue>
#include <QList>

#include <qcoro/qcorotask.h>

class BaseHttp;

// The user's bank cards ("/user-service/bankCard") and the banks they can belong to
// ("/transfer-service").
class BankCardService {
public:
    explicit BankCardService(BaseHttp &client);
    static BankCardService &instance();

    // Every card, of both kinds; a "data" that is not a list, or one card that does not decode, fails.
    QCoro::Task<QList<BankCardInfo>> bankCardList();
    QCoro::Task<QList<BankOrgan>> bankOrganList();
    QCoro::Task<QJsonValue> addBankCard(BankCardAddParam param);
    QCoro::Task<QJsonValue> deleteBank(QString id);

private:
    BaseHttp &client_;
};
