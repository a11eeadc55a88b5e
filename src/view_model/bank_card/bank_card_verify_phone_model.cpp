/*
 * Requests a verification code for a fixed mobile number and keeps the returned id for the
 * checking step.
 */
#include "view_model/bank_card/bank_card_verify_phone_model.h"

#include "net/service/user_service.h"
#include "view_model/view_state/error_classifier.h"

#include <QDebug>

BankCardVerifyPhoneModel::BankCardVerifyPhoneModel(UserService &service, QString mobile)
    : service_(service), mobile_(std::move(mobile)) {}

QCoro::Task<bool> BankCardVerifyPhoneModel::requestCode() {
    auto keepAlive = shared_from_this();
    try {
        const QString id = co_await service_.sendVerificationCode(mobile_);
        smsCodeId_ = id;
    } catch (...) {
        // On failure the earlier code id, if any, stays as it was and listeners are not notified.
        qDebug().noquote() << ErrorClassifier::describe(std::current_exception());
        co_return false;
    }
    notifyListeners();
    co_return true;
}
