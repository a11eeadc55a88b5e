/*
 * Declares the settings page, which takes its model from the caller, plus the user service and
 * user model that it passes on to the account security pages. Public accessors expose the rows,
 * the switch and the logout button. The open, ask and check methods can be called directly, just
 * as the row taps call them.
 */
#pragma once

#include <QWidget>

#include <memory>

#include <qcoro/qcorotask.h>

class ListCellTitle;
class QPushButton;
class SwitchButton;
class SystemSettingsModel;
class UserModel;
class UserService;

// "系统设置": the news push switch, account security, clearing the cache, the agreements, the version with
// its update check (not on macOS) and the download page, and "退出登录".
class SystemSettingPage : public QWidget {
    Q_OBJECT
public:
    // users is held by reference, so the service must outlive the page. userModel is shared and
    // handed on to the phone number change page.
    struct Services {
        UserService &users;
        std::shared_ptr<UserModel> userModel;
    };

    // The settings column never grows wider than this many pixels.
    static constexpr int maxWidth = 347;

    SystemSettingPage(std::shared_ptr<SystemSettingsModel> model, Services services, QWidget *parent = nullptr);
    ~SystemSettingPage() override;

    SystemSettingsModel &model() const { return *model_; }
    SwitchButton *pushSwitch() const { return pushSwitch_; }
    ListCellTitle *securityRow() const { return security_; }
    ListCellTitle *cacheRow() const { return cache_; }
    ListCellTitle *agreementRow() const { return agreements_; }
    ListCellTitle *versionRow() const { return version_; }
    // None on macOS.
    ListCellTitle *downloadRow() const { return download_; }
    QPushButton *logoutButton() const { return logout_; }

    void openSecurity();
    void askClearCache();
    void openAgreements();
    void checkVersion();

private:
    QWidget *buildColumn();
    ListCellTitle *arrowRow(const QString &title, std::function<void()> onTap, const QString &objectName);
    void showModel();
    QCoro::Task<bool> changePush(bool wanted);
    QCoro::Task<> clearCache();

    // This model is shared with running tasks and callbacks. The destructor disposes it.
    std::shared_ptr<SystemSettingsModel> model_;
    Services services_;
    SwitchButton *pushSwitch_ = nullptr;
    ListCellTitle *security_ = nullptr;
    ListCellTitle *cache_ = nullptr;
    ListCellTitle *agreements_ = nullptr;
    ListCellTitle *version_ = nullptr;
    // Stays null on macOS, where the download row is not created.
    ListCellTitle *download_ = nullptr;
    QPushButton *logout_ = nullptr;
};
