#pragma once

#include "model/entity/session/image_code_info.h"
#include "model/entity/session/user_info.h"

#include <QJsonValue>
#include <QList>
#include <QPair>

#include <qcoro/qcorotask.h>

class BaseHttp;

// "/user-service": the signed-in user, login and verification codes.
class UserService {
public:
    explicit UserService(BaseHttp &client);
    static UserService &instance();

    // The device description sent with a login: brand, model, devicePlatform, deviceId.
    using DeviceInfo = QList<QPair<QString, QString>>;

    QCoro::Task<UserInfo> getUserInfo();
    QCoro::Task<QJsonValue> getCertification();
    QCoro::Task<UserInfo> autoLogin(QString deviceId, QString mobile);
    QCoro::Task<UserInfo> login(QString mobile, QString codeId, QString code, QString imgCodeId, QString imgCode,
                                DeviceInfo device);
    QCoro::Task<QString> sendVerificationCode(QString mobile, QString flag = QStringLiteral("1"));
    QCoro::Task<QString> sendLoginSmsCode(QString mobile);
    QCoro::Task<QString> sendRegisterSmsCode(QString mobile);
    QCoro::Task<ImageCodeInfo> getImageVerificationCode();
    QCoro::Task<QJsonValue> checkSmsCode(QString msgCode, QString msgId);
    QCoro::Task<QJsonValue> judgeRealNameAuthentication();

    static constexpr int fastLoginLimitMs = 5000;

private:
    BaseHttp &client_;
};
