/*
 * Signs in as Lin and shares one UserModel among the settings page and the phone-change dialog.
 * The settings page is pushed into its own window inside a block, so that window is gone before
 * the dialogs are shot. Each dialog is then opened through shoot. The last shot opens the account
 * cancellation page and calls askToClose on it.
 */
#include "settings_shots.h"

#include "net/service/app_version_service.h"
#include "net/service/user_service.h"
#include "shot_support.h"
#include "support/demo_people.h"
#include "ui/pages/settings/account_cancellation_page.h"
#include "ui/pages/settings/login_device_page.h"
#include "ui/pages/settings/system_setting_page.h"
#include "ui/pages/settings/update_phone_verify_new_page.h"
#include "ui/pages/settings/update_phone_verify_old_page.h"
#include "view_model/session/user_model.h"
#include "view_model/settings/system_settings_model.h"

using namespace ShotSupport;

void SettingsShots::shootAll() {
    signInAs(DemoPeople::linMobile);
    auto userModel = std::make_shared<UserModel>(UserService::instance());
    {
        AppWindow app(QSize(900, 700));
        // The settings model gets the user and version services together with the shared user
        // model.
        auto model = std::make_shared<SystemSettingsModel>(
            SystemSettingsModel::Services{UserService::instance(), AppVersionService::instance()}, userModel);
        app.stack->push(new SystemSettingPage(model, SystemSettingPage::Services{UserService::instance(), userModel}),
                        PageStack::Transition::none);
        wait(1200);
        save(&app.window, QStringLiteral("settings_page"));
    }
    shoot(QStringLiteral("settings_update_phone_old"),
          [userModel](QWidget *window) { UpdatePhoneVerifyOldPage::show(window, UserService::instance(), userModel); });
    shoot(QStringLiteral("settings_update_phone_new"),
          [](QWidget *window) { UpdatePhoneVerifyNewPage::show(window, UserService::instance()); });
    shoot(QStringLiteral("settings_login_devices"), [](QWidget *window) {
        LoginDevicePage::show(window, UserService::instance());
        // There is an extra wait inside the callback, after LoginDevicePage::show.
        wait(1200);
    });
    shoot(QStringLiteral("settings_account_cancellation"),
          [](QWidget *window) { AccountCancellationPage::show(window, UserService::instance()); });
    shoot(QStringLiteral("settings_account_cancellation_confirm"), [](QWidget *window) {
        AccountCancellationPage::show(window, UserService::instance());
        wait(400);
        // findChild returns the first AccountCancellationPage under the window. askToClose is
        // called on it after a short wait, so the confirmation is open for this picture.
        window->findChild<AccountCancellationPage *>()->askToClose();
    });
}
