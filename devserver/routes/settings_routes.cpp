/*
 * Serves account settings for the signed-in user: the push flag, the device list and device
 * removal, closing the account, and changing the mobile number. Changing the number takes two
 * calls in order. First checkCode proves the current number with its SMS code and marks the
 * caller's token as verified in mobileChecks. Then updateMobile, from that same token, checks a
 * code sent to the new number, saves the number and ends every session. Routes that end sessions
 * report the ended tokens through sessionsEnded, and endEverySession leaves the caller's own token
 * out of that report.
 */
#include "routes/settings_routes.h"

#include "dev_caller.h"
#include "dev_router.h"
#include "json_body.h"
#include "storage/dev_database.h"
#include "storage/dev_stores.h"

#include <QRegularExpression>

namespace SettingsRoutes {

namespace {

using SessionsEnded = std::function<void(const QStringList &)>;

const QString smsKind = QStringLiteral("sms");
// This is the same SMS failure limit the sign-in routes use.
constexpr int smsTries = 5;

// The raw Authorization header bytes serve as the session key for mobileChecks and for the device
// lookup.
QString token(const DevRequest &request) { return QString::fromUtf8(request.authorization); }

// Returns empty text when the user no longer exists.
QString mobileOf(const DevStores &stores, const QString &userId) {
    const std::optional<QJsonObject> user = stores.sessions.userById(userId);
    return user ? user->value(QStringLiteral("mobile")).toString() : QString();
}

bool isMobile(const QString &mobile) {
    static const QRegularExpression pattern(QStringLiteral("^1\\d{10}$"));
    return pattern.match(mobile).hasMatch();
}

DevResponse codeRefused() { return DevResponse::fail(QStringLiteral("验证码错误或已过期")); }

// Every session of the account ends; the others are told, the caller's own signs out by itself.
void endEverySession(DevStores &stores, const DevRequest &request, const SessionsEnded &sessionsEnded) {
    QStringList ended = stores.sessions.endSessions(request.userId);
    ended.removeAll(token(request));
    sessionsEnded(ended);
}

// "0": news pushes wanted, "1": not wanted.
DevResponse pushFlag(const DevRequest &request, DevStores &stores) {
    // The flag is the path segment after updatePushFlag/. Anything but "0" or "1" is answered with
    // 400, and that check comes before the missing-user case.
    const QString flag = request.pathTail();
    std::optional<QJsonObject> profile = stores.sessions.userById(request.userId);
    if (flag != QLatin1String("0") && flag != QLatin1String("1")) {
        return DevResponse::fail(QStringLiteral("参数不正确"), 400);
    }
    if (!profile) {
        return DevResponse::fail(QStringLiteral("用户不存在"));
    }
    profile->insert(QStringLiteral("pushFlag"), flag);
    return stores.sessions.saveProfile(request.userId, *profile)
               ? DevResponse::ok()
               : DevResponse::fail(QStringLiteral("保存失败，请稍后再试"));
}

// Removing a device signs it out; the device the request comes from cannot be removed.
DevResponse removeDevice(const DevRequest &request, DevStores &stores, const SessionsEnded &sessionsEnded) {
    const QString deviceId = request.pathTail();
    // An empty id is refused with the same message as the current device, so remove is never
    // called with it.
    if (deviceId.isEmpty() || stores.sessions.deviceIdForToken(token(request)) == deviceId) {
        return DevResponse::fail(QStringLiteral("不能删除当前登录的设备"));
    }
    if (!stores.devices.remove(request.userId, deviceId)) {
        return DevResponse::fail(QStringLiteral("设备不存在"), 404);
    }
    // Only the sessions opened from that device end; the account's other sessions stay.
    sessionsEnded(stores.sessions.endSessions(request.userId, deviceId));
    return DevResponse::ok();
}

// Checks run in this order and the first that holds is answered. For example, an account with a
// case in mediation that is also a member gets the case message.
std::optional<QString> closingRefusal(const DevRequest &request, const DevStores &stores) {
    if (stores.cases.countInMediationBy(request.userId) > 0) {
        return QStringLiteral("该账户下有正在处置中的案件，无法注销");
    }
    if (!DevCaller::of(request, stores).companyIds().isEmpty()) {
        return QStringLiteral("该账户已加入机构，无法注销");
    }
    if (stores.bills.pendingWithdrawalCount(request.userId) > 0) {
        return QStringLiteral("该账户下有审核中的提现申请，无法注销");
    }
    if (stores.bills.unpaidBillCount(request.userId) > 0) {
        return QStringLiteral("该账户下有等待平台付款的账单，无法注销");
    }
    return std::nullopt;
}

DevResponse closeAccount(const DevRequest &request, DevStores &stores, const SessionsEnded &sessionsEnded) {
    if (const std::optional<QString> refused = closingRefusal(request, stores)) {
        return DevResponse::fail(*refused);
    }
    // The transaction's result is the lambda's return value, which comes from closeAccount alone.
    // Sessions end only after that result is true.
    const bool closed = stores.database().inTransaction([&] {
        stores.bankCards.removeAllOf(request.userId);
        stores.devices.removeAllOf(request.userId);
        return stores.sessions.closeAccount(request.userId);
    });
    if (!closed) {
        return DevResponse::fail(QStringLiteral("注销失败，请稍后再试"));
    }
    endEverySession(stores, request, sessionsEnded);
    return DevResponse::ok();
}

// A code sent to the account's own number: the session has proved that it holds the number.
DevResponse checkCode(const DevRequest &request, DevStores &stores) {
    JsonBody body = JsonBody::of(request);
    const QString id = body.text(QStringLiteral("msgId"));
    const QString code = body.text(QStringLiteral("msgCode"));
    if (!body.isValid()) {
        return body.badRequest();
    }
    // The code must have been sent to the account's current mobile. A mismatch counts one failure
    // against that id, with a limit of smsTries.
    if (!stores.sessions.codeMatches(smsKind, id, mobileOf(stores, request.userId), code)) {
        stores.sessions.countFailure(id, smsTries);
        return codeRefused();
    }
    stores.sessions.removeCode(id);
    // The verification is tied to this token and user, so another session of the same account
    // still has to prove the number.
    stores.mobileChecks.markVerified(token(request), request.userId);
    return DevResponse::ok();
}

std::optional<QString> mobileChangeRefusal(const DevRequest &request, const DevStores &stores, const QString &mobile) {
    // The same token must first have passed checkCode.
    if (!stores.mobileChecks.isVerified(token(request), request.userId)) {
        return QStringLiteral("请先验证原手机号");
    }
    if (!isMobile(mobile)) {
        return QStringLiteral("手机号格式不正确");
    }
    if (mobile == mobileOf(stores, request.userId)) {
        return QStringLiteral("新手机号不能与原手机号相同");
    }
    if (stores.sessions.userByMobile(mobile)) {
        return QStringLiteral("该手机号已被注册");
    }
    return std::nullopt;
}

// The new number, verified by its own code, from a session that proved the old one; every session ends.
DevResponse updateMobile(const DevRequest &request, DevStores &stores, const SessionsEnded &sessionsEnded) {
    JsonBody body = JsonBody::of(request);
    const QString mobile = body.text(QStringLiteral("mobile"));
    const QString id = body.text(QStringLiteral("msgId"));
    const QString code = body.text(QStringLiteral("msgCode"));
    if (!body.isValid()) {
        return body.badRequest();
    }
    if (const std::optional<QString> refused = mobileChangeRefusal(request, stores, mobile)) {
        return DevResponse::fail(*refused);
    }
    // The code is checked after the refusals, so a refused number costs no try on its code.
    if (!stores.sessions.codeMatches(smsKind, id, mobile, code)) {
        stores.sessions.countFailure(id, smsTries);
        return codeRefused();
    }
    // The taken-number check above ran before this write, so changeMobile's own result decides,
    // and false is answered with the taken-number message.
    if (!stores.sessions.changeMobile(request.userId, mobile)) {
        return DevResponse::fail(QStringLiteral("该手机号已被注册"));
    }
    stores.sessions.removeCode(id);
    // Forgetting the check means that a later change needs a fresh checkCode.
    stores.mobileChecks.forget(token(request));
    endEverySession(stores, request, sessionsEnded);
    return DevResponse::ok();
}

}  // namespace

// Routes ending in a slash take their flag or device id from the path tail. The handlers hold
// stores by reference and a copy of sessionsEnded.
void install(DevRouter &router, DevStores &stores, SessionsEnded sessionsEnded) {
    using Access = DevRouter::Access;
    router.add("GET", QStringLiteral("/user-service/employeeI/updatePushFlag/"), Access::signedIn,
               [&stores](const DevRequest &request) { return pushFlag(request, stores); });
    router.add(
        "GET", QStringLiteral("/user-service/employeeAppI/getLastEmployeeLogin"), Access::signedIn,
        [&stores](const DevRequest &request) { return DevResponse::ok(stores.devices.devicesOf(request.userId)); });
    router.add(
        "GET", QStringLiteral("/user-service/employeeAppI/delete/"), Access::signedIn,
        [&stores, sessionsEnded](const DevRequest &request) { return removeDevice(request, stores, sessionsEnded); });
    router.add(
        "GET", QStringLiteral("/user-service/employeeAppI/cancelAccount"), Access::signedIn,
        [&stores, sessionsEnded](const DevRequest &request) { return closeAccount(request, stores, sessionsEnded); });
    router.add("POST", QStringLiteral("/user-service/employeeI/checkCode"), Access::signedIn,
               [&stores](const DevRequest &request) { return checkCode(request, stores); });
    router.add(
        "POST", QStringLiteral("/user-service/employeeI/updateMobile"), Access::signedIn,
        [&stores, sessionsEnded](const DevRequest &request) { return updateMobile(request, stores, sessionsEnded); });
}

}  // namespace SettingsRoutes
