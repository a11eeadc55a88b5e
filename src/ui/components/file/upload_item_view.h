#pragma once

#include "model/entity/file/file_upload_info.h"
#include "ui/components/clickable_widget.h"

#include <QPointer>

#include <functional>

class FileUploadProgressItemController;
class QProgressBar;

// One local file being uploaded, in a 44 × 44 box: its picture (or a PDF mark), a thin progress bar
// while bytes are still being sent, a cover that retries on a click after a failure, and a clear
// mark in the top-right corner. It shows its controller's state; clicked() fires on a click on the
// picture itself.
class UploadItemView : public ClickableWidget {
    Q_OBJECT
public:
    static constexpr int side = 44;

    explicit UploadItemView(FileUploadProgressItemController *item, QWidget *parent = nullptr);

    // Called with the stored file once an upload has succeeded.
    void setOnUploaded(std::function<void(const FileUploadInfo &)> onUploaded);
    // Called when the clear mark is clicked.
    void setOnDelete(std::function<void()> onDelete);

    FileUploadProgressItemController *item() const;
    ClickableWidget *retryCover() const { return retryCover_; }
    ClickableWidget *clearMark() const { return clearMark_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void onItemChanged(bool completed);
    void refresh();
    QWidget *createPicture(const QString &path);
    ClickableWidget *createRetryCover();
    ClickableWidget *createClearMark();

    QPointer<FileUploadProgressItemController> item_;
    std::function<void(const FileUploadInfo &)> onUploaded_;
    std::function<void()> onDelete_;
    QProgressBar *progressBar_;
    ClickableWidget *retryCover_;
    ClickableWidget *clearMark_;
};
