#pragma once

#include "model/entity/profile/cash_stat.h"

#include <qcoro/qcorotask.h>

class BaseHttp;

// "/order-service/expenditureBill": the fees a mediator earned.
class ExpenditureService {
public:
    explicit ExpenditureService(BaseHttp &client);
    static ExpenditureService &instance();

    // The income figures; a "data" that is not an object fails.
    QCoro::Task<CashStat> getCountPWithdrawalAmount();

private:
    BaseHttp &client_;
};
