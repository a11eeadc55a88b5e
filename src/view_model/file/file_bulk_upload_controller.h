#pragma once

#include "model/entity/file/file_upload_info.h"

#include <QList>
#include <QObject>
#include <QPointer>

#include <qcoro/qcorotask.h>

class FileUploadProgressItemController;

// The files of a multi-file control, in the order they were added. The items are its children.
class FileBulkUploadController : public QObject {
    Q_OBJECT
public:
    static constexpr int maxItems = 9;

    explicit FileBulkUploadController(QObject *parent = nullptr);

    const QList<FileUploadProgressItemController *> &items() const { return items_; }
    bool isFull() const { return items_.size() >= maxItems; }

    // Appends an item for the file and starts its upload; answers none when the control is full.
    FileUploadProgressItemController *addFile(const QString &path);
    // Deletes the item's stored file (when it has one), then removes the item.
    QCoro::Task<> removeItem(QPointer<FileUploadProgressItemController> item);

    // The stored files of the finished items, in order.
    QList<FileUploadInfo> uploadInfoList() const;
    // True when there is no item or every item has finished uploading.
    bool isUploadComplete() const;

Q_SIGNALS:
    void itemsChanged();

private:
    QList<FileUploadProgressItemController *> items_;
};
