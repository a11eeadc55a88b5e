/*
 * Wraps the user-service endpoints as coroutines on one shared ApiClient-backed instance. Each
 * call builds its query, JSON body or request in a helper outside the coroutine, awaits one HTTP
 * call, and then either parses the data into UserInfo, ImageCodeInfo or a record list, reads one
 * text field, or hands the raw JSON value back. The two SMS helpers both go through
 * sendVerificationCode. Only automatic login uses send, so that its own time limits apply.
 */
#include "net/service/user_service.h"

#include "config/build_config.h"
#include "model/json/record_json.h"
#include "net/api/api_client.h"
#include "net/api/path_segment.h"
#include "util/json_reader.h"

#include <QJsonObject>

namespace {

// Requests are built outside the coroutines: GCC 12 cannot compile braced lists of
// QStringLiteral inside a coroutine body.
using Query = QList<QPair<QString, QString>>;

// The five login fields come first, in this order, and the device pairs follow in the order the
// caller gave them.
Query loginQuery(const QString &mobile, const QString &codeId, const QString &code, const QString &imgCodeId,
                 const QString &imgCode, const UserService::DeviceInfo &device) {
    Query query{{QStringLiteral("mobile"), mobile},
                {QStringLiteral("codeId"), codeId},
                {QStringLiteral("code"), code},
                {QStringLiteral("imgCodeId"), imgCodeId},
                {QStringLiteral("imgCode"), imgCode}};
    query.append(device);
    return query;
}

// Same layout as loginQuery, with the name first and companyId last before the device pairs.
Query registerQuery(const QString &employeeName, const QString &mobile, const QString &codeId, const QString &code,
                    const QString &imgCodeId, const QString &imgCode, const QString &companyId,
                    const UserService::DeviceInfo &device) {
    Query query{{QStringLiteral("employeeName"), employeeName},
                {QStringLiteral("mobile"), mobile},
                {QStringLiteral("codeId"), codeId},
                {QStringLiteral("code"), code},
                {QStringLiteral("imgCodeId"), imgCodeId},
                {QStringLiteral("imgCode"), imgCode},
                {QStringLiteral("companyId"), companyId}};
    query.append(device);
    return query;
}

// A full request rather than a path, so that both the send and the receive limit can be set to
// fastLoginLimitMs (5000 ms) for this call only.
HttpRequest fastLoginRequest(const QString &deviceId, const QString &mobile) {
    HttpRequest request = HttpRequest::to("GET", QStringLiteral("/user-service/employeeAppI/peopleMediateFastLogin"),
                                          {{QStringLiteral("mobile"), mobile}, {QStringLiteral("deviceId"), deviceId}});
    request.limits.sendMs = UserService::fastLoginLimitMs;
    request.limits.receiveMs = UserService::fastLoginLimitMs;
    return request;
}

// The flag says which kind of code is wanted, and appName is read from the build configuration on
// each call.
Query verificationCodeQuery(const QString &mobile, const QString &flag) {
    return {{QStringLiteral("mobile"), mobile}, {QStringLiteral("flag"), flag}, {QStringLiteral("appName"), buildConfig().appName}};
}

// A QJsonObject keeps its keys sorted, so msgCode is written before msgId whatever order they are
// listed in here.
QJsonObject checkCodeBody(const QString &msgCode, const QString &msgId) {
    return QJsonObject{{QStringLiteral("msgId"), msgId}, {QStringLiteral("msgCode"), msgCode}};
}

// Keys are inserted into an OrderedJsonObject as mobile, msgId, msgCode and serialized to bytes
// for postJsonText, unlike checkCodeBody's QJsonObject.
QByteArray updateMobileBody(const QString &mobile, const QString &msgCode, const QString &msgId) {
    OrderedJsonObject body;
    body.insert(QStringLiteral("mobile"), mobile);
    body.insert(QStringLiteral("msgId"), msgId);
    body.insert(QStringLiteral("msgCode"), msgCode);
    return body.toJson();
}

}  // namespace

UserService::UserService(BaseHttp &client) : client_(client) {}

// A function-local static, built on the first call and shared by every caller afterwards.
UserService &UserService::instance() {
    static UserService service(ApiClient::instance());
    return service;
}

// The data must be a JSON object, which requireObject checks under the label "UserInfo" before
// UserInfo::fromJson reads it.
QCoro::Task<UserInfo> UserService::getUserInfo() {
    const HttpResponse response = co_await client_.get(QStringLiteral("/user-service/employeeI/getEmployeeInfo"));
    co_return UserInfo::fromJson(JsonReader::requireObject(response.data, "UserInfo"));
}

// The data comes back unparsed, for the caller to interpret.
QCoro::Task<QJsonValue> UserService::getCertification() {
    const HttpResponse response = co_await client_.get(QStringLiteral("/user-service/certification/getByEmployee"));
    co_return response.data;
}

QCoro::Task<UserInfo> UserService::autoLogin(QString deviceId, QString mobile) {
    // send with the prepared request, so a slow answer is bounded by the five-second limits.
    const HttpResponse response = co_await client_.send(fastLoginRequest(deviceId, mobile));
    co_return UserInfo::fromJson(JsonReader::requireObject(response.data, "UserInfo"));
}

QCoro::Task<UserInfo> UserService::login(QString mobile, QString codeId, QString code, QString imgCodeId,
                                         QString imgCode, DeviceInfo device) {
    // The login fields and device pairs go as query pairs, and the answer is read as the signed-in
    // user.
    const HttpResponse response =
        co_await client_.post(QStringLiteral("/user-service/employeeAppI/peopleMediateLoginWithCode"),
                              loginQuery(mobile, codeId, code, imgCodeId, imgCode, device));
    co_return UserInfo::fromJson(JsonReader::requireObject(response.data, "UserInfo"));
}

QCoro::Task<UserInfo> UserService::registerUser(QString employeeName, QString mobile, QString codeId, QString code,
                                                QString imgCodeId, QString imgCode, QString companyId,
                                                DeviceInfo device) {
    // Same flow as login, with the registration fields.
    const HttpResponse response =
        co_await client_.post(QStringLiteral("/user-service/employeeAppI/peopleMediateRegister"),
                              registerQuery(employeeName, mobile, codeId, code, imgCodeId, imgCode, companyId, device));
    co_return UserInfo::fromJson(JsonReader::requireObject(response.data, "UserInfo"));
}

QCoro::Task<QString> UserService::sendVerificationCode(QString mobile, QString flag) {
    const HttpResponse response =
        co_await client_.post(QStringLiteral("/user-service/employeeAppI/getVCode"), verificationCodeQuery(mobile, flag));
    // The returned object must hold a text "id"; that id is the result. With the header's default,
    // flag is "1".
    co_return JsonReader(JsonReader::requireObject(response.data, "VCode"), "VCode").requiredText(QStringLiteral("id"));
}

QCoro::Task<QString> UserService::sendLoginSmsCode(QString mobile) {
    // Uses the "login" flag in place of the default.
    QString id = co_await sendVerificationCode(mobile, QStringLiteral("login"));
    co_return id;
}

QCoro::Task<QString> UserService::sendRegisterSmsCode(QString mobile) {
    // Uses the "register" flag in place of the default.
    QString id = co_await sendVerificationCode(mobile, QStringLiteral("register"));
    co_return id;
}

QCoro::Task<ImageCodeInfo> UserService::getImageVerificationCode() {
    // POST with no parameters; the answer must be an object for ImageCodeInfo.
    const HttpResponse response = co_await client_.post(QStringLiteral("/user-service/employeeAppI/getImgCode"));
    co_return ImageCodeInfo::fromJson(JsonReader::requireObject(response.data, "ImageCodeInfo"));
}

QCoro::Task<QJsonValue> UserService::checkSmsCode(QString msgCode, QString msgId) {
    const HttpResponse response =
        co_await client_.postJson(QStringLiteral("/user-service/employeeI/checkCode"), checkCodeBody(msgCode, msgId));
    co_return response.data;
}

QCoro::Task<QJsonValue> UserService::judgeRealNameAuthentication() {
    const HttpResponse response =
        co_await client_.post(QStringLiteral("/user-service/employeeI/judgeRealNameAuthentication"));
    co_return response.data;
}

QCoro::Task<QJsonValue> UserService::updateUserInfo(ProfileUpdateParam param) {
    // The profile is serialized through its ordered JSON form and posted as text. The data is
    // returned, though callers do not use it.
    const HttpResponse response = co_await client_.postJsonText(
        QStringLiteral("/user-service/employeeI/updateEmployeeInfo"), param.toOrderedJson().toJson());
    QJsonValue data = response.data;
    co_return data;
}

QCoro::Task<QJsonValue> UserService::pushFlag(QString flag) {
    // The flag becomes the last path segment through pathSegment.
    const HttpResponse response =
        co_await client_.get(QStringLiteral("/user-service/employeeI/updatePushFlag/") + pathSegment(flag));
    QJsonValue data = response.data;
    co_return data;
}

QCoro::Task<QList<RecentLoginDevice>> UserService::loginDeviceList() {
    // Each element of the data is read as a RecentLoginDevice under that label.
    const HttpResponse response = co_await client_.get(QStringLiteral("/user-service/employeeAppI/getLastEmployeeLogin"));
    QList<RecentLoginDevice> devices = RecordJson::list<RecentLoginDevice>(response.data, "RecentLoginDevice");
    co_return devices;
}

QCoro::Task<QJsonValue> UserService::removeLoginDevice(QString deviceId) {
    // The device id is appended as a path segment, like pushFlag's flag.
    const HttpResponse response =
        co_await client_.get(QStringLiteral("/user-service/employeeAppI/delete/") + pathSegment(deviceId));
    QJsonValue data = response.data;
    co_return data;
}

QCoro::Task<QJsonValue> UserService::cancelAccount() {
    const HttpResponse response = co_await client_.get(QStringLiteral("/user-service/employeeAppI/cancelAccount"));
    QJsonValue data = response.data;
    co_return data;
}

QCoro::Task<QJsonValue> UserService::updatePhoneCode(QString mobile, QString msgCode, QString msgId) {
    // The body comes from updateMobileBody with its fixed key order.
    const HttpResponse response = co_await client_.postJsonText(QStringLiteral("/user-service/employeeI/updateMobile"),
                                                                updateMobileBody(mobile, msgCode, msgId));
    QJsonValue data = response.data;
    co_return data;
}
