#pragma once

#include "model/entity/file/doc_ocr_info.h"
#include "model/entity/file/file_upload_info.h"

#include <QObject>
#include <QString>

#include <optional>

#include <qcoro/qcorotask.h>

// One local file being uploaded: how far it is, whether the last attempt failed and, once done,
// the stored file. Views watch changed(); the controller lives as long as the page that collects it.
class FileUploadProgressItemController : public QObject {
    Q_OBJECT
public:
    explicit FileUploadProgressItemController(const QString &path, QObject *parent = nullptr);

    QString path() const { return path_; }
    // The fraction of bytes sent, 0 to 1.
    qreal progress() const { return progress_; }
    bool hasFailed() const { return failed_; }
    bool isUploading() const { return uploading_; }
    const std::optional<FileUploadInfo> &uploadInfo() const { return uploadInfo_; }
    const std::optional<DocOcrInfo> &ocrInfo() const { return ocrInfo_; }

    // Also asks for the document's recognition alongside the upload.
    void setWithOcr(bool withOcr) { withOcr_ = withOcr; }
    bool withOcr() const { return withOcr_; }

    // Uploads the file (again); nothing when the file does not exist or an upload is running.
    void uploadFile();

Q_SIGNALS:
    // After every change of progress or outcome; `completed` is true right after a successful upload.
    void changed(bool completed);

private:
    QCoro::Task<> runUpload();
    void setProgress(qint64 sent, qint64 total);

    QString path_;
    qreal progress_ = 0;
    bool failed_ = false;
    bool uploading_ = false;
    bool withOcr_ = false;
    std::optional<FileUploadInfo> uploadInfo_;
    std::optional<DocOcrInfo> ocrInfo_;
};
