#pragma once

#include "model/entity/file/file_upload_info.h"

#include <QObject>

#include <optional>

class FileUploadProgressItemController;

// The file of a single-file control: a file already on the record, or a local file being uploaded
// in its place (the item, a child of this controller).
class FileSingleUploadController : public QObject {
    Q_OBJECT
public:
    explicit FileSingleUploadController(QObject *parent = nullptr);

    const std::optional<FileUploadInfo> &existingFile() const { return existingFile_; }
    void setExistingFile(std::optional<FileUploadInfo> file);
    FileUploadProgressItemController *item() const { return item_; }

    // Replaces whatever the control holds by the local file and starts its upload.
    FileUploadProgressItemController *setFile(const QString &path);

    // The uploaded file when there is an item, else the existing one.
    std::optional<FileUploadInfo> uploadInfo() const;
    // True without an item, else whether the item has finished.
    bool isUploadComplete() const;
    bool isEmpty() const { return !existingFile_ && !item_; }
    // Forgets both the existing file and the item; nothing is deleted on the server.
    void clearCache();

Q_SIGNALS:
    void changed();

private:
    void dropItem();

    std::optional<FileUploadInfo> existingFile_;
    FileUploadProgressItemController *item_ = nullptr;
};
