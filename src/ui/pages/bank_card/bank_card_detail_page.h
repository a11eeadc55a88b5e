#pragma once

#include "model/entity/bank_card/bank_card_info.h"

#include <QVariant>
#include <QWidget>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class BankCardModel;
class BankCardService;
class OverlayDialog;
class QLabel;
class QPushButton;

// One card with its full number, grouped in fours (the only place the whole number is shown), and
// "解绑", which closes the page with true once the card is unbound.
class BankCardDetailPage : public QWidget {
    Q_OBJECT
public:
    BankCardDetailPage(BankCardInfo card, BankCardService &service, QWidget *parent = nullptr);
    ~BankCardDetailPage() override;

    // In the side window "银行卡管理"; `closed` gets whether the card was unbound.
    static OverlayDialog *show(QWidget *context, const BankCardInfo &card, BankCardService &service,
                               std::function<void(bool)> closed);
    static bool acceptsArgument(const QVariant &argument) { return argument.canConvert<BankCardInfo>(); }

    QLabel *number() const { return number_; }
    QPushButton *unbindButton() const { return unbind_; }

private:
    QWidget *buildBox();
    QCoro::Task<> unbind();

    BankCardInfo card_;
    std::shared_ptr<BankCardModel> model_;
    QLabel *number_ = nullptr;
    QPushButton *unbind_ = nullptr;
    bool busy_ = false;
};
