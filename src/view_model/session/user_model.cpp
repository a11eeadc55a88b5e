#include "view_model/session/user_model.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "model/storage/sp_helper.h"
#include "net/service/user_service.h"
#include "util/platform_utils.h"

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
    if (!StorageManager::putObject(StorageKeys::user, user.toJson()) ||
        !StorageManager::putBool(StorageKeys::newsStatus, user.pushFlag)) {
        qDebug() << "UserModel: the user could not be stored";
    }
    notifyListeners();
    co_return;
}

QCoro::Task<> UserModel::clearUser() {
    auto keepAlive = shared_from_this();
    user_.reset();
    if (!StorageManager::remove(StorageKeys::user)) {
        qDebug() << "UserModel: the stored user could not be removed";
    }
    notifyListeners();
    co_return;
}

QCoro::Task<bool> UserModel::autoLogin() {
    auto keepAlive = shared_from_this();
    if (!user_) {
        co_return false;
    }
    try {
        UserInfo renewed = co_await service_.autoLogin(PlatformUtils::getDeviceId(), user_->mobile.value_or(QString()));
        co_await saveUser(renewed);
        co_return true;
    } catch (...) {
        co_return false;
    }
}

// Either answer may come after a logout (or another account's login): the stored user is
// looked at again after each of them, and nothing is kept once it is no longer the same account.
QCoro::Task<bool> UserModel::refreshUser() {
    auto keepAlive = shared_from_this();
    if (!user_) {
        co_return false;
    }
    const QString userId = user_->id;
    try {
        const QJsonValue certification = co_await service_.getCertification();
        if (!isSignedInAs(userId)) {
            co_return false;
        }
        user_->certificationStatus = certification.toObject().value(QStringLiteral("status")).toString();
        UserInfo refreshed = co_await service_.getUserInfo();
        if (!isSignedInAs(userId)) {
            co_return false;
        }
        keepLocalFields(refreshed);
        saveUser(refreshed);
        co_return true;
    } catch (...) {
        co_return false;
    }
}

bool UserModel::isSignedInAs(const QString &userId) const { return user_ && user_->id == userId; }

// The profile answer gives every field but the token, the role and the identity card, which stay
// as stored, and the certification status, read just before.
void UserModel::keepLocalFields(UserInfo &refreshed) const {
    refreshed.accessToken = user_->accessToken;
    refreshed.role = user_->role;
    refreshed.idCard = user_->idCard;
    refreshed.certificationStatus = user_->certificationStatus;
}
