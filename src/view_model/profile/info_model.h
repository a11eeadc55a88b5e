#pragma once

#include "model/entity/organization/company.h"
#include "model/entity/profile/receive_order_status.h"
#include "model/entity/session/user_info.h"
#include "view_model/base/base_model.h"

#include <QList>
#include <QString>

#include <functional>
#include <memory>
#include <optional>

class FileService;
class UserModel;
class UserService;

// The profile page's user and its edits. Each edit is made on a copy of the user and sent; only a
// successful update makes the copy the user. A failed one leaves the user as it was, so the page
// shows the old value and the next update never carries the failed change.
class InfoModel : public BaseModel {
    Q_OBJECT
public:
    InfoModel(UserService &users, FileService &files, std::shared_ptr<UserModel> userModel);

    // The stored user when the model was made, then as reloaded and updated; none when signed out.
    const std::optional<UserInfo> &user() const { return user_; }

    // Refreshes the signed-in user from the server, then shows the stored user; a failure is ignored.
    QCoro::Task<> initData();
    QCoro::Task<> loadUserInfo();

    // Each answers whether the update was stored; a failure (of the upload too) has been shown as a
    // toast and set the error state.
    // The picture is uploaded (streamed from `path`) and its file id becomes the avatar.
    QCoro::Task<bool> upAvatar(QString path);
    QCoro::Task<bool> upNickName(QString name);
    QCoro::Task<bool> upUserDesc(QString text);
    QCoro::Task<bool> upReceiveStatus(ReceiveOrderStatus status);

    // The organizations' names joined with ","; "您还没有加入任何机构" without one.
    static QString organizationNames(const QList<Company> &companies);

private:
    // Sends a copy of the user with the edit made; the copy becomes the user once it is stored.
    QCoro::Task<bool> updateEdited(std::function<void(UserInfo &)> edit);
    QCoro::Task<bool> updateUserInfo(UserInfo edited);
    QCoro::Task<> uploadAndUpdate(QString path, UserInfo edited);

    UserService &users_;
    FileService &files_;
    std::shared_ptr<UserModel> userModel_;
    std::optional<UserInfo> user_;
};
