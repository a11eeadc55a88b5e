/*
 * Uploads files, runs OCR and downloads file bytes and pictures through the file client, and
 * deletes files through the API client. Anonymous helpers build the HttpRequest values: multipart
 * posts that name files on disk, byte GETs, and picture GETs that take their URL and headers from
 * an ImageSource. Each coroutine awaits one request on BaseHttp. It then decodes the "data" member
 * with JsonReader and fromJson, or hands back the raw body bytes. The preview URL, the header and
 * the image source read the stored token at each call, so a new sign-in is picked up without
 * rebuilding the service.
 */
#include "net/service/file_service.h"

#include "model/storage/sp_helper.h"
#include "net/api/api_client.h"
#include "net/api/file_client.h"
#include "net/api/path_segment.h"
#include "util/json_reader.h"

#include <QDebug>
#include <QFileInfo>
#include <QJsonArray>
#include <QUrl>

namespace {

// Only the path and its base name are stored here; the file's bytes are not read. For example,
// "/tmp/a/scan.pdf" gives the file name "scan.pdf".
FormFile streamedFile(const QString &field, const QString &path) {
    FormFile file;
    file.field = field;
    file.fileName = QFileInfo(path).fileName();
    file.filePath = path;
    return file;
}

// Every path becomes its own part under the same field name, so three paths given to multiUpload
// make three parts named "files". An empty list makes a form with no files.
HttpRequest formPost(const QString &path, const QString &field, const QStringList &filePaths) {
    HttpRequest request = HttpRequest::to("POST", path);
    MultipartForm form;
    for (const QString &filePath : filePaths) {
        form.files.append(streamedFile(field, filePath));
    }
    request.form = form;
    return request;
}

HttpRequest bytesGet(const QString &path) {
    HttpRequest request = HttpRequest::to("GET", path);
    request.responseType = HttpRequest::ResponseType::bytes;
    return request;
}

// No path is set: the request goes to the source's full URL. An immutable source prefers the
// cache, while any other source follows the response's cache headers.
HttpRequest pictureGet(const ImageSource &source) {
    HttpRequest request;
    request.url = source.url;
    request.headers = source.headers;
    request.responseType = HttpRequest::ResponseType::bytes;
    request.cacheUse = source.immutable ? HttpRequest::CacheUse::preferCache : HttpRequest::CacheUse::byHeaders;
    return request;
}

// The server's order is kept, and each element passes through requireObject under the
// "FileUploadInfo" label before it is decoded.
QList<FileUploadInfo> uploadInfoList(const QJsonValue &data) {
    QList<FileUploadInfo> list;
    const QJsonArray items = data.toArray();  // empty when the data is not a list
    for (const QJsonValue &item : items) {
        list.append(FileUploadInfo::fromJson(JsonReader::requireObject(item, "FileUploadInfo")));
    }
    return list;
}

}  // namespace

FileService::FileService(BaseHttp &fileClient, BaseHttp &apiClient) : fileClient_(fileClient), apiClient_(apiClient) {}

FileService &FileService::instance() {
    // Both clients are process-wide singletons. The function-local static is built on the first
    // call and shared after that.
    static FileService service(FileClient::instance(), ApiClient::instance());
    return service;
}

QCoro::Task<FileUploadInfo> FileService::upload(QString path, SendProgress onSendProgress) {
    HttpRequest request =
        formPost(QStringLiteral("/file-service/file/upload"), QStringLiteral("file"), QStringList(path));
    // The callback travels inside the request, so the file client that sends the form is the one
    // that gets it.
    request.onSendProgress = std::move(onSendProgress);
    const HttpResponse response = co_await fileClient_.send(std::move(request));
    FileUploadInfo info = FileUploadInfo::fromJson(JsonReader::requireObject(response.data, "FileUploadInfo"));
    co_return info;
}

QCoro::Task<QList<FileUploadInfo>> FileService::multiUpload(QStringList paths) {
    HttpRequest request = formPost(QStringLiteral("/file-service/file/multiUpload"), QStringLiteral("files"), paths);
    const HttpResponse response = co_await fileClient_.send(std::move(request));
    QList<FileUploadInfo> list = uploadInfoList(response.data);
    co_return list;
}

QCoro::Task<> FileService::deleteFile(std::optional<QString> fileId) {
    if (!fileId) {
        co_return;
    }
    // Only std::exception is caught. Its what() text is logged, the task then completes normally,
    // and the response of the delete call is ignored.
    try {
        co_await apiClient_.get(QStringLiteral("/file-service/file/delete/") + pathSegment(*fileId));
    } catch (const std::exception &error) {
        qDebug().noquote() << QStringLiteral("deleteFile failed: ") + QString::fromUtf8(error.what());
    }
}

QCoro::Task<std::optional<QByteArray>> FileService::fetchBytes(QString path) {
    const HttpResponse response = co_await fileClient_.send(bytesGet(path));
    std::optional<QByteArray> bytes;
    if (!response.bytes.isEmpty()) {
        bytes = response.bytes;
    }
    co_return bytes;
}

// The task from fetchBytes is returned directly instead of being awaited, and the path is built by
// ImageSource::previewPath.
QCoro::Task<std::optional<QByteArray>> FileService::previewFile(QString fileId) {
    return fetchBytes(ImageSource::previewPath(fileId));
}

QCoro::Task<std::optional<QByteArray>> FileService::word2PdfPreview(QString fileId) {
    return fetchBytes(QStringLiteral("/file-service/fileConverter/word2PdfPreview/") + pathSegment(fileId));
}

// OCR posts to a "/msg-service" path but goes through the file client, sending one file under the
// field "file" the way upload does, but without progress reporting.
QCoro::Task<DocOcrInfo> FileService::ocrFile(QString path) {
    HttpRequest request =
        formPost(QStringLiteral("/msg-service/ocr/pdfIdentify"), QStringLiteral("file"), QStringList(path));
    const HttpResponse response = co_await fileClient_.send(std::move(request));
    DocOcrInfo info = DocOcrInfo::fromJson(JsonReader::requireObject(response.data, "DocOcrInfo"));
    co_return info;
}

QString FileService::previewFileUrl(const QString &fileId) const {
    return ImageSource::previewUrl(fileClient_.baseUrl(), fileId);
}

// Together with previewFileUrl, this lets a caller fetch a preview itself, with the token read
// fresh on each call.
QMap<QString, QString> FileService::previewFileHeader() const {
    return QMap<QString, QString>{{QStringLiteral("Authorization"), SpHelper::getUserToken()}};
}

ImageSource FileService::imageSource(const QString &path) const {
    return ImageSource::of(path, fileClient_.baseUrl(), SpHelper::getUserToken());
}

QCoro::Task<QByteArray> FileService::loadPicture(ImageSource source) {
    const HttpResponse response = co_await fileClient_.send(pictureGet(source));
    QByteArray bytes = response.bytes;
    co_return bytes;
}

// The cache entry is removed by the source's url, which is the same url that pictureGet sends, so
// the next loadPicture has no cached copy to use.
void FileService::forgetPicture(const ImageSource &source) { fileClient_.removeFromCache(source.url); }
