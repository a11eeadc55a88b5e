#pragma once

#include "model/entity/file/file_upload_info.h"

#include <QList>
#include <QWidget>

class FileThumbnail;

// Stored files as a wrapping row of thumbnails; a click opens the picture viewer on all of them at
// the clicked one.
class FileThumbnailList : public QWidget {
    Q_OBJECT
public:
    static constexpr int spacing = 8;

    explicit FileThumbnailList(QWidget *parent = nullptr);

    void setFiles(const QList<FileUploadInfo> &files);
    const QList<FileThumbnail *> &thumbnails() const { return thumbnails_; }

private:
    void openViewer(int index);

    QList<FileUploadInfo> files_;
    QList<FileThumbnail *> thumbnails_;
};
