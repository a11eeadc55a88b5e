/*
 * Serves sign-in for the app. Picture codes and SMS codes are stored in the session store under a
 * kind and an id that the client sends back. Login and registration check both codes and use them
 * up only on success, and two read routes return the signed-in user's profile and certification
 * status. Every sign-in creates a session token, ends the user's other sessions, reports their
 * tokens through sessionsEnded and records the device. Registration writes the account, its
 * session, its device and any application inside one database transaction, and announces the
 * application's notices only after that succeeds.
 */
#include "routes/session_routes.h"

#include "application_workflow.h"
#include "dev_router.h"
#include "picture_code.h"
#include "storage/dev_database.h"
#include "storage/dev_stores.h"

#include <QRandomGenerator>
#include <QRegularExpression>

#include <cstdio>

namespace SessionRoutes {

namespace {

// Both code lifetimes are five minutes, that is 300 seconds.
constexpr int pictureLifetimeSeconds = 5 * 60;
constexpr int smsLifetimeSeconds = 5 * 60;
// The client shows a new picture after three failed logins; the old one ends with the third.
constexpr int pictureTries = 3;
// This is the failure limit handed to countFailure for an SMS code.
constexpr int smsTries = 5;
// This limit applies to a registration name and is counted in Unicode code points with toUcs4.
constexpr int longestName = 10;

const QString pictureKind = QStringLiteral("picture");
const QString smsKind = QStringLiteral("sms");

// Accepts eleven digits starting with 1: "13800000000" matches, while "+8613800000000" and
// "1380000000" do not. The static pattern is compiled only once.
bool isMobile(const QString &mobile) {
    static const QRegularExpression pattern(QStringLiteral("^1\\d{10}$"));
    return pattern.match(mobile).hasMatch();
}

// The token is added only to the returned copy of the profile; nothing here saves it.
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
    // A picture code has no mobile yet, so it is stored against empty text, and refuseCodes checks
    // it against empty text too.
    const QString id = sessions.storeCode(pictureKind, QString(), code, pictureLifetimeSeconds);
    // The image is the SVG bytes encoded in base64. The id is what the client sends back as
    // imgCodeId.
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
    // Only "login" and "register" are checked; any other flag gets a code whether or not the
    // number is registered.
    if (flag == QLatin1String("login") && !registered) {
        return DevResponse::fail(QStringLiteral("该手机号未注册"));
    }
    if (flag == QLatin1String("register") && registered) {
        return DevResponse::fail(QStringLiteral("该手机号已注册"));
    }
    // bounded yields 0 to 999999, padded to six digits: 42 becomes "000042".
    const QString code = QStringLiteral("%1").arg(QRandomGenerator::global()->bounded(1000000), 6, 10, QLatin1Char('0'));
    // The code is stored against this mobile, so a later match succeeds only for the same number.
    const QString id = sessions.storeCode(smsKind, mobile, code, smsLifetimeSeconds);
    // Codes are written to standard output. The flush makes each line appear at once even when the
    // output is piped.
    std::printf("SMS code for %s (%s): %s\n", qPrintable(mobile), qPrintable(flag), qPrintable(code));
    std::fflush(stdout);
    return DevResponse::ok(QJsonObject{{QStringLiteral("id"), id}});
}

using SessionsEnded = std::function<void(const QStringList &)>;

// Both codes stay valid through a failed sign-in: a failure counts against the picture (and, when the
// picture was right, against the SMS code), and only a successful sign-in uses them up.
std::optional<DevResponse> refuseCodes(SessionStore &sessions, const DevRequest &request, const QString &mobile) {
    const QString pictureId = request.param(QStringLiteral("imgCodeId"));
    const QString smsId = request.param(QStringLiteral("codeId"));
    if (!sessions.codeMatches(pictureKind, pictureId, QString(), request.param(QStringLiteral("imgCode")))) {
        sessions.countFailure(pictureId, pictureTries);
        return DevResponse::fail(QStringLiteral("图形验证码错误或已过期"));
    }
    // The SMS code must have been stored for this very mobile, so a code sent to another number
    // fails here.
    if (!sessions.codeMatches(smsKind, smsId, mobile, request.param(QStringLiteral("code")))) {
        sessions.countFailure(pictureId, pictureTries);
        sessions.countFailure(smsId, smsTries);
        return DevResponse::fail(QStringLiteral("短信验证码错误或已过期"));
    }
    return std::nullopt;
}

void useUpCodes(SessionStore &sessions, const DevRequest &request) {
    sessions.removeCode(request.param(QStringLiteral("imgCodeId")));
    sessions.removeCode(request.param(QStringLiteral("codeId")));
}

DevResponse login(SessionStore &sessions, DeviceStore &devices, const DevRequest &request,
                  const SessionsEnded &sessionsEnded) {
    const QString mobile = request.param(QStringLiteral("mobile"));
    if (const std::optional<DevResponse> refused = refuseCodes(sessions, request, mobile)) {
        return *refused;
    }
    // Codes are checked before the account lookup and used up only after it, so correct codes for
    // an unregistered number stay usable.
    const auto user = sessions.userByMobile(mobile);
    if (!user) {
        return DevResponse::fail(QStringLiteral("该手机号未注册"));
    }
    useUpCodes(sessions, request);
    const QString userId = user->value(QStringLiteral("id")).toString();
    // The new token is passed to endOtherSessions so that it survives while the older tokens end
    // and are reported.
    const QString token = sessions.createSession(userId, request.param(QStringLiteral("deviceId")));
    sessionsEnded(sessions.endOtherSessions(userId, token));
    devices.recordLogin(userId, DeviceStore::deviceOf(request));
    return signedInUser(sessions, userId, token);
}

// What a registration states that can be refused before the codes are looked at.
std::optional<DevResponse> refuseRegistration(const DevStores &stores, const QString &name, const QString &mobile,
                                              const QString &companyId) {
    // Checked in this order and the first failure wins. registerAccount runs these before
    // refuseCodes, so a refused registration costs no code tries.
    if (name.isEmpty()) {
        return DevResponse::fail(QStringLiteral("请输入真实姓名"));
    }
    if (name.toUcs4().size() > longestName) {
        return DevResponse::fail(QStringLiteral("姓名不能超过10个字"));
    }
    if (!isMobile(mobile)) {
        return DevResponse::fail(QStringLiteral("手机号格式不正确"));
    }
    if (stores.sessions.userByMobile(mobile)) {
        return DevResponse::fail(QStringLiteral("该手机号已注册"));
    }
    // An empty companyId names no organization and is allowed.
    if (!companyId.isEmpty() && !stores.organizations.company(companyId)) {
        return ApplicationWorkflow::companyNotFound();
    }
    return std::nullopt;
}

// Carries the results out of the transaction, so the notices can be announced once it has
// finished.
struct NewAccount {
    QString userId;
    QString token;
    ApplicationWorkflow::Notices notices;
};

// Stores the account, its session, its device and the application it names; false when a write failed.
bool storeAccount(DevStores &stores, ApplicationWorkflow &applications, const DevRequest &request, const QString &name,
                  NewAccount &account) {
    const QString companyId = request.param(QStringLiteral("companyId"));
    // Each step returns false at its first failure, and registerAccount treats that as a failed
    // transaction.
    const std::optional<QJsonObject> user = stores.sessions.createUser(request.param(QStringLiteral("mobile")), name);
    if (!user) {
        return false;
    }
    account.userId = user->value(QStringLiteral("id")).toString();
    account.token = stores.sessions.createSession(account.userId, request.param(QStringLiteral("deviceId")));
    if (account.token.isEmpty()) {
        return false;
    }
    stores.devices.recordLogin(account.userId, DeviceStore::deviceOf(request));
    if (!companyId.isEmpty()) {
        const std::optional<ApplicationWorkflow::Notices> notices = applications.file(account.userId, name, companyId);
        if (!notices) {
            return false;
        }
        account.notices = *notices;
    }
    // The codes are removed last, only after every earlier write succeeded.
    useUpCodes(stores.sessions, request);
    return true;
}

// A new account, signed in at once. An organization it names gets a pending application from it,
// never a membership. The account, its session and the application are stored together or not at all.
DevResponse registerAccount(DevStores &stores, ApplicationWorkflow &applications, const DevRequest &request) {
    const QString name = request.param(QStringLiteral("employeeName")).trimmed();
    const QString mobile = request.param(QStringLiteral("mobile"));
    const QString companyId = request.param(QStringLiteral("companyId"));
    std::optional<DevResponse> refused = refuseRegistration(stores, name, mobile, companyId);
    if (!refused) {
        refused = refuseCodes(stores.sessions, request, mobile);
    }
    if (refused) {
        return *refused;
    }
    NewAccount account;
    // Rechecking gives the specific refusal when one now applies; otherwise the storage failure is
    // answered.
    if (!stores.database().inTransaction([&] { return storeAccount(stores, applications, request, name, account); })) {
        // The same mobile may have registered meanwhile.
        return refuseRegistration(stores, name, mobile, companyId).value_or(ApplicationWorkflow::storageFailed());
    }
    // The notices are announced only after the transaction succeeded, so none goes out for an
    // application that was not stored.
    applications.announce(account.notices);
    return signedInUser(stores.sessions, account.userId, account.token);
}

// A fresh token for the signed-in account; the old one stops working.
DevResponse fastLogin(SessionStore &sessions, DeviceStore &devices, const DevRequest &request,
                      const SessionsEnded &sessionsEnded) {
    const auto user = sessions.userById(request.userId);
    // The mobile parameter must equal the account's stored mobile; a missing user or a mismatch
    // gets unauthorized.
    if (!user || user->value(QStringLiteral("mobile")).toString() != request.param(QStringLiteral("mobile"))) {
        return DevResponse::unauthorized();
    }
    const QString token = sessions.createSession(request.userId, request.param(QStringLiteral("deviceId")));
    sessionsEnded(sessions.endOtherSessions(request.userId, token));
    devices.recordLogin(request.userId, DeviceStore::deviceOf(request));
    return signedInUser(sessions, request.userId, token);
}

}  // namespace

// sessions and stores are captured by reference and must outlive the router. applications is held
// through the shared pointer, and sessionsEnded is copied into each lambda.
void install(DevRouter &router, DevStores &stores, std::shared_ptr<ApplicationWorkflow> applications,
             SessionsEnded sessionsEnded) {
    using Access = DevRouter::Access;
    SessionStore &sessions = stores.sessions;
    router.add("GET", QStringLiteral("/user-service/employeeI/getEmployeeInfo"), Access::signedIn,
               [&sessions](const DevRequest &request) {
                   const auto user = sessions.userById(request.userId);
                   return user ? DevResponse::ok(*user) : DevResponse::fail(QStringLiteral("用户不存在"));
               });
    router.add("GET", QStringLiteral("/user-service/certification/getByEmployee"), Access::signedIn,
               [&sessions](const DevRequest &request) {
                   // A missing user reads as certification status "0" instead of a failure.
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
               [&sessions, &stores, sessionsEnded](const DevRequest &request) {
                   return login(sessions, stores.devices, request, sessionsEnded);
               });
    router.add(
        "POST", QStringLiteral("/user-service/employeeAppI/peopleMediateRegister"), Access::open,
        [&stores, applications](const DevRequest &request) { return registerAccount(stores, *applications, request); });
    router.add("GET", QStringLiteral("/user-service/employeeAppI/peopleMediateFastLogin"), Access::signedIn,
               [&sessions, &stores, sessionsEnded](const DevRequest &request) {
                   return fastLogin(sessions, stores.devices, request, sessionsEnded);
               });
}

}  // namespace SessionRoutes
