/*
 * Builds the first step of the number change: a form that shows the signed-in user's mobile
 * number, locked, and requires the number to match it before a code is sent or the step is
 * submitted. The step's submit passes only the code to the model's invalidSmsCode. Success calls
 * openNextStep, which closes this page's window and opens the new-number step over the same
 * window.
 */
#include "ui/pages/settings/update_phone_verify_old_page.h"

#include "ui/components/titled_page.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/pages/settings/update_phone_form.h"
#include "ui/pages/settings/update_phone_verify_new_page.h"
#include "view_model/session/user_model.h"
#include "view_model/settings/update_phone_model.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

// refuseNumber captures mobile by value. With an empty mobile, every number is refused: an empty
// number as missing, any other as different.
UpdatePhoneForm::Settings oldNumberStep(const QString &mobile) {
    UpdatePhoneForm::Settings settings;
    settings.numberTitle = QStringLiteral("当前登录手机号");
    settings.fixedNumber = mobile;
    settings.buttonText = QStringLiteral("下一步");
    settings.refuseNumber = [mobile](const QString &number) -> std::optional<QString> {
        if (number.isEmpty()) {
            return QStringLiteral("请输入手机号");
        }
        if (number != mobile) {
            return QStringLiteral("手机号与原手机号不一致");
        }
        return std::nullopt;
    };
    // The number is not passed on here; refuseNumber has already compared it with mobile.
    settings.submit = [](UpdatePhoneModel &model, QString, QString code) {
        return model.invalidSmsCode(std::move(code));
    };
    return settings;
}

}  // namespace

UpdatePhoneVerifyOldPage::UpdatePhoneVerifyOldPage(UserService &service, std::shared_ptr<UserModel> userModel,
                                                   QWidget *parent)
    : QWidget(parent), service_(service) {
    setObjectName(QStringLiteral("updatePhoneVerifyOld"));
    const std::optional<UserInfo> &user = userModel->user();
    // A user without a mobile gives a null string, while a missing user gives an empty non-null
    // one; only the latter locks the field in the form.
    UpdatePhoneForm::Settings settings = oldNumberStep(user ? user->mobile.value_or(QString()) : QString(""));
    // onDone is set here rather than in oldNumberStep because it needs this page.
    settings.onDone = [this] { openNextStep(); };
    form_ = new UpdatePhoneForm(service, std::move(settings), this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form_);
}

OverlayDialog *UpdatePhoneVerifyOldPage::show(QWidget *context, UserService &service,
                                              std::shared_ptr<UserModel> userModel) {
    return DialogHelper::showRightWindow(new UpdatePhoneVerifyOldPage(service, std::move(userModel)), context,
                                         QStringLiteral("修改登录手机号"));
}

// This window closes before the next opens over the same window.
void UpdatePhoneVerifyOldPage::openNextStep() {
    // The window and the service are taken before TitledPage::close, and nothing of the page is
    // used after it; if the window is gone by then, the QPointer is null and no next step opens.
    QPointer<QWidget> context(window());
    UserService &service = service_;
    TitledPage::close(this);
    if (context) {
        UpdatePhoneVerifyNewPage::show(context, service);
    }
}
