#pragma once

#include "model/entity/file/doc_ocr_info.h"
#include "model/entity/file/file_upload_info.h"
#include "net/api/image_source.h"

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

class BaseHttp;

// "/file-service": stored files. Uploads, downloads and pictures go through the file client,
// deletion through the API client.
class FileService {
public:
    using SendProgress = std::function<void(qint64 sent, qint64 total)>;

    FileService(BaseHttp &fileClient, BaseHttp &apiClient);
    static FileService &instance();

    // The file is streamed from the disk; its name on the server is taken from the path.
    QCoro::Task<FileUploadInfo> upload(QString path, SendProgress onSendProgress = {});
    // A "data" that is not a list answers an empty list.
    QCoro::Task<QList<FileUploadInfo>> multiUpload(QStringList paths);
    // Sends nothing for none; a failure is logged, never thrown.
    QCoro::Task<> deleteFile(std::optional<QString> fileId);
    // The raw bytes; none when the body is empty.
    QCoro::Task<std::optional<QByteArray>> previewFile(QString fileId);
    // The PDF bytes of a converted Word document; none when the body is empty.
    QCoro::Task<std::optional<QByteArray>> word2PdfPreview(QString fileId);
    QCoro::Task<DocOcrInfo> ocrFile(QString path);

    QString previewFileUrl(const QString &fileId) const;
    QMap<QString, QString> previewFileHeader() const;

    // What a picture path stands for (ImageSource), against this service's base URL and the stored token.
    ImageSource imageSource(const QString &path) const;
    // A network picture's bytes, through the disk cache; a stored file's copy is used without asking again.
    // An answer that fails (a failing envelope included) is never kept.
    QCoro::Task<QByteArray> loadPicture(ImageSource source);
    // Drops the cached copy of a picture whose bytes turned out not to be a picture, so that the
    // next load asks the server again.
    void forgetPicture(const ImageSource &source);

private:
    QCoro::Task<std::optional<QByteArray>> fetchBytes(QString path);

    BaseHttp &fileClient_;
    BaseHttp &apiClient_;
};
