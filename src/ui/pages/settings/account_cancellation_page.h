#pragma once

#include <QWidget>

#include <memory>

#include <qcoro/qcorotask.h>

class AccountCancellationModel;
class OverlayDialog;
class QPushButton;
class UserService;

// Closing the account: what the server checks first, and "申请注销", which asks for confirmation (the
// account cannot be restored) and, once the account is closed, signs the user out.
class AccountCancellationPage : public QWidget {
    Q_OBJECT
public:
    explicit AccountCancellationPage(UserService &service, QWidget *parent = nullptr);
    ~AccountCancellationPage() override;

    // In the side window "账户注销".
    static OverlayDialog *show(QWidget *context, UserService &service);

    QPushButton *applyButton() const { return apply_; }
    void askToClose();

private:
    QCoro::Task<> closeAccount();

    std::shared_ptr<AccountCancellationModel> model_;
    QPushButton *apply_;
    bool busy_ = false;
};
