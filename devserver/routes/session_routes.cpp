#include "routes/session_routes.h"

#include "dev_router.h"
#include "picture_code.h"
#include "storage/session_store.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdio>

namespace SessionRoutes {

namespace {

constexpr int pictureLifetimeSeconds = 5 * 60;
constexpr int smsLifetimeSeconds = 5 * 60;
// The client shows a new picture after three failed logins; the old one ends with the third.
constexpr int pictureTries = 3;
constexpr int smsTries = 5;

const QString pictureKind = QStringLiteral("picture");
const QString smsKind = QStringLiteral("sms");

bool isMobile(const QString &mobile) {
    static const QRegularExpression pattern(QStringLiteral("^1\\d{10}$"));
    return pattern.match(mobile).hasMatch();
}

DevResponse signedInUser(SessionStore &sessions, const QString &userId, const QString &token) {
    auto user = sessions.userById(userId);
    if (!user) {
        return DevResponse::fail(QStringLiteral("用户不存在"));
    }
    user->insert(QStringLiteral("accessToken"), token);
    return DevResponse::ok(*user);
}

DevResponse pictureCode(SessionStore &sessions) {
    const QString code = PictureCode::randomCode();
    const QString id = sessions.storeCode(pictureKind, QString(), code, pictureLifetimeSeconds);
    return DevResponse::ok(QJsonObject{{QStringLiteral("codeImage"), QString::fromLatin1(PictureCode::svgFor(code).toBase64())},
                                       {QStringLiteral("imgCode"), code},
                                       {QStringLiteral("id"), id}});
}

DevResponse smsCode(SessionStore &sessions, const DevRequest &request) {
    const QString mobile = request.param(QStringLiteral("mobile"));
    const QString flag = request.param(QStringLiteral("flag"));
    if (!isMobile(mobile)) {
        return DevResponse::fail(QStringLiteral("手机号格式不正确"));
    }
    const bool registered = sessions.userByMobile(mobile).has_value();
    if (flag == QLatin1String("login") && !registered) {
        return DevResponse::fail(QStringLiteral("该手机号未注册"));
    }
    if (flag == QLatin1String("register") && registered) {
        return DevResponse::fail(QStringLiteral("该手机号已注册"));
    }
    const QString code = QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1000000), 6, 10, QLatin1Char('0'));
    const QString id = sessions.storeCode(smsKind, mobile, code, smsLifetimeSeconds);
    std::printf("SMS code for %s (%s): %s\n", qPrintable(mobile), qPrintable(flag), qPrintable(code));
    std::fflush(stdout);
    return DevResponse::ok(QJsonObject{{QStringLiteral("id"), id}});
}

using SessionsEnded = std::function<void(const QStringList &)>;

// Both codes stay valid through a failed login: a failure counts against the picture (and, when the
// picture was right, against the SMS code), and only a successful login uses them up.
DevResponse login(SessionStore &sessions, const DevRequest &request, const SessionsEnded &sessionsEnded) {
    const QString mobile = request.param(QStringLiteral("mobile"));
    const QString pictureId = request.param(QStringLiteral("imgCodeId"));
    const QString smsId = request.param(QStringLiteral("codeId"));
    if (!sessions.codeMatches(pictureKind, pictureId, QString(), request.param(QStringLiteral("imgCode")))) {
        sessions.countFailure(pictureId, pictureTries);
        return DevResponse::fail(QStringLiteral("图形验证码错误或已过期"));
    }
    if (!sessions.codeMatches(smsKind, smsId, mobile, request.param(QStringLiteral("code")))) {
        sessions.countFailure(pictureId, pictureTries);
        sessions.countFailure(smsId, smsTries);
        return DevResponse::fail(QStringLiteral("短信验证码错误或已过期"));
    }
    const auto user = sessions.userByMobile(mobile);
    if (!user) {
        return DevResponse::fail(QStringLiteral("该手机号未注册"));
    }
    sessions.removeCode(pictureId);
    sessions.removeCode(smsId);
    const QString userId = user->value(QStringLiteral("id")).toString();
    const QString token = sessions.createSession(userId, request.param(QStringLiteral("deviceId")));
    sessionsEnded(sessions.endOtherSessions(userId, token));
    return signedInUser(sessions, userId, token);
}

// A fresh token for the signed-in account; the old one stops working.
DevResponse fastLogin(SessionStore &sessions, const DevRequest &request, const SessionsEnded &sessionsEnded) {
    const auto user = sessions.userById(request.userId);
    if (!user || user->value(QStringLiteral("mobile")).toString() != request.param(QStringLiteral("mobile"))) {
        return DevResponse::unauthorized();
    }
    const QString token = sessions.createSession(request.userId, request.param(QStringLiteral("deviceId")));
    sessionsEnded(sessions.endOtherSessions(request.userId, token));
    return signedInUser(sessions, request.userId, token);
}

}  // namespace

void install(DevRouter &router, SessionStore &sessions, SessionsEnded sessionsEnded) {
    using Access = DevRouter::Access;
    router.add("GET", QStringLiteral("/user-service/employeeI/getEmployeeInfo"), Access::signedIn,
               [&sessions](const DevRequest &request) {
                   const auto user = sessions.userById(request.userId);
                   return user ? DevResponse::ok(*user) : DevResponse::fail(QStringLiteral("用户不存在"));
               });
    router.add("GET", QStringLiteral("/user-service/certification/getByEmployee"), Access::signedIn,
               [&sessions](const DevRequest &request) {
                   const auto user = sessions.userById(request.userId);
                   return DevResponse::ok(QJsonObject{
                       {QStringLiteral("status"),
                        user ? user->value(QStringLiteral("certificationStatus")) : QJsonValue(QStringLiteral("0"))}});
               });
    router.add("POST", QStringLiteral("/user-service/employeeAppI/getImgCode"), Access::open,
               [&sessions](const DevRequest &) { return pictureCode(sessions); });
    router.add("POST", QStringLiteral("/user-service/employeeAppI/getVCode"), Access::open,
               [&sessions](const DevRequest &request) { return smsCode(sessions, request); });
    router.add("POST", QStringLiteral("/user-service/employeeAppI/peopleMediateLoginWithCode"), Access::open,
               [&sessions, sessionsEnded](const DevRequest &request) {
                   return login(sessions, request, sessionsEnded);
               });
    router.add("GET", QStringLiteral("/user-service/employeeAppI/peopleMediateFastLogin"), Access::signedIn,
               [&sessions, sessionsEnded](const DevRequest &request) {
                   return fastLogin(sessions, request, sessionsEnded);
               });
}

}  // namespace SessionRoutes
