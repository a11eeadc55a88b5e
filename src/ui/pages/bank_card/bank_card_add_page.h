#pragma once

#include "view_model/bank_card/bank_card_add_form.h"

#include <QWidget>

#include <functional>
#include <memory>

#include <qcoro/qcorotask.h>

class AddressService;
class BankCardModel;
class BankCardService;
class LabelledTextField;
class OverlayDialog;
class QPushButton;

// Binds a personal card: the holder, the number (grouped in fours as it is typed), the bank from the
// bank chooser, the branch and its area from the area selector, then "确认". The first field left
// empty is told; a stored card closes the page with true, a refused one keeps everything typed.
class BankCardAddPage : public QWidget {
    Q_OBJECT
public:
    BankCardAddPage(BankCardService &service, AddressService &addresses, QWidget *parent = nullptr);
    ~BankCardAddPage() override;

    // In the side window "添加银行卡"; `closed` gets whether a card was bound.
    static OverlayDialog *show(QWidget *context, BankCardService &service, AddressService &addresses,
                               std::function<void(bool)> closed);

    LabelledTextField *holderField() const { return holder_; }
    LabelledTextField *numberField() const { return number_; }
    LabelledTextField *bankField() const { return bank_; }
    LabelledTextField *branchField() const { return branch_; }
    LabelledTextField *areaField() const { return area_; }
    QPushButton *confirmButton() const { return confirm_; }
    // What the form holds now.
    BankCardAddForm form() const;

    void chooseBank();
    void chooseArea();
    QCoro::Task<> submit();

    static constexpr int textLength = 30;
    static constexpr int numberLength = 32;

private:
    LabelledTextField *field(const QString &title, const QString &hint, std::function<void()> onTap = {});

    BankCardService &service_;
    AddressService &addresses_;
    std::shared_ptr<BankCardModel> model_;
    std::optional<BankOrgan> chosenBank_;
    std::optional<AddressInfo> chosenProvince_;
    LabelledTextField *holder_ = nullptr;
    LabelledTextField *number_ = nullptr;
    LabelledTextField *bank_ = nullptr;
    LabelledTextField *branch_ = nullptr;
    LabelledTextField *area_ = nullptr;
    QPushButton *confirm_ = nullptr;
    bool busy_ = false;
};
