/*
 * Builds the second step of the number change: a form whose number stays editable and only has to
 * be non-empty, whose submit sends the number and the code to the model's updatePhone, and whose
 * success shows a toast and commits the logout event. The page only wraps the form in a layout
 * without margins, and show places it in a side window.
 */
#include "ui/pages/settings/update_phone_verify_new_page.h"

#include "manager/event_bus.h"
#include "manager/feedback.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/pages/settings/update_phone_form.h"
#include "view_model/settings/update_phone_model.h"

#include <QVBoxLayout>

namespace {

// No fixedNumber is set, so the new number can be typed.
UpdatePhoneForm::Settings newNumberStep() {
    UpdatePhoneForm::Settings settings;
    settings.numberTitle = QStringLiteral("输入新的登录手机号");
    settings.buttonText = QStringLiteral("确定");
    settings.refuseNumber = [](const QString &number) -> std::optional<QString> {
        return number.isEmpty() ? std::optional(QStringLiteral("请输入手机号")) : std::nullopt;
    };
    settings.submit = [](UpdatePhoneModel &model, QString number, QString code) {
        return model.updatePhone(std::move(number), std::move(code));
    };
    settings.onDone = [] {
        Feedback::showSuccess(QStringLiteral("修改成功，请重新登录"));
        EventBus::instance().commit(EventBus::logout);
    };
    return settings;
}

}  // namespace

UpdatePhoneVerifyNewPage::UpdatePhoneVerifyNewPage(UserService &service, QWidget *parent)
    : QWidget(parent), form_(new UpdatePhoneForm(service, newNumberStep(), this)) {
    setObjectName(QStringLiteral("updatePhoneVerifyNew"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(form_);
}

// The page is created without a parent and handed to DialogHelper::showRightWindow, whose dialog
// is returned as it is.
OverlayDialog *UpdatePhoneVerifyNewPage::show(QWidget *context, UserService &service) {
    return DialogHelper::showRightWindow(new UpdatePhoneVerifyNewPage(service), context,
                                         QStringLiteral("输入新的手机号"));
}
