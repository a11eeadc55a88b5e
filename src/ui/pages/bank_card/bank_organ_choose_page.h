#pragma once

#include "model/entity/bank_card/bank_organ.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

#include <qcoro/qcorotask.h>

class BankCardService;
class BankOrganChooseModel;
class CommonSearchView;
class OverlayDialog;
class QPushButton;
class QStringListModel;
class RefreshController;
class RefreshListView;

// "选择开户行": a search bar with "查询" and the banks that match it; tapping a bank closes the window
// with it.
class BankOrganChoosePage : public QWidget {
    Q_OBJECT
public:
    explicit BankOrganChoosePage(BankCardService &service, QWidget *parent = nullptr);
    ~BankOrganChoosePage() override;

    // In the side window "选择开户行" (width factor 3.0); `chosen` gets the bank, none when closed otherwise.
    static OverlayDialog *show(QWidget *context, BankCardService &service,
                               std::function<void(std::optional<BankOrgan>)> chosen);

    BankOrganChooseModel &model() const { return *model_; }
    CommonSearchView *searchView() const { return search_; }
    QPushButton *searchButton() const { return searchButton_; }
    RefreshListView *list() const { return list_; }
    // The names listed now.
    QStringList shownBanks() const;
    void choose(int row);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *buildContent();
    void showBanks();

    std::shared_ptr<BankOrganChooseModel> model_;
    QStringListModel *rows_;
    RefreshController *refresh_;
    CommonSearchView *search_ = nullptr;
    QPushButton *searchButton_ = nullptr;
    RefreshListView *list_ = nullptr;
};
