#include "view_model/file/file_upload_progress_item_controller.h"

#include "net/service/file_service.h"

#include <QDebug>
#include <QFileInfo>
#include <QPointer>

#include <exception>

FileUploadProgressItemController::FileUploadProgressItemController(const QString &path, QObject *parent)
    : QObject(parent), path_(path) {}

void FileUploadProgressItemController::uploadFile() {
    if (uploading_ || !QFileInfo::exists(path_)) {
        return;
    }
    runUpload();
}

QCoro::Task<> FileUploadProgressItemController::runUpload() {
    QPointer<FileUploadProgressItemController> self(this);
    uploading_ = true;
    failed_ = false;
    Q_EMIT changed(false);
    std::optional<FileUploadInfo> info;
    std::optional<DocOcrInfo> ocr;
    try {
        // Both requests are started before either is awaited, so that they run side by side.
        QCoro::Task<FileUploadInfo> upload = FileService::instance().upload(path_, [self](qint64 sent, qint64 total) {
            if (self) {
                self->setProgress(sent, total);
            }
        });
        std::optional<QCoro::Task<DocOcrInfo>> recognition;
        if (withOcr_) {
            recognition.emplace(FileService::instance().ocrFile(path_));
        }
        info = co_await std::move(upload);
        if (recognition) {
            ocr = co_await std::move(*recognition);
        }
    } catch (const std::exception &error) {
        qDebug() << "upload failed:" << error.what();
        info.reset();
    }
    if (!self) {
        co_return;
    }
    uploading_ = false;
    failed_ = !info;
    if (info) {
        uploadInfo_ = std::move(info);
        ocrInfo_ = std::move(ocr);
    }
    Q_EMIT changed(!failed_);
}

void FileUploadProgressItemController::setProgress(qint64 sent, qint64 total) {
    progress_ = total > 0 ? qBound(0.0, qreal(sent) / qreal(total), 1.0) : 0;
    Q_EMIT changed(false);
}
