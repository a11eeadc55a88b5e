#pragma once

#include <QList>
#include <QWidget>

#include <memory>

#include <qcoro/qcorotask.h>

class LoginDeviceModel;
class OverlayDialog;
class QPushButton;
class QVBoxLayout;
class UserService;

// "最近登录记录": the devices the account signed in from, this one first with "（本机）" and "当前在线";
// every other device has "删除", which signs it out. A failed load shows the error view with its retry.
class LoginDevicePage : public QWidget {
    Q_OBJECT
public:
    explicit LoginDevicePage(UserService &service, QWidget *parent = nullptr);

    // In the side window "账户安全".
    static OverlayDialog *show(QWidget *context, UserService &service);

    LoginDeviceModel &model() const { return *model_; }
    // The rows' titles and subtitles as shown, in order.
    QStringList titles() const;
    QStringList subtitles() const;
    // The "删除" button of a row; none for the first row.
    QPushButton *deleteButton(int row) const;

private:
    QWidget *buildContent();
    void showDevices();
    QCoro::Task<> remove(QString deviceId);
    QStringList rowTexts(const QString &labelName) const;

    std::shared_ptr<LoginDeviceModel> model_;
    QVBoxLayout *rowsLayout_ = nullptr;
    QWidget *rows_ = nullptr;
    QList<QWidget *> rowWidgets_;
    bool removing_ = false;
};
