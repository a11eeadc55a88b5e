/*
 * Drives login and registration. getImgCode and sendSmsCode keep the picture id and SMS id that
 * the later login or registration request sends. signIn stores the user and counts failures, and
 * after enough failures a new picture is fetched. Each coroutine holds a shared_ptr to the model,
 * so it must be created through a shared_ptr.
 */
#include "view_model/session/login_model.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/service/user_service.h"
#include "util/platform_utils.h"
#include "view_model/session/user_model.h"
#include "view_model/view_state/error_classifier.h"

#include <QDebug>

namespace {

// Describes this device with four fields: brand, model, platform and device id. Login and
// registration both send it.
UserService::DeviceInfo deviceDescription() {
    const QString deviceId = PlatformUtils::getDeviceId();
    const QString platform = PlatformUtils::getDevicePlatform();
    return {{QStringLiteral("brand"), PlatformUtils::getDeviceName()},
            {QStringLiteral("model"), PlatformUtils::getDeviceMode()},
            {QStringLiteral("devicePlatform"), platform},
            {QStringLiteral("deviceId"), deviceId}};
}

}  // namespace

LoginModel::LoginModel(std::shared_ptr<UserModel> userModel, UserService &service)
    : userModel_(std::move(userModel)), service_(service) {}

// Before any picture has loaded, imgCode_ is empty, so an empty typed code matches.
bool LoginModel::imgCodeMatches(const QString &typed) const { return typed.toUpper() == imgCode_.toUpper(); }

QCoro::Task<bool> LoginModel::getImgCode() {
    auto keepAlive = shared_from_this();
    try {
        const ImageCodeInfo info = co_await service_.getImageVerificationCode();
        // The picture comes base64-encoded. The image, its code and its id are replaced together
        // only on success, and a failure keeps the previous picture.
        imgCodeImage_ = QByteArray::fromBase64(info.codeImage.toLatin1());
        imgCode_ = info.imgCode;
        imgCodeId_ = info.id;
        notifyListeners();
        co_return true;
    } catch (...) {
        setError(std::current_exception());
        showErrorMessage();
        co_return false;
    }
}

QCoro::Task<bool> LoginModel::sendLoginSmsCode(QString mobile) {
    // Both SMS senders share sendSmsCode and differ only in the service request handed to it.
    bool sent = co_await sendSmsCode(service_.sendLoginSmsCode(mobile));
    co_return sent;
}

QCoro::Task<bool> LoginModel::sendRegisterSmsCode(QString mobile) {
    bool sent = co_await sendSmsCode(service_.sendRegisterSmsCode(mobile));
    co_return sent;
}

QCoro::Task<bool> LoginModel::sendSmsCode(QCoro::Task<QString> request) {
    auto keepAlive = shared_from_this();
    try {
        // codeId_ changes only when the send succeeds; a failure keeps the previous id.
        codeId_ = co_await request;
        co_return true;
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        setError(error);
        showErrorMessage();
        // The classified error is also logged, beside the message shown to the user.
        qDebug().noquote() << ErrorClassifier::describe(error);
        co_return false;
    }
}

QCoro::Task<bool> LoginModel::loginByCode(QString mobile, QString code, QString imgCode) {
    auto keepAlive = shared_from_this();
    setBusy();
    const UserService::DeviceInfo device = deviceDescription();
    // The request uses the ids kept by the last sendSmsCode and getImgCode calls, together with
    // the picture code the user typed.
    QCoro::Task<UserInfo> request = service_.login(mobile, codeId_, code, imgCodeId_, imgCode, device);
    const bool signedIn = co_await signIn(std::move(request), mobile);
    co_return signedIn;
}

QCoro::Task<bool> LoginModel::registerUser(QString employeeName, QString mobile, QString code, QString companyId) {
    auto keepAlive = shared_from_this();
    setBusy();
    const UserService::DeviceInfo device = deviceDescription();
    QCoro::Task<UserInfo> request =
        service_.registerUser(employeeName, mobile, codeId_, code, imgCodeId_, imgCode_, companyId, device);
    const bool registered = co_await signIn(std::move(request), mobile);
    co_return registered;
}

// The user is stored before anybody is told: the frame that follows sends the token at once.
QCoro::Task<bool> LoginModel::signIn(QCoro::Task<UserInfo> request, QString mobile) {
    auto keepAlive = shared_from_this();
    try {
        const UserInfo user = co_await request;
        co_await userModel_->saveUser(user);
        // A failed write of the login name is only logged; the sign-in still succeeds.
        if (!StorageManager::putString(StorageKeys::loginName, mobile)) {
            qDebug() << "LoginModel: the login name could not be stored";
        }
        setIdle();
        co_return true;
    } catch (...) {
        setError(std::current_exception());
    }
    // A success does not reset errorTimes_. Every caught failure increments it and starts the
    // picture check, which is not awaited.
    errorTimes_ += 1;
    replacePictureAfterFailures();
    co_return false;
}

QCoro::Task<> LoginModel::replacePictureAfterFailures() {
    auto keepAlive = shared_from_this();
    // With the threshold at 2, the third failure in a row fetches a new picture. If that fetch
    // fails, the count stays above the threshold and the next failure tries again.
    if (errorTimes_ > failuresBeforeNewPicture) {
        const bool replaced = co_await getImgCode();
        if (replaced) {
            errorTimes_ = 0;
        }
    }
}
