#include "view_model/file/file_single_upload_controller.h"

#include "view_model/file/file_upload_progress_item_controller.h"

FileSingleUploadController::FileSingleUploadController(QObject *parent) : QObject(parent) {}

void FileSingleUploadController::setExistingFile(std::optional<FileUploadInfo> file) {
    existingFile_ = std::move(file);
    Q_EMIT changed();
}

FileUploadProgressItemController *FileSingleUploadController::setFile(const QString &path) {
    dropItem();
    item_ = new FileUploadProgressItemController(path, this);
    Q_EMIT changed();
    item_->uploadFile();
    return item_;
}

std::optional<FileUploadInfo> FileSingleUploadController::uploadInfo() const {
    return item_ ? item_->uploadInfo() : existingFile_;
}

bool FileSingleUploadController::isUploadComplete() const { return !item_ || item_->uploadInfo().has_value(); }

void FileSingleUploadController::clearCache() {
    existingFile_.reset();
    dropItem();
    Q_EMIT changed();
}

void FileSingleUploadController::dropItem() {
    if (item_) {
        item_->deleteLater();
        item_ = nullptr;
    }
}
