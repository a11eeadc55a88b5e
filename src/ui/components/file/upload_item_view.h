#pragma once

#include "model/entity/file/file_upload_info.h"
#include "ui/components/clickable_widget.h"

#include <QString>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

class QProgressBar;

// One local file being uploaded, in a 44 × 44 box: its picture (or a PDF mark), a thin progress bar
// while bytes are still being sent, a cover that retries on a click after a failure, and a clear
// mark in the top-right corner. The upload starts with start(); clicked() fires on a click on the
// picture itself.
class UploadItemView : public ClickableWidget {
    Q_OBJECT
public:
    static constexpr int side = 44;

    explicit UploadItemView(const QString &path, QWidget *parent = nullptr);

    // Called with the stored file once an upload has succeeded.
    void setOnUploaded(std::function<void(const FileUploadInfo &)> onUploaded);
    // Called when the clear mark is clicked.
    void setOnDelete(std::function<void()> onDelete);

    // Uploads the file (again); nothing when the file does not exist or an upload is running.
    void start();

    QString path() const { return path_; }
    // The fraction of bytes sent, 0 to 1.
    qreal progress() const { return progress_; }
    bool isUploading() const { return uploading_; }
    bool hasFailed() const { return failed_; }
    const std::optional<FileUploadInfo> &uploadInfo() const { return uploadInfo_; }

    ClickableWidget *retryCover() const { return retryCover_; }
    ClickableWidget *clearMark() const { return clearMark_; }

Q_SIGNALS:
    // After every change of progress or outcome.
    void changed();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QCoro::Task<> uploadFile();
    void finish(std::optional<FileUploadInfo> info);
    void setProgress(qint64 sent, qint64 total);
    void refresh();
    QWidget *createPicture();
    ClickableWidget *createRetryCover();
    ClickableWidget *createClearMark();

    QString path_;
    qreal progress_ = 0;
    bool uploading_ = false;
    bool failed_ = false;
    std::optional<FileUploadInfo> uploadInfo_;
    std::function<void(const FileUploadInfo &)> onUploaded_;
    std::function<void()> onDelete_;
    QProgressBar *progressBar_;
    ClickableWidget *retryCover_;
    ClickableWidget *clearMark_;
};
