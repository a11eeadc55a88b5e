#include "view_model/file/file_bulk_upload_controller.h"

#include "net/service/file_service.h"
#include "view_model/file/file_upload_progress_item_controller.h"

#include <algorithm>

FileBulkUploadController::FileBulkUploadController(QObject *parent) : QObject(parent) {}

FileUploadProgressItemController *FileBulkUploadController::addFile(const QString &path) {
    if (isFull()) {
        return nullptr;
    }
    auto *item = new FileUploadProgressItemController(path, this);
    items_.append(item);
    Q_EMIT itemsChanged();
    item->uploadFile();
    return item;
}

QCoro::Task<> FileBulkUploadController::removeItem(QPointer<FileUploadProgressItemController> item) {
    if (!item || !items_.contains(item.data())) {
        co_return;
    }
    QPointer<FileBulkUploadController> self(this);
    const std::optional<FileUploadInfo> info = item->uploadInfo();
    if (info && info->fileId) {
        co_await FileService::instance().deleteFile(info->fileId);
    }
    if (!self || !item || !items_.removeOne(item.data())) {
        co_return;
    }
    item->deleteLater();
    Q_EMIT itemsChanged();
}

QList<FileUploadInfo> FileBulkUploadController::uploadInfoList() const {
    QList<FileUploadInfo> infos;
    for (const FileUploadProgressItemController *item : items_) {
        if (item->uploadInfo()) {
            infos.append(*item->uploadInfo());
        }
    }
    return infos;
}

bool FileBulkUploadController::isUploadComplete() const {
    return std::all_of(items_.begin(), items_.end(), [](const FileUploadProgressItemController *item) {
        return item->uploadInfo().has_value();
    });
}
