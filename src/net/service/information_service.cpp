/*
 * Sends the article list, detail, reading and liking requests through the API client, and fetches
 * pictures embedded in article bodies through the picture client. Two helpers sort a QUrl into a
 * relative path under the base address or an http(s) web address. articlePictureRequest and
 * articleLink share that sorting, so pictures and links follow one rule. articlePicture adds the
 * size limit and the abort owner only to a request that is actually made.
 */
#include "net/service/information_service.h"

#include "model/entity/case/case_page_query.h"
#include "model/json/record_json.h"
#include "net/api/api_client.h"
#include "net/api/file_client.h"
#include "net/api/path_segment.h"
#include "util/json_reader.h"

#include <QJsonObject>

namespace {

// Every endpoint is appended to this prefix, so it ends in a slash; for example, root +
// "getInformationById/" + the encoded id.
const QString root = QStringLiteral("/user-service/informationI/");

// The searchExample holds only the type, whose value comes from RecordJson::textOrNull;
// CasePageQuery wraps it with the page number and the page size.
QJsonObject listBody(int pageNumber, int pageSize, const std::optional<QString> &type) {
    return CasePageQuery{pageNumber, pageSize, QJsonObject{{QStringLiteral("type"), RecordJson::textOrNull(type)}}}
        .toJson();
}

// The page's articles: the "data" list itself, or the "content" of a page object.
QJsonValue articlesOf(const QJsonValue &data) {
    return data.isArray() ? data : QJsonValue(JsonTransformUtil::transformListFromContent(data));
}

// The literal text goes into a path segment; for example, praiseInformation(id, false) ends in
// ".../false".
QString flag(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }

// The address must be valid and have a non-empty host, and its scheme must equal "http" or
// "https". A "qrc:" or "file:" address therefore fails.
bool isWebAddress(const QUrl &address) {
    const QString scheme = address.scheme();
    return address.isValid() && !address.host().isEmpty() &&
           (scheme == QLatin1String("http") || scheme == QLatin1String("https"));
}

// An address without scheme and host, as a path below the base address.
std::optional<QString> pathBelowBase(const QUrl &address) {
    // Any scheme or host disqualifies the address, so a protocol-relative address that names a
    // host is refused here and left to isWebAddress.
    if (!address.isValid() || !address.scheme().isEmpty() || !address.host().isEmpty()) {
        return std::nullopt;
    }
    // FullyEncoded keeps the percent-escapes and the query. "img/a.png" becomes "/img/a.png",
    // while "/img/a.png" stays as it is.
    const QString path = address.toString(QUrl::FullyEncoded);
    return path.startsWith(QLatin1Char('/')) ? path : QLatin1Char('/') + path;
}

}  // namespace

InformationService::InformationService(BaseHttp &apiClient, BaseHttp &pictureClient)
    : apiClient_(apiClient), pictureClient_(pictureClient) {}

InformationService &InformationService::instance() {
    static InformationService service(ApiClient::instance(), FileClient::instance());
    return service;
}

QCoro::Task<QList<InformationInfo>> InformationService::getInformationList(int pageNumber, int pageSize,
                                                                           std::optional<QString> type) {
    const HttpResponse response = co_await apiClient_.postJson(root + QStringLiteral("loadInformationByPageDesc"),
                                                               listBody(pageNumber, pageSize, type));
    QList<InformationInfo> page = RecordJson::list<InformationInfo>(articlesOf(response.data), "InformationInfo");
    co_return page;
}

QCoro::Task<InformationInfo> InformationService::information(QString id) {
    const HttpResponse response =
        co_await apiClient_.get(root + QStringLiteral("getInformationById/") + pathSegment(id));
    InformationInfo info = InformationInfo::fromJson(JsonReader::requireObject(response.data, "InformationInfo"));
    co_return info;
}

QCoro::Task<QJsonValue> InformationService::readInformation(QString id) {
    const HttpResponse response =
        co_await apiClient_.get(root + QStringLiteral("updateReadeNum/") + pathSegment(id) + QStringLiteral("/true"));
    QJsonValue data = response.data;
    co_return data;
}

QCoro::Task<QJsonValue> InformationService::praiseInformation(QString id, bool like) {
    const HttpResponse response = co_await apiClient_.get(root + QStringLiteral("updateLikes/") + pathSegment(id) +
                                                          QLatin1Char('/') + flag(like));
    QJsonValue data = response.data;
    co_return data;
}

std::optional<HttpRequest> InformationService::articlePictureRequest(const QUrl &address) {
    HttpRequest request;
    request.responseType = HttpRequest::ResponseType::bytes;
    // Both kinds of picture follow the response's cache headers, unlike FileService pictures of
    // immutable files, which prefer the cache.
    request.cacheUse = HttpRequest::CacheUse::byHeaders;
    // The relative case is checked first. pathBelowBase refuses anything with a scheme or host,
    // and isWebAddress needs both, so at most one branch matches.
    if (const std::optional<QString> path = pathBelowBase(address)) {
        request.path = *path;
        return request;
    }
    if (isWebAddress(address)) {
        request.url = address;
        // Only this branch sets url and anonymous; the relative branch sets path instead.
        request.anonymous = true;
        return request;
    }
    return std::nullopt;
}

std::optional<QUrl> InformationService::articleLink(const QUrl &address) const {
    if (const std::optional<QString> path = pathBelowBase(address)) {
        // The base URL and the path are joined as text, and the leading slash that pathBelowBase
        // guarantees supplies the separator.
        return QUrl(apiClient_.baseUrl() + *path);
    }
    // Anything else, such as a "mailto:" or "javascript:" address, yields none.
    return isWebAddress(address) ? std::optional(address) : std::nullopt;
}

QCoro::Task<QByteArray> InformationService::articlePicture(QUrl address, QObject *abortWith) {
    std::optional<HttpRequest> request = articlePictureRequest(address);
    if (!request) {
        // A refused address resolves to empty bytes without any request being sent.
        co_return QByteArray();
    }
    // The limit and the abort owner are set only after the address was accepted, so they apply
    // only to requests that are really sent.
    request->maxResponseBytes = maxArticlePictureBytes;
    request->abortWith = abortWith;
    const HttpResponse response = co_await pictureClient_.send(std::move(*request));
    QByteArray bytes = response.bytes;
    co_return bytes;
}
