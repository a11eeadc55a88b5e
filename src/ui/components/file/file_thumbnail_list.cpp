/*
 * Lays out one `FileThumbnail` per file in a wrapping layout with spacing 8. A click hands every
 * file's id and suffix, with the clicked position, to the picture viewer.
 */
#include "ui/components/file/file_thumbnail_list.h"

#include "ui/components/file/file_thumbnail.h"
#include "ui/components/wrap_layout.h"
#include "ui/navigation/app_router.h"

// The wrap layout is installed on this widget, so `layout()` returns it in `setFiles`.
FileThumbnailList::FileThumbnailList(QWidget *parent) : QWidget(parent) { new WrapLayout(spacing, this); }

void FileThumbnailList::setFiles(const QList<FileUploadInfo> &files) {
    // The old thumbnails are deleted at once, which also takes them out of the layout.
    qDeleteAll(thumbnails_);
    thumbnails_.clear();
    files_ = files;
    for (int i = 0; i < files_.size(); ++i) {
        auto *thumbnail = new FileThumbnail(files_[i].fileId.value_or(QString()),
                                            files_[i].fileSuffix.value_or(QString()), this);
        // The index is read against `files_` at click time, which always matches the thumbnails
        // built with it.
        connect(thumbnail, &FileThumbnail::clicked, this, [this, i] { openViewer(i); });
        layout()->addWidget(thumbnail);
        thumbnails_.append(thumbnail);
    }
    updateGeometry();
}

void FileThumbnailList::openViewer(int index) {
    QStringList ids;
    QStringList suffixes;
    for (const FileUploadInfo &file : files_) {
        // Files without an id or suffix add empty strings, so positions still line up with the
        // clicked index.
        ids.append(file.fileId.value_or(QString()));
        suffixes.append(file.fileSuffix.value_or(QString()));
    }
    Navigator::startBigImagePage(this, ids, index, suffixes);
}
