/*
 * Runs the phone-change steps against a single kept SMS id. sendSmsCode sets the id, and the check
 * and the change both refuse with a toast while no id is kept.
 */
#include "view_model/settings/update_phone_model.h"

#include "manager/feedback.h"
#include "net/service/user_service.h"

UpdatePhoneModel::UpdatePhoneModel(UserService &service) : service_(service) {}

QCoro::Task<bool> UpdatePhoneModel::sendSmsCode(QString mobile) {
    auto keepAlive = shared_from_this();
    // The old id is dropped first, so after a failed send the later steps refuse instead of using
    // a stale code.
    smsCodeId_.reset();
    try {
        const QString id = co_await service_.sendVerificationCode(std::move(mobile));
        smsCodeId_ = id;
    } catch (...) {
        setError(std::current_exception());
        showErrorToast(std::current_exception());
        co_return false;
    }
    // Listeners hear only about a successful send.
    notifyListeners();
    co_return true;
}

bool UpdatePhoneModel::refuseWithoutCode() const {
    // With an id kept, nothing is shown and the caller goes on.
    if (smsCodeId_) {
        return false;
    }
    Feedback::toast(QStringLiteral("验证码错误"));
    return true;
}

QCoro::Task<bool> UpdatePhoneModel::invalidSmsCode(QString code) {
    auto keepAlive = shared_from_this();
    if (refuseWithoutCode()) {
        co_return false;
    }
    // The check uses the id from the last successful send; the id is not cleared afterwards.
    QCoro::Task<QJsonValue> request = service_.checkSmsCode(std::move(code), *smsCodeId_);
    const bool checked = co_await runAction(std::move(request));
    co_return checked;
}

QCoro::Task<bool> UpdatePhoneModel::updatePhone(QString mobile, QString code) {
    auto keepAlive = shared_from_this();
    if (refuseWithoutCode()) {
        co_return false;
    }
    QCoro::Task<QJsonValue> request = service_.updatePhoneCode(std::move(mobile), std::move(code), *smsCodeId_);
    // The success message is passed to runAction, which reports the outcome.
    const bool changed = co_await runAction(std::move(request), QStringLiteral("手机号修改成功"));
    co_return changed;
}
