#pragma once

#include "model/entity/profile/cash_stat.h"
#include "view_model/base/base_model.h"

#include <QString>

class ExpenditureService;

// The mine page's income figures, kept in fen.
class MineModel : public BaseModel {
    Q_OBJECT
public:
    explicit MineModel(ExpenditureService &service);

    qint64 canWithdrawal() const { return stat_.canWithdrawal; }
    // "#,##0.00"; "0.00" before the first load.
    QString inReviewWithdrawal() const;
    QString totalWithdrawal() const;

    // The figures from the server; a failure travels on and changes nothing.
    QCoro::Task<> loadIncomeStatistics();
    // loadIncomeStatistics(), then listeners are told. A failure gives the error state and its message as
    // a toast; the figures stay as they were.
    QCoro::Task<> initData();

private:
    ExpenditureService &service_;
    CashStat stat_;
};
