/*
 * Turns an HttpRequest into a QNetworkReply and awaits it as a coroutine. send lets the
 * interceptors amend the request, then start builds the reply: it sets the URL, copies the headers
 * (the Authorization header only to the API's own origin), sets the cache control and picks a
 * multipart, JSON or empty body. send then attaches the timer, the size guard, the abort hook and
 * the progress filter, and awaits the reply. After the answer arrives, timeouts and oversize are
 * checked first; readResponse then sorts out network and status errors and decodes JSON on a
 * worker, and intercept lets the interceptors refuse the answer. Errors on the own origin are
 * passed to the interceptors through reportError, and a refused answer is removed from the disk
 * cache. unanswered_ and InFlight track every live request so that abortAll and
 * allRequestsFinished work.
 */
#include "net/api/base_http.h"

#include "net/api/json_decoder.h"
#include "net/api/multipart_header.h"
#include "net/api/one_shot_body.h"
#include "net/api/request_timer.h"
#include "net/api/response_data.h"
#include "net/api/response_size_guard.h"
#include "net/api/upload_progress_file.h"
#include "net/api/url_origin.h"

#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QPointer>

#include <qcoro/qcoronetworkreply.h>

namespace {

// An array is written as an array; any other value goes through toObject, which gives an empty
// object for a non-object, so it is sent as {}.
QByteArray encodeJson(const QJsonValue &value) {
    if (value.isArray()) {
        return QJsonDocument(value.toArray()).toJson(QJsonDocument::Compact);
    }
    return QJsonDocument(value.toObject()).toJson(QJsonDocument::Compact);
}

// A part with no filePath sends its in-memory bytes. A file part gets a device whose parent is the
// multipart, and the multipart is later given the reply as its parent, so the device lives as long
// as the reply.
QHttpPart filePart(const FormFile &file, QHttpMultiPart *multipart, const std::shared_ptr<UploadTally> &tally) {
    QHttpPart part;
    part.setRawHeader("Content-Disposition", MultipartHeader::contentDisposition(file.field, file.fileName));
    part.setHeader(QNetworkRequest::ContentTypeHeader, file.contentType);
    if (file.filePath.isEmpty()) {
        part.setBody(file.bytes);
        return part;
    }
    // Streamed from the disk as it is sent, never read into memory as a whole.
    auto *device = new UploadProgressFile(file.filePath, tally, multipart);
    // The throw happens while buildMultipart still owns the multipart through its unique_ptr, so
    // the parts and devices made so far are deleted with it.
    if (!device->open(QIODevice::ReadOnly)) {
        throw HttpError::otherError(QStringLiteral("FileSystemException: cannot read ") + file.filePath);
    }
    // Only streamed files add to the shared total; in-memory bodies are not counted in the
    // progress that the tally reports.
    tally->total += device->size();
    part.setBodyDevice(device);
    return part;
}

// Throws HttpError when a file of the form cannot be read.
std::unique_ptr<QHttpMultiPart> buildMultipart(const MultipartForm &form,
                                               std::function<void(qint64 sent, qint64 total)> onSendProgress) {
    auto multipart = std::make_unique<QHttpMultiPart>(QHttpMultiPart::FormDataType);
    // One tally for the whole form, so the progress of several streamed files is summed against a
    // single total.
    auto tally = std::make_shared<UploadTally>();
    tally->report = std::move(onSendProgress);
    // Text fields are appended first, then the files, each group in the form's order.
    for (const auto &[name, value] : form.fields) {
        QHttpPart part;
        part.setRawHeader("Content-Disposition", MultipartHeader::contentDisposition(name));
        part.setBody(value.toUtf8());
        multipart->append(part);
    }
    for (const FormFile &file : form.files) {
        multipart->append(filePart(file, multipart.get(), tally));
    }
    return multipart;
}

void applyCacheUse(QNetworkRequest &networkRequest, HttpRequest::CacheUse use, QAbstractNetworkCache *cache) {
    // none means network only and nothing saved; byHeaders keeps Qt's PreferNetwork, which follows
    // the response headers; preferCache becomes AlwaysCache only when a copy exists, and otherwise
    // stays PreferNetwork.
    QNetworkRequest::CacheLoadControl load = QNetworkRequest::PreferNetwork;
    switch (use) {
    case HttpRequest::CacheUse::none:
        load = QNetworkRequest::AlwaysNetwork;
        networkRequest.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
        break;
    case HttpRequest::CacheUse::byHeaders:
        break;
    case HttpRequest::CacheUse::preferCache:
        // Qt's PreferCache still asks the server again for a copy without freshness headers;
        // a copy that is there is what we want, whatever its age.
        if (cache && cache->metaData(networkRequest.url()).isValid()) {
            load = QNetworkRequest::AlwaysCache;
        }
        break;
    }
    networkRequest.setAttribute(QNetworkRequest::CacheLoadControlAttribute, load);
}

// Only a body whose first character opens an object can be an envelope; files rarely start so.
bool mayBeEnvelope(const QByteArray &bytes) {
    // Leading blanks are skipped: "  {" counts, while "%PDF" and an empty or all-blank body do
    // not.
    for (const char c : bytes) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') {
            return c == '{';
        }
    }
    return false;
}

bool isNetworkFailure(QNetworkReply::NetworkError error) {
    // The errors listed here become HttpError::socket in failureOf; every other error except a
    // cancel becomes otherError.
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
    case QNetworkReply::RemoteHostClosedError:
    case QNetworkReply::HostNotFoundError:
    case QNetworkReply::TimeoutError:
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
    case QNetworkReply::UnknownNetworkError:
    case QNetworkReply::ProxyConnectionRefusedError:
    case QNetworkReply::ProxyConnectionClosedError:
    case QNetworkReply::ProxyNotFoundError:
    case QNetworkReply::ProxyTimeoutError:
        return true;
    default:
        return false;
    }
}

}  // namespace

BaseHttp::BaseHttp(QString baseUrl, TimeLimits limits, std::vector<std::unique_ptr<Interceptor>> interceptors)
    : baseUrl_(std::move(baseUrl)), limits_(limits), interceptors_(std::move(interceptors)) {}

// Counts a request as in flight from its start to its end, however it ends. It holds the client
// weakly: an answer still being decoded can outlive it.
class BaseHttp::InFlight {
public:
    explicit InFlight(BaseHttp *client) : client_(client) { ++client->inFlight_; }
    ~InFlight() {
        // client_ is null once the client is destroyed; then nothing is counted down or emitted.
        if (client_ && --client_->inFlight_ == 0) {
            Q_EMIT client_->allRequestsFinished();
        }
    }
    InFlight(const InFlight &) = delete;
    InFlight &operator=(const InFlight &) = delete;

private:
    QPointer<BaseHttp> client_;
};

BaseHttp::~BaseHttp() { abortAll(); }

// An abort finishes the reply at once, and its coroutine resumes inside abort(); that may start
// another request, which the loop then aborts as well.
void BaseHttp::abortAll() {
    while (!unanswered_.isEmpty()) {
        // Each reply is removed before abort() is called, because abort fires finished at once and
        // that handler also edits the set. The set is tested again on every turn, so replies
        // started during an abort are aborted too.
        QNetworkReply *reply = *unanswered_.constBegin();
        unanswered_.remove(reply);
        reply->abort();
    }
}

TimeLimits BaseHttp::effectiveLimits(const TimeLimits &own) const {
    // A limit the request sets wins, and each unset one falls back to the client's. For example,
    // own {none, 5000, none} with the client's {10000, none, 10000} gives {10000, 5000, 10000}.
    return TimeLimits{own.connectMs ? own.connectMs : limits_.connectMs,
                      own.sendMs ? own.sendMs : limits_.sendMs,
                      own.receiveMs ? own.receiveMs : limits_.receiveMs};
}

void BaseHttp::enableDiskCache(const QString &directory, qint64 maxBytes) {
    // The cache is a child of network_, so it is deleted with the manager.
    auto *cache = new QNetworkDiskCache(&network_);
    cache->setCacheDirectory(directory);
    cache->setMaximumCacheSize(maxBytes);
    network_.setCache(cache);
}

// Clearing the application's cache removes the cache's folder; the cache would not store again.
void BaseHttp::restoreDiskCacheFolder() {
    auto *cache = qobject_cast<QNetworkDiskCache *>(network_.cache());
    if (cache && !QFileInfo::exists(cache->cacheDirectory())) {
        cache->setCacheDirectory(cache->cacheDirectory());
    }
}

QUrl BaseHttp::urlFor(const HttpRequest &request) const {
    // A full url wins over baseUrl_ + path. The query is built by hand in the given order, with
    // duplicate keys kept and each key and value percent-encoded: ("q", "a b") becomes q=a%20b.
    // StrictMode then takes that text as already encoded.
    QUrl url = request.url.isEmpty() ? QUrl(baseUrl_ + request.path) : request.url;
    if (!request.query.isEmpty()) {
        QByteArray query;
        for (const auto &[key, value] : request.query) {
            if (!query.isEmpty()) {
                query += '&';
            }
            query += QUrl::toPercentEncoding(key) + '=' + QUrl::toPercentEncoding(value);
        }
        url.setQuery(QString::fromLatin1(query), QUrl::StrictMode);
    }
    return url;
}

QNetworkReply *BaseHttp::start(const HttpRequest &request) {
    QNetworkRequest networkRequest(urlFor(request));
    // The interceptors stamp every request; the token must still never leave the API's origin.
    const bool ownOrigin = isOwnOrigin(request);
    for (const auto &[name, value] : request.headers) {
        if (ownOrigin || name.compare("Authorization", Qt::CaseInsensitive) != 0) {
            networkRequest.setRawHeader(name, value);
        }
    }
    if (request.cacheUse != HttpRequest::CacheUse::none) {
        // Called before every request that may use the cache, so a folder removed between requests
        // is made again before Qt stores the next answer.
        restoreDiskCacheFolder();
    }
    applyCacheUse(networkRequest, request.cacheUse, network_.cache());
    if (request.form) {
        // buildMultipart may throw here, before any reply exists. Once sendCustomRequest has a
        // reply, the multipart is handed to it so it lives as long as the upload.
        std::unique_ptr<QHttpMultiPart> multipart = buildMultipart(*request.form, request.onSendProgress);
        QNetworkReply *reply = network_.sendCustomRequest(networkRequest, request.method, multipart.get());
        multipart.release()->setParent(reply);
        return reply;
    }
    if (request.jsonBody || request.jsonText) {
        networkRequest.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
        // jsonText, already encoded, wins when both it and jsonBody are set.
        const QByteArray body = request.jsonText ? *request.jsonText : encodeJson(*request.jsonBody);
        if (request.sendOnce) {
            // With buffering off, Qt cannot learn the body from a buffered copy, so the length is
            // set in the header up front and the device is given the reply as its parent.
            auto *device = new OneShotBody(body);
            networkRequest.setHeader(QNetworkRequest::ContentLengthHeader, body.size());
            networkRequest.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
            QNetworkReply *reply = network_.sendCustomRequest(networkRequest, request.method, device);
            device->setParent(reply);
            return reply;
        }
        return network_.sendCustomRequest(networkRequest, request.method, body);
    }
    // Only a GET that may use the cache goes through get(); every other bodiless request takes the
    // custom path below.
    if (request.cacheUse != HttpRequest::CacheUse::none && request.method == "GET") {
        return network_.get(networkRequest);  // Qt's cache serves plain GET operations only
    }
    // Without an upload device, so that Qt reports the request as sent once it is written.
    return network_.sendCustomRequest(networkRequest, request.method, static_cast<QIODevice *>(nullptr));
}

QCoro::Task<HttpResponse> BaseHttp::send(HttpRequest request) {
    // The request is a by-value copy, so each interceptor's changes, such as added headers, are
    // seen by later interceptors and by start, and not by the caller.
    for (const auto &interceptor : interceptors_) {
        interceptor->onRequest(request);
    }
    // Counted before start, so a throw from start (an unreadable file) still counts the request
    // down when counted is destroyed.
    const InFlight counted(this);
    QNetworkReply *reply = start(request);
    // The reply is released with deleteLater on every way out of the coroutine, throws after the
    // await included.
    std::unique_ptr<QNetworkReply, void (*)(QNetworkReply *)> owner(reply, [](QNetworkReply *r) { r->deleteLater(); });
    unanswered_.insert(reply);
    // The reply leaves unanswered_ when it finishes, so abortAll only ever sees replies that are
    // still open.
    QObject::connect(reply, &QNetworkReply::finished, this, [this, reply] { unanswered_.remove(reply); });
    auto *timer = new RequestTimer(reply, effectiveLimits(request.limits), request.hasBody());
    auto *sizeGuard = request.maxResponseBytes ? new ResponseSizeGuard(reply, *request.maxResponseBytes) : nullptr;
    if (request.abortWith) {
        // Destroying the abortWith object aborts the reply; the connection has the reply as its
        // context, so it goes away with the reply.
        QObject::connect(request.abortWith, &QObject::destroyed, reply, &QNetworkReply::abort);
    }
    if (request.onSendProgress) {
        // Files streamed from the disk report their own steps as they are read; Qt's report
        // then only marks the end. Qt reports (0, 0) once more after the last byte, which is dropped.
        const bool streamsFiles = request.form && std::any_of(request.form->files.begin(), request.form->files.end(),
                                                              [](const FormFile &file) { return !file.filePath.isEmpty(); });
        QObject::connect(reply, &QNetworkReply::uploadProgress, reply,
                         [progress = request.onSendProgress, streamsFiles](qint64 sent, qint64 total) {
                             // With streamed files, (100, 1000) is dropped, (1000, 1000) passes
                             // and the trailing (0, 0) is dropped. Without them, every report
                             // except (0, 0) passes.
                             const bool last = total > 0 && sent == total;
                             if ((sent != 0 || total != 0) && (!streamsFiles || last)) {
                                 progress(sent, total);
                             }
                         });
    }

    co_await reply;

    // A fired timer wins over whatever error the reply itself carries.
    if (timer->firedKind()) {
        const HttpError error = HttpError::timeout(*timer->firedKind(), timer->firedLimitMs());
        reportError(request, error);
        throw error;
    }
    if (sizeGuard && sizeGuard->exceeded()) {
        // Part of an oversized answer may already be in the cache, so it is dropped before the
        // error is thrown.
        forgetCachedAnswer(request);
        const HttpError error = HttpError::otherError(
            QStringLiteral("ResponseTooLarge: more than %1 bytes").arg(sizeGuard->maxBytes()));
        reportError(request, error);
        throw error;
    }
    HttpResponse response;
    try {
        response = co_await readResponse(reply, request);
        intercept(request, response);
    } catch (const HttpError &error) {
        // A non-2xx status or a refused envelope removes the cached copy; socket errors, cancels
        // and format errors leave the cache as it is.
        if (error.kind() == HttpError::Kind::badResponse || error.inner() == HttpError::Inner::notSuccess) {
            forgetCachedAnswer(request);  // a refused answer must not be served again
        }
        throw;
    }
    co_return response;
}

void BaseHttp::intercept(const HttpRequest &request, HttpResponse &response) const {
    try {
        for (const auto &interceptor : interceptors_) {
            // The interceptors run in order, and one that throws stops the rest. Only
            // NotSuccessException is turned into HttpError; any other exception passes through
            // unchanged and unreported.
            interceptor->onResponse(response);
        }
    } catch (const NotSuccessException &exception) {
        const HttpError error = HttpError::notSuccess(exception);
        reportError(request, error);
        throw error;
    }
}

void BaseHttp::forgetCachedAnswer(const HttpRequest &request) {
    if (request.cacheUse != HttpRequest::CacheUse::none) {
        // The URL is rebuilt from the same request with urlFor, so it matches the key the answer
        // was cached under.
        removeFromCache(urlFor(request));
    }
}

void BaseHttp::removeFromCache(const QUrl &url) {
    if (QAbstractNetworkCache *cache = network_.cache()) {
        cache->remove(url);
    }
}

// A download answered with a failing envelope (HTTP 200 and {"code": 500, "msg": …}) is that
// failure, not the file's bytes.
QCoro::Task<> BaseHttp::refuseFailingEnvelope(const HttpRequest &request, QByteArray bytes) const {
    // The cheap first-character test keeps ordinary file bytes from being sent through the JSON
    // decoder.
    if (!mayBeEnvelope(bytes)) {
        co_return;
    }
    const JsonDecoder::Result decoded = co_await JsonDecoder::decodeOnWorker(bytes);
    // Bytes that do not decode, or that do not read as a ResponseData envelope, are left for the
    // caller as the file.
    const std::optional<ResponseData> envelope = decoded.ok ? ResponseData::read(decoded.value) : std::nullopt;
    if (envelope && !envelope->success()) {
        const HttpError error = HttpError::notSuccess(NotSuccessException(envelope->message));
        reportError(request, error);
        throw error;
    }
}

QCoro::Task<HttpResponse> BaseHttp::readResponse(QNetworkReply *reply, const HttpRequest &request) {
    HttpResponse response;
    // The status is 0 when no HTTP answer came, for example on a network failure or an abort.
    response.statusCode = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    response.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    response.bytes = reply->isOpen() ? reply->readAll() : QByteArray();  // an aborted reply is closed

    const bool accepted = response.statusCode >= 200 && response.statusCode < 300;
    // statusError means an HTTP status outside 200 to 299 was received: 404 sets it, while 0 and
    // 204 do not.
    const bool statusError = response.statusCode != 0 && !accepted;
    // Qt also sets reply->error() for an error status, but that case is left to the badResponse
    // path below so that the body is kept; only a failure without an HTTP error status goes to
    // failureOf.
    if (!statusError && reply->error() != QNetworkReply::NoError) {
        const HttpError error = failureOf(reply);
        reportError(request, error);
        throw error;
    }

    // Bytes are returned raw only on success. An error status falls through to the text path, so
    // its body can be decoded for the error.
    if (request.responseType == HttpRequest::ResponseType::bytes && !statusError) {
        response.payload = HttpResponse::Payload::bytes;
        co_await refuseFailingEnvelope(request, response.bytes);
        co_return response;
    }
    response.text = QString::fromUtf8(response.bytes);
    response.payload = HttpResponse::Payload::text;
    if (!response.text.isEmpty() && JsonDecoder::isJsonContentType(response.contentType)) {
        const JsonDecoder::Result decoded = co_await JsonDecoder::decodeOnWorker(response.bytes);
        if (decoded.ok) {
            response.payload = HttpResponse::Payload::json;
            response.data = decoded.value;
        } else if (!statusError) {
            const HttpError error = HttpError::otherError(QStringLiteral("FormatException: ") + decoded.problem);
            reportError(request, error);
            throw error;
        }
    }
    if (statusError) {
        // Carries the status, the raw body and the decoded JSON when there is any.
        const HttpError error = HttpError::badResponse(response.statusCode, response.bytes, response.data);
        reportError(request, error);
        throw error;
    }
    co_return response;
}

HttpError BaseHttp::failureOf(QNetworkReply *reply) const {
    const auto code = reply->error();
    if (code == QNetworkReply::OperationCanceledError) {
        // abort() reports OperationCanceledError, so replies stopped by abortAll or by abortWith
        // surface as cancelled.
        return HttpError::cancelled();
    }
    if (isNetworkFailure(code)) {
        return HttpError::socket(reply->errorString());
    }
    return HttpError::otherError(reply->errorString());
}

bool BaseHttp::isOwnOrigin(const HttpRequest &request) const {
    // An anonymous request is never the own origin; a relative one (empty url) always is; a full
    // URL is compared with baseUrl_ by origin.
    return !request.anonymous && (request.url.isEmpty() || UrlOrigin::same(request.url, QUrl(baseUrl_)));
}

// Another host's answers are none of the interceptors' business: its 401 is not our session's.
void BaseHttp::reportError(const HttpRequest &request, const HttpError &error) const {
    if (!isOwnOrigin(request)) {
        // Errors from other hosts are still thrown to the caller; only the interceptors' onError
        // is skipped.
        return;
    }
    for (const auto &interceptor : interceptors_) {
        interceptor->onError(error);
    }
}

QCoro::Task<HttpResponse> BaseHttp::get(QString path, QList<QPair<QString, QString>> query) {
    return send(HttpRequest::to("GET", std::move(path), std::move(query)));
}

QCoro::Task<HttpResponse> BaseHttp::post(QString path, QList<QPair<QString, QString>> query) {
    // A POST with its parameters in the query and no body, so it takes the bodiless custom path in
    // start.
    return send(HttpRequest::to("POST", std::move(path), std::move(query)));
}

QCoro::Task<HttpResponse> BaseHttp::postJson(QString path, QJsonValue body) {
    HttpRequest request = HttpRequest::to("POST", std::move(path));
    // The value is encoded only in start, as an array or else as an object.
    request.jsonBody = std::move(body);
    return send(std::move(request));
}

QCoro::Task<HttpResponse> BaseHttp::postJsonText(QString path, QByteArray jsonText) {
    HttpRequest request = HttpRequest::to("POST", std::move(path));
    request.jsonText = std::move(jsonText);
    return send(std::move(request));
}
