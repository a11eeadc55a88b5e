/*
 * Holds the profile page's copy of the user, seeded from UserModel, and sends edits through
 * UserService, an avatar first going through FileService. Text and status edits pass through
 * updateEdited and updateUserInfo, each on a copy that replaces user_ only after runAction reports
 * success; the avatar's upload and update run as one action.
 */
#include "view_model/profile/info_model.h"

#include "model/entity/profile/profile_update_param.h"
#include "net/service/file_service.h"
#include "net/service/user_service.h"
#include "view_model/session/user_model.h"

InfoModel::InfoModel(UserService &users, FileService &files, std::shared_ptr<UserModel> userModel)
    : users_(users), files_(files), userModel_(std::move(userModel)), user_(userModel_->user()) {}

QCoro::Task<> InfoModel::initData() {
    auto keepAlive = shared_from_this();
    co_await loadUserInfo();
}

QCoro::Task<> InfoModel::loadUserInfo() {
    auto keepAlive = shared_from_this();
    co_await userModel_->refreshUser();
    // Taken from UserModel after the refresh, and listeners are told even if nothing changed.
    user_ = userModel_->user();
    notifyListeners();
}

QCoro::Task<bool> InfoModel::upAvatar(QString path) {
    auto keepAlive = shared_from_this();
    // Signed out: nothing is uploaded and the answer is false.
    if (!user_) {
        co_return false;
    }
    // The user is passed as a copy; user_ stays as it was until both steps succeed.
    QCoro::Task<> upload = uploadAndUpdate(std::move(path), *user_);
    const bool stored = co_await runAction(std::move(upload), QString(), ActionFailure::toastAndErrorState);
    co_return stored;
}

// The upload and the update as one action, so that a failure of either is told the same way.
QCoro::Task<> InfoModel::uploadAndUpdate(QString path, UserInfo edited) {
    auto keepAlive = shared_from_this();
    const FileUploadInfo uploaded = co_await files_.upload(std::move(path));
    // The uploaded file's id, not the local path, becomes the avatar.
    edited.headImgUrl = uploaded.fileId;
    co_await users_.updateUserInfo(ProfileUpdateParam::of(edited));
    // Reached only when the upload and the update both succeed; a throw from either skips it.
    user_ = edited;
    setIdle();
}

QCoro::Task<bool> InfoModel::upNickName(QString name) {
    return updateEdited([name = std::move(name)](UserInfo &user) { user.employeeName = name; });
}

QCoro::Task<bool> InfoModel::upUserDesc(QString text) {
    return updateEdited([text = std::move(text)](UserInfo &user) { user.description = text; });
}

QCoro::Task<bool> InfoModel::upReceiveStatus(ReceiveOrderStatus status) {
    return updateEdited([status](UserInfo &user) { user.orderReceivingStatus = receiveOrderStatusCode(status); });
}

QCoro::Task<bool> InfoModel::updateEdited(std::function<void(UserInfo &)> edit) {
    auto keepAlive = shared_from_this();
    if (!user_) {
        co_return false;
    }
    UserInfo edited = *user_;
    edit(edited);
    const bool stored = co_await updateUserInfo(std::move(edited));
    co_return stored;
}

QCoro::Task<bool> InfoModel::updateUserInfo(UserInfo edited) {
    auto keepAlive = shared_from_this();
    QCoro::Task<QJsonValue> request = users_.updateUserInfo(ProfileUpdateParam::of(edited));
    const bool stored = co_await runAction(std::move(request), QString(), ActionFailure::toastAndErrorState);
    // The edited copy replaces the user only once the update has been stored.
    if (stored) {
        user_ = std::move(edited);
        setIdle();
    }
    co_return stored;
}

QString InfoModel::organizationNames(const QList<Company> &companies) {
    if (companies.isEmpty()) {
        return QStringLiteral("您还没有加入任何机构");
    }
    QStringList names;
    for (const Company &company : companies) {
        // A company without a name adds an empty entry, so names A, none and B give "A,,B".
        names.append(company.companyName.value_or(QString()));
    }
    return names.join(QLatin1Char(','));
}
