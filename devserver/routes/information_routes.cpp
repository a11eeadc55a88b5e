/*
 * Registers the article routes, each bound to one InformationStore held by reference, so the store
 * must outlive the router. The list and single-article answers pass through servedTo, which swaps
 * the store's origin placeholder in each body for the requesting origin. Counting a reading and
 * liking take an id and a flag from the path tail through idAndFlag. Pictures are sent as raw PNG
 * bytes under two prefixes that share one handler: one needs a sign-in and one is open.
 */
#include "routes/information_routes.h"

#include "dev_router.h"
#include "json_body.h"
#include "paged_search.h"
#include "storage/information_store.h"

#include <QJsonArray>

namespace InformationRoutes {

namespace {

// The paths ending in "/" are prefixes: the handlers cut everything after them with
// mid(prefix.size()) to get the id, or the id and flag.
const QString listPath = QStringLiteral("/user-service/informationI/loadInformationByPageDesc");
const QString byIdPath = QStringLiteral("/user-service/informationI/getInformationById/");
const QString readPath = QStringLiteral("/user-service/informationI/updateReadeNum/");
const QString likePath = QStringLiteral("/user-service/informationI/updateLikes/");
const QString pictureSuffix = QStringLiteral(".png");

DevResponse articleNotFound() { return JsonBody::badRequest(QStringLiteral("资讯不存在")); }

// The article as served to this request: its pictures' absolute addresses point at the request's origin.
QJsonObject servedTo(QJsonObject article, const DevRequest &request) {
    // QString::replace changes `content` in place and replaces every occurrence. `article` is a
    // by-value parameter, so the caller's object keeps the placeholder.
    QString content = article.value(QStringLiteral("content")).toString();
    article.insert(QStringLiteral("content"), content.replace(InformationStore::originPlaceholder, request.origin));
    return article;
}

// {"pageNumber", "pageSize", "searchExample": {"type": null for the recommended, "1" for notices}}
DevResponse list(const DevRequest &request, const InformationStore &information) {
    PagedSearch paged = PagedSearch::of(request);
    // Only the notice code asks the store for notices; every other accepted value gets the
    // recommended page.
    const QString type = paged.search.optionalCode(QStringLiteral("type"),
                                                   {InformationStore::noticeType, InformationStore::recommendedType});
    // A refused paging field or type code ends the request with the search's own bad-request
    // answer.
    if (!paged.search.isValid()) {
        return paged.search.badRequest();
    }
    QJsonArray articles;
    for (const QJsonValue &article :
         information.page(request.userId, type == InformationStore::noticeType, paged.paging)) {
        articles.append(servedTo(article.toObject(), request));
    }
    return DevResponse::ok(articles);
}

DevResponse byId(const DevRequest &request, const InformationStore &information) {
    // The id is the whole tail after the prefix, including any further slashes. An article the
    // store does not return for this user gets the same not-found answer as a missing one.
    const std::optional<QJsonObject> article = information.article(request.userId, request.path.mid(byIdPath.size()));
    return article ? DevResponse::ok(servedTo(*article, request)) : articleNotFound();
}

// ".../{id}/{flag}": the id and the flag, which must be "true" or, where `falseAllowed`, "false".
std::optional<QPair<QString, bool>> idAndFlag(const DevRequest &request, const QString &prefix, bool falseAllowed) {
    // Example: for ".../updateLikes/a7/false" the parts are ["a7","false"], and with
    // `falseAllowed` the result is ("a7", false). "a7", "a7/yes", "/true" and "a7/true/x" all give
    // nullopt.
    const QStringList parts = request.path.mid(prefix.size()).split(QLatin1Char('/'));
    const bool flagged = parts.size() == 2 && !parts[0].isEmpty() &&
                         (parts[1] == QLatin1String("true") || (falseAllowed && parts[1] == QLatin1String("false")));
    return flagged ? std::optional(qMakePair(parts[0], parts[1] == QLatin1String("true"))) : std::nullopt;
}

DevResponse markRead(const DevRequest &request, InformationStore &information) {
    // A reading can only be counted, so "false" is refused here.
    const auto read = idAndFlag(request, readPath, false);
    if (!read) {
        return JsonBody::badRequest(QStringLiteral("参数不正确"));
    }
    // A false from the store is treated as an unknown article.
    return information.markRead(request.userId, read->first) ? DevResponse::ok(true) : articleNotFound();
}

DevResponse like(const DevRequest &request, InformationStore &information) {
    const auto like = idAndFlag(request, likePath, true);
    if (!like) {
        return JsonBody::badRequest(QStringLiteral("参数不正确"));
    }
    // `like->second` is true for liking and false for taking the like back.
    return information.setLike(request.userId, like->first, like->second) ? DevResponse::ok(true) : articleNotFound();
}

// "{name}.png" below the prefix.
DevResponse picture(const DevRequest &request, const InformationStore &information, const QString &prefix) {
    // Example: "chart.png" looks up picture("chart"). "chart.jpg" or an empty tail gives the 404
    // answer without asking the store.
    const QString file = request.path.mid(prefix.size());
    const std::optional<QByteArray> png =
        file.endsWith(pictureSuffix) ? information.picture(file.chopped(pictureSuffix.size())) : std::nullopt;
    // A missing picture answers 404 both as the HTTP status and as the envelope's code, with a
    // null body.
    return png ? DevResponse::raw(200, "image/png", *png)
               : DevResponse::envelope(404, 404, QStringLiteral("图片不存在"), QJsonValue());
}

}  // namespace

void install(DevRouter &router, InformationStore &information) {
    using Access = DevRouter::Access;
    router.add("POST", listPath, Access::signedIn,
               [&information](const DevRequest &request) { return list(request, information); });
    router.add("GET", byIdPath, Access::signedIn,
               [&information](const DevRequest &request) { return byId(request, information); });
    router.add("GET", readPath, Access::signedIn,
               [&information](const DevRequest &request) { return markRead(request, information); });
    router.add("GET", likePath, Access::signedIn,
               [&information](const DevRequest &request) { return like(request, information); });
    // The same handler serves both prefixes; only the access rule differs, so every picture under
    // the public prefix is open to callers who are not signed in.
    router.add("GET", InformationStore::picturePath, Access::signedIn, [&information](const DevRequest &request) {
        return picture(request, information, InformationStore::picturePath);
    });
    router.add("GET", InformationStore::publicPicturePath, Access::open, [&information](const DevRequest &request) {
        return picture(request, information, InformationStore::publicPicturePath);
    });
}

}  // namespace InformationRoutes
