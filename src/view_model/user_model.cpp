/*
 * Keeps the signed-in user, read from SpHelper when the model is built. Each change is written
 * through StorageManager and then announced to listeners. instance builds one shared model on its
 * first call, over UserService::instance. autoLogin and refreshUser renew the user from the server
 * and store the result through saveUser.
 */
#include "view_model/user_model.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/service/user_service.h"
#include "util/platform_utils.h"
#include "util/sp_helper.h"

#include <QDebug>
#include <QJsonObject>

UserModel::UserModel(UserService &service) : service_(service), user_(SpHelper::getUserInfo()) {}

std::shared_ptr<UserModel> UserModel::instance() {
    static std::shared_ptr<UserModel> model = std::make_shared<UserModel>(UserService::instance());
    return model;
}

QCoro::Task<> UserModel::saveUser(UserInfo user) {
    auto keepAlive = shared_from_this();
    user_ = user;
    // If the object write fails, the push flag is not written. A failed write is only logged, and
    // the in-memory user still changes and listeners are still told.
    if (!StorageManager::putObject(StorageKeys::user, user.toJson()) ||
        !StorageManager::putBool(StorageKeys::newsStatus, user.pushFlag)) {
        qDebug() << "UserModel: the user could not be stored";
    }
    notifyListeners();
    co_return;
}

QCoro::Task<> UserModel::clearUser() {
    auto keepAlive = shared_from_this();
    // The user is dropped in memory even when removing the stored copy fails.
    user_.reset();
    if (!StorageManager::remove(StorageKeys::user)) {
        qDebug() << "UserModel: the stored user could not be removed";
    }
    notifyListeners();
    co_return;
}

QCoro::Task<bool> UserModel::autoLogin() {
    auto keepAlive = shared_from_this();
    // Without a stored user, no request is sent.
    if (!user_) {
        co_return false;
    }
    try {
        // A stored user without a mobile number sends an empty string. Any failure, including one
        // from saving, answers false.
        UserInfo renewed = co_await service_.autoLogin(PlatformUtils::getDeviceId(), user_->mobile.value_or(QString()));
        co_await saveUser(renewed);
        co_return true;
    } catch (...) {
        co_return false;
    }
}

QCoro::Task<bool> UserModel::refreshUser() {
    auto keepAlive = shared_from_this();
    if (!user_) {
        co_return false;
    }
    try {
        const QJsonValue certification = co_await service_.getCertification();
        // The certification status is written into the stored user before the profile is
        // requested.
        user_->certificationStatus = certification.toObject().value(QStringLiteral("status")).toString();
        const UserInfo profile = co_await service_.getUserInfo();
        if (!user_) {
            co_return false;  // signed out meanwhile
        }
        // The copy starts from the stored user, so token, role, identity card and the status just
        // read are kept. Only the fields listed below come from the profile answer.
        UserInfo updated = *user_;
        updated.employeeName = profile.employeeName;
        updated.mobile = profile.mobile;
        updated.headImgUrl = profile.headImgUrl;
        updated.description = profile.description;
        updated.orderReceivingStatus = profile.orderReceivingStatus;
        updated.id = profile.id;
        updated.isRealNameAuthentication = profile.isRealNameAuthentication;
        updated.pushFlag = profile.pushFlag;
        updated.practiceYear = profile.practiceYear;
        updated.serviceAreasName = profile.serviceAreasName;
        updated.serviceAreas = profile.serviceAreas;
        updated.certStatus = profile.certStatus;
        // The returned task is not awaited.
        saveUser(updated);
        co_return true;
    } catch (...) {
        co_return false;
    }
}
