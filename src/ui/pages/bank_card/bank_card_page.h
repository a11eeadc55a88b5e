#pragma once

#include "model/entity/bank_card/bank_card_info.h"

#include <QWidget>

#include <memory>

#include <qcoro/qcorotask.h>

class AddressService;
class BankCardModel;
class BankCardService;
class CardGridView;
class ClickableWidget;
class RefreshListView;
template <typename T>
class ListRowModel;

// "银行卡管理": "添加银行卡" and the personal cards, each with its masked number and "解绑". A card opens
// its detail; "解绑" (or Delete on the current card) unbinds it at once.
class BankCardPage : public QWidget {
    Q_OBJECT
public:
    BankCardPage(BankCardService &service, AddressService &addresses, QWidget *parent = nullptr);
    ~BankCardPage() override;

    BankCardModel &model() const { return *model_; }
    ClickableWidget *addRow() const { return add_; }
    CardGridView *grid() const { return grid_; }
    RefreshListView *list() const { return list_; }

    // Loads the cards again (the mine page's pull).
    QCoro::Task<> reload();
    void openCard(int row);
    QCoro::Task<> unbind(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildAddRow();
    void addCard();

    BankCardService &service_;
    AddressService &addresses_;
    std::shared_ptr<BankCardModel> model_;
    ListRowModel<BankCardInfo> *rows_;
    CardGridView *grid_;
    RefreshListView *list_;
    ClickableWidget *add_ = nullptr;
    bool unbinding_ = false;
};
