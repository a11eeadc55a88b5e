/*
 * Serves two signed-in routes: a profile update and the income figures. The update reads the JSON
 * body into a ProfileEdit. It has refusal check the edit against the stored profile and the file
 * store, then overwrites every editable key of that profile and saves it through the session
 * store. The income route reads fen amounts from the bill store and answers them as yuan numbers.
 * Both handlers reach the stores through a reference captured at install.
 */
#include "routes/profile_routes.h"

#include "dev_router.h"
#include "json_body.h"
#include "storage/dev_stores.h"

#include <QImageReader>

namespace ProfileRoutes {

namespace {

// Both limits are in Unicode code points as counted by characters: a name of ten Chinese
// characters passes, and an eleventh is refused.
constexpr qsizetype longestName = 10;
constexpr qsizetype longestDescription = 100;

// These are the only accepted order-receiving states. An absent status becomes empty text in
// readEdit and so fails this check in refusal.
const QStringList orderStates{QStringLiteral("1"), QStringLiteral("2")};

QString textOf(const QJsonObject &profile, const char *key) { return profile.value(QLatin1String(key)).toString(); }

// toUcs4 joins surrogate pairs, so a character outside the BMP, such as an emoji, counts once
// rather than twice as size() would count it.
qsizetype characters(const QString &text) { return text.toUcs4().size(); }

// A changed avatar must be a picture the caller uploaded; the one already stored may stay.
bool isOwnPicture(const FileStore &files, const QString &userId, const QString &fileId) {
    const std::optional<FileStore::StoredFile> stored = files.find(fileId);
    return stored && stored->ownerId == userId && QImageReader(stored->path).canRead();
}

// updateProfile writes every field of this struct back, so after a save the stored profile holds
// exactly what the edit holds for these keys.
struct ProfileEdit {
    std::optional<QString> name;
    std::optional<QString> avatar;
    std::optional<QString> description;
    QString orderStatus;
    std::optional<QString> practiceYear;
    std::optional<QString> serviceAreas;
    std::optional<QString> serviceAreasName;
};

ProfileEdit readEdit(JsonBody &body) {
    ProfileEdit edit;
    edit.name = body.nullableText(QStringLiteral("employeeName"));
    edit.avatar = body.nullableText(QStringLiteral("headImgUrl"));
    edit.description = body.nullableText(QStringLiteral("description"));
    edit.orderStatus = body.nullableText(QStringLiteral("orderReceivingStatus")).value_or(QString());
    edit.practiceYear = body.nullableText(QStringLiteral("practiceYear"));
    edit.serviceAreas = body.nullableText(QStringLiteral("serviceAreas"));
    edit.serviceAreasName = body.nullableText(QStringLiteral("serviceAreasName"));
    return edit;
}

// Returns the message of the first broken rule, checked in the order below, or nullopt. The name
// is compared trimmed, so " Wang " sent against a stored "Wang" counts as unchanged for the
// real-name rule.
std::optional<QString> refusal(const ProfileEdit &edit, const QJsonObject &profile, const DevStores &stores,
                               const QString &userId) {
    const QString name = edit.name.value_or(QString()).trimmed();
    if (name.isEmpty()) {
        return QStringLiteral("姓名不能为空");
    }
    if (characters(name) > longestName) {
        return QStringLiteral("姓名不能超过10个字");
    }
    // A profile marked as real-name authenticated with "1" may resend its current name but not
    // change it.
    if (textOf(profile, "isRealNameAuthentication") == QLatin1String("1") && name != textOf(profile, "employeeName")) {
        return QStringLiteral("已实名认证，无法修改姓名");
    }
    if (characters(edit.description.value_or(QString())) > longestDescription) {
        return QStringLiteral("个人简介不能超过100个字");
    }
    if (!orderStates.contains(edit.orderStatus)) {
        return QStringLiteral("接单状态不正确");
    }
    const QString avatar = edit.avatar.value_or(QString());
    // An empty avatar is allowed and ends up stored as null. An unchanged one is kept without a
    // file check. Only a new file id must name a readable image uploaded by this same user.
    if (!avatar.isEmpty() && avatar != textOf(profile, "headImgUrl") && !isOwnPicture(stores.files, userId, avatar)) {
        return QStringLiteral("头像图片无效，请重新上传");
    }
    return std::nullopt;
}

QJsonValue textOrNull(const std::optional<QString> &text) {
    return text && !text->isEmpty() ? QJsonValue(*text) : QJsonValue(QJsonValue::Null);
}

// isValid is asked only after readEdit has read every key, so the check covers the whole body.
DevResponse updateProfile(const DevRequest &request, DevStores &stores) {
    JsonBody body = JsonBody::of(request);
    const ProfileEdit edit = readEdit(body);
    if (!body.isValid()) {
        return body.badRequest();
    }
    std::optional<QJsonObject> profile = stores.sessions.userById(request.userId);
    if (!profile) {
        return DevResponse::fail(QStringLiteral("用户不存在"));
    }
    if (const std::optional<QString> refused = refusal(edit, *profile, stores, request.userId)) {
        return DevResponse::fail(*refused);
    }
    // refusal has already rejected a missing or blank name, so the optional holds a value here.
    profile->insert(QStringLiteral("employeeName"), edit.name->trimmed());
    profile->insert(QStringLiteral("headImgUrl"), textOrNull(edit.avatar));
    // Unlike the keys written through textOrNull, an empty description is stored as empty text,
    // not as null.
    profile->insert(QStringLiteral("description"), edit.description ? QJsonValue(*edit.description) : QJsonValue());
    profile->insert(QStringLiteral("orderReceivingStatus"), edit.orderStatus);
    profile->insert(QStringLiteral("practiceYear"), textOrNull(edit.practiceYear));
    profile->insert(QStringLiteral("serviceAreas"), textOrNull(edit.serviceAreas));
    profile->insert(QStringLiteral("serviceAreasName"), textOrNull(edit.serviceAreasName));
    if (!stores.sessions.saveProfile(request.userId, *profile)) {
        return DevResponse::fail(QStringLiteral("保存失败，请稍后再试"));
    }
    return DevResponse::ok();
}

// Yuan as the backend sends them: a JSON number with at most two decimals.
QJsonValue yuan(qint64 fen) { return QJsonValue(double(fen) / 100.0); }

// The bill store keeps amounts in fen, and yuan divides by 100: 12345 fen is answered as 123.45.
DevResponse income(const DevRequest &request, const DevStores &stores) {
    const BillStore::Income figures = stores.bills.incomeOf(request.userId);
    return DevResponse::ok(QJsonObject{{QStringLiteral("canWithdrawal"), yuan(figures.canWithdrawal)},
                                       {QStringLiteral("inReviewWithdrawal"), yuan(figures.inReviewWithdrawal)},
                                       {QStringLiteral("totalWithdrawal"), yuan(figures.totalWithdrawal)}});
}

}  // namespace

// The handlers keep a reference to stores, so stores must outlive the router.
void install(DevRouter &router, DevStores &stores) {
    using Access = DevRouter::Access;
    router.add("POST", QStringLiteral("/user-service/employeeI/updateEmployeeInfo"), Access::signedIn,
               [&stores](const DevRequest &request) { return updateProfile(request, stores); });
    router.add("GET", QStringLiteral("/order-service/expenditureBill/countPWithdrawalAmount"), Access::signedIn,
               [&stores](const DevRequest &request) { return income(request, stores); });
}

}  // namespace ProfileRoutes
