/*
 * Loads the bank list and filters it by the typed keyword, keeping the filtered copy in matching_.
 * A load counter drops the answers and errors of any load that a newer one has overtaken. The
 * keyword is applied again after each load, so a search survives a refresh.
 */
#include "view_model/bank_card/bank_organ_choose_model.h"

#include "net/service/bank_card_service.h"

#include <algorithm>

BankOrganChooseModel::BankOrganChooseModel(BankCardService &service) : service_(service) {}

QCoro::Task<bool> BankOrganChooseModel::initData(bool init) {
    auto keepAlive = shared_from_this();
    if (init) {
        setBusy();
    }
    const int load = ++loads_;
    try {
        const QList<BankOrgan> banks = co_await service_.bankOrganList();
        // Example: a pull-down starts load 2 while load 1 runs. When load 1 answers, 1 != 2, so it
        // answers false and leaves the list alone.
        if (load != loads_) {
            co_return false;
        }
        banks_ = banks;
    } catch (...) {
        if (load == loads_) {
            setError(std::current_exception());
        }
        co_return false;
    }
    applyKeyword();
    // Emptiness is judged on all banks, not on matching_, so a keyword without matches still
    // leaves the idle state.
    if (banks_.isEmpty()) {
        setEmpty();
    } else {
        setIdle();
    }
    co_return true;
}

void BankOrganChooseModel::search(const QString &keyword) {
    keyword_ = keyword;
    applyKeyword();
    notifyListeners();
}

void BankOrganChooseModel::applyKeyword() {
    if (keyword_.isEmpty()) {
        matching_ = banks_;
        return;
    }
    matching_.clear();
    std::copy_if(banks_.begin(), banks_.end(), std::back_inserter(matching_),
                 [this](const BankOrgan &bank) { return bank.matches(keyword_); });
}
