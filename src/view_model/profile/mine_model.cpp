/*
 * Loads the withdrawal figures, in fen, from ExpenditureService and shows two of them as grouped
 * yuan; initData wraps the load with the error state and a toast.
 */
#include "view_model/profile/mine_model.h"

#include "net/service/expenditure_service.h"
#include "util/money.h"

MineModel::MineModel(ExpenditureService &service) : service_(service) {}

QString MineModel::inReviewWithdrawal() const { return Money::groupedYuan(stat_.inReviewWithdrawal); }

QString MineModel::totalWithdrawal() const { return Money::groupedYuan(stat_.totalWithdrawal); }

QCoro::Task<> MineModel::loadIncomeStatistics() {
    auto keepAlive = shared_from_this();
    const CashStat stat = co_await service_.getCountPWithdrawalAmount();
    // Assigned only after the await succeeds, so a failed load leaves the old figures.
    stat_ = stat;
}

QCoro::Task<> MineModel::initData() {
    auto keepAlive = shared_from_this();
    try {
        co_await loadIncomeStatistics();
    } catch (...) {
        setError(std::current_exception());
        showErrorMessage();
        co_return;
    }
    // Reached only on success; the failure path returns above without setting idle.
    setIdle();
}
