/*
 * Serves the sign-in flow and the signed-in user's data: a picture code, then an SMS code for a
 * mobile number, then a login that checks both codes and opens a session. Codes are stored in the
 * database under a kind ("picture" or "sms") with a five-minute lifetime and are checked through
 * consumeCode. Opening a session ends the user's other sessions. Their tokens go to the
 * sessionsEnded callback before the user record is answered with the new accessToken. The other
 * routes read the caller's profile, certification status, companies and the members of a company
 * the caller belongs to.
 */
#include "routes/user_routes.h"

#include "dev_database.h"
#include "dev_router.h"
#include "picture_code.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdio>

namespace UserRoutes {

namespace {

constexpr int pictureLifetimeSeconds = 5 * 60;
constexpr int smsLifetimeSeconds = 5 * 60;

// Accepts exactly eleven digits with a leading 1; anything else fails, including an empty string.
bool isMobile(const QString &mobile) {
    static const QRegularExpression pattern(QStringLiteral("^1\\d{10}$"));
    return pattern.match(mobile).hasMatch();
}

// `auto` holds the user by value, so accessToken goes into this local record and not into the
// stored one. A user deleted meanwhile answers a failure.
DevResponse signedInUser(DevDatabase &database, const QString &userId, const QString &token) {
    auto user = database.userById(userId);
    if (!user) {
        return DevResponse::fail(QStringLiteral("用户不存在"));
    }
    user->insert(QStringLiteral("accessToken"), token);
    return DevResponse::ok(*user);
}

// The picture code is stored with no mobile attached, so login checks it with an empty mobile. The
// answer carries the SVG base64-encoded, the plain code and the stored id.
DevResponse pictureCode(DevDatabase &database) {
    const QString code = PictureCode::randomCode();
    const QString id = database.storeCode(QStringLiteral("picture"), QString(), code, pictureLifetimeSeconds);
    return DevResponse::ok(QJsonObject{{QStringLiteral("codeImage"), QString::fromLatin1(PictureCode::svgFor(code).toBase64())},
                                       {QStringLiteral("imgCode"), code},
                                       {QStringLiteral("id"), id}});
}

// The flag matters only when it is "login", where the number must be registered, or "register",
// where it must not be. Any other flag skips both checks.
DevResponse smsCode(DevDatabase &database, const DevRequest &request) {
    const QString mobile = request.param(QStringLiteral("mobile"));
    const QString flag = request.param(QStringLiteral("flag"));
    if (!isMobile(mobile)) {
        return DevResponse::fail(QStringLiteral("手机号格式不正确"));
    }
    const bool registered = database.userByMobile(mobile).has_value();
    if (flag == QLatin1String("login") && !registered) {
        return DevResponse::fail(QStringLiteral("该手机号未注册"));
    }
    if (flag == QLatin1String("register") && registered) {
        return DevResponse::fail(QStringLiteral("该手机号已注册"));
    }
    // bounded(1000000) gives 0 to 999999, padded with zeros to six digits; e.g. 4217 becomes
    // "004217".
    const QString code = QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1000000), 6, 10, QLatin1Char('0'));
    const QString id = database.storeCode(QStringLiteral("sms"), mobile, code, smsLifetimeSeconds);
    // The code appears only on standard output, flushed at once so it can be read from the console
    // while the client waits.
    std::printf("SMS code for %s (%s): %s\n", qPrintable(mobile), qPrintable(flag), qPrintable(code));
    std::fflush(stdout);
    return DevResponse::ok(QJsonObject{{QStringLiteral("id"), id}});
}

using SessionsEnded = std::function<void(const QStringList &)>;

DevResponse login(DevDatabase &database, const DevRequest &request, const SessionsEnded &sessionsEnded) {
    const QString mobile = request.param(QStringLiteral("mobile"));
    // The picture code is checked first. Because of short-circuiting, a wrong picture code fails
    // without consumeCode ever being called for the SMS code.
    if (!database.consumeCode(QStringLiteral("picture"), request.param(QStringLiteral("imgCodeId")), QString(),
                              request.param(QStringLiteral("imgCode")))) {
        return DevResponse::fail(QStringLiteral("图形验证码错误或已过期"));
    }
    // The SMS code is checked against its id and the mobile it was sent to, so a code sent to
    // another number fails.
    if (!database.consumeCode(QStringLiteral("sms"), request.param(QStringLiteral("codeId")), mobile,
                              request.param(QStringLiteral("code")))) {
        return DevResponse::fail(QStringLiteral("短信验证码错误或已过期"));
    }
    const auto user = database.userByMobile(mobile);
    if (!user) {
        return DevResponse::fail(QStringLiteral("该手机号未注册"));
    }
    const QString userId = user->value(QStringLiteral("id")).toString();
    const QString token = database.createSession(userId, request.param(QStringLiteral("deviceId")));
    // The new token is the one kept. Every other session of the user ends, and the ended tokens
    // reach sessionsEnded before the answer is built.
    sessionsEnded(database.endOtherSessions(userId, token));
    return signedInUser(database, userId, token);
}

// A fresh token for the signed-in account; the old one stops working.
DevResponse fastLogin(DevDatabase &database, const DevRequest &request, const SessionsEnded &sessionsEnded) {
    const auto user = database.userById(request.userId);
    // The mobile parameter must equal the caller's stored mobile. A mismatch or a missing user
    // answers unauthorized, not a failure envelope.
    if (!user || user->value(QStringLiteral("mobile")).toString() != request.param(QStringLiteral("mobile"))) {
        return DevResponse::unauthorized();
    }
    const QString token = database.createSession(request.userId, request.param(QStringLiteral("deviceId")));
    sessionsEnded(database.endOtherSessions(request.userId, token));
    return signedInUser(database, request.userId, token);
}

}  // namespace

// The handlers hold the database by reference, so it must outlive the router. Each login handler
// keeps its own copy of sessionsEnded.
void install(DevRouter &router, DevDatabase &database, SessionsEnded sessionsEnded) {
    using Access = DevRouter::Access;
    router.add("GET", QStringLiteral("/user-service/employeeI/getEmployeeInfo"), Access::signedIn,
               [&database](const DevRequest &request) {
                   const auto user = database.userById(request.userId);
                   return user ? DevResponse::ok(*user) : DevResponse::fail(QStringLiteral("用户不存在"));
               });
    router.add("GET", QStringLiteral("/user-service/certification/getByEmployee"), Access::signedIn,
               [&database](const DevRequest &request) {
                   const auto user = database.userById(request.userId);
                   // A missing user still succeeds, with status "0".
                   return DevResponse::ok(QJsonObject{
                       {QStringLiteral("status"),
                        user ? user->value(QStringLiteral("certificationStatus")) : QJsonValue(QStringLiteral("0"))}});
               });
    router.add("POST", QStringLiteral("/user-service/employeeAppI/getImgCode"), Access::open,
               [&database](const DevRequest &) { return pictureCode(database); });
    router.add("POST", QStringLiteral("/user-service/employeeAppI/getVCode"), Access::open,
               [&database](const DevRequest &request) { return smsCode(database, request); });
    router.add("POST", QStringLiteral("/user-service/employeeAppI/peopleMediateLoginWithCode"), Access::open,
               [&database, sessionsEnded](const DevRequest &request) { return login(database, request, sessionsEnded); });
    router.add("GET", QStringLiteral("/user-service/employeeAppI/peopleMediateFastLogin"), Access::signedIn,
               [&database, sessionsEnded](const DevRequest &request) { return fastLogin(database, request, sessionsEnded); });
    router.add("GET", QStringLiteral("/user-service/companyI/getLoginUserFirmAndMediationOrg"), Access::signedIn,
               [&database](const DevRequest &request) { return DevResponse::ok(database.companiesOf(request.userId)); });
    router.add("GET", QStringLiteral("/user-service/employeeI/findByCompanyId/"), Access::signedIn,
               [&database](const DevRequest &request) {
                   // The company id is the last path segment; e.g. ".../findByCompanyId/42" gives
                   // "42". Members are answered only when that id is among the caller's companies.
                   const QString companyId = request.path.section(QLatin1Char('/'), -1);
                   for (const QJsonValue &company : database.companiesOf(request.userId)) {
                       if (company.toObject().value(QStringLiteral("id")).toString() == companyId) {
                           return DevResponse::ok(database.membersOf(companyId));
                       }
                   }
                   return DevResponse::fail(QStringLiteral("您不是该机构的成员"));
               });
}

}  // namespace UserRoutes
