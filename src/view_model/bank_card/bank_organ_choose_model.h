#pragma once

#include "model/entity/bank_card/bank_organ.h"
#include "view_model/base/base_model.h"

#include <QList>
#include <QString>

class BankCardService;

// Every bank a card can belong to, and those that match the keyword typed in the chooser.
class BankOrganChooseModel : public BaseModel {
    Q_OBJECT
public:
    explicit BankOrganChooseModel(BankCardService &service);

    const QList<BankOrgan> &banks() const { return banks_; }
    const QList<BankOrgan> &matching() const { return matching_; }
    QString keyword() const { return keyword_; }

    // With `init`, busy first. The banks, the keyword applied again; no bank at all gives the empty
    // state. A failure gives the error state and false.
    QCoro::Task<bool> initData(bool init = false);
    // initData() without the busy view (a pull-down).
    QCoro::Task<bool> refresh() { return initData(false); }
    // An empty keyword shows every bank; otherwise the banks whose name contains the keyword or is
    // contained in it, in the order received.
    void search(const QString &keyword);

private:
    void applyKeyword();

    BankCardService &service_;
    QList<BankOrgan> banks_;
    QList<BankOrgan> matching_;
    QString keyword_;
    int loads_ = 0;
};
