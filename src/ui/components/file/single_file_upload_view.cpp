/*
 * Lets the user attach one file under a title: an add tile opens the picker, and the chosen path
 * goes to the controller. Each changed signal from the controller runs rebuild, which swaps the
 * add tile for a box showing either the upload in progress or the file already stored. Both kinds
 * of box offer a way to clear the file through the controller. Clicking the box opens the picture
 * viewer once the upload has finished.
 */
#include "ui/components/file/single_file_upload_view.h"

#include "ui/components/file/add_file_tile.h"
#include "ui/components/file/clear_mark.h"
#include "ui/components/file/file_thumbnail.h"
#include "ui/components/file/k_file_picker.h"
#include "ui/components/file/upload_item_view.h"
#include "ui/components/star_text.h"
#include "ui/navigation/app_router.h"
#include "view_model/file/file_single_upload_controller.h"
#include "view_model/file/file_upload_progress_item_controller.h"

#include <QVBoxLayout>

namespace {

constexpr int spacing = 8;

}  // namespace

SingleFileUploadView::SingleFileUploadView(const QString &title, bool required, FileSingleUploadController *controller,
                                           QWidget *parent)
    : QWidget(parent), controller_(controller), layout_(new QVBoxLayout(this)), addTile_(new AddFileTile(this)) {
    // A fixed vertical policy, so the view takes only the height its title and tile need.
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(spacing);
    layout_->addWidget(new StarText(title, required, this, 14, Theme::black()));
    layout_->addWidget(addTile_, 0, Qt::AlignLeft);
    connect(addTile_, &ClickableWidget::clicked, this, &SingleFileUploadView::pickFile);
    connect(controller_, &FileSingleUploadController::changed, this, &SingleFileUploadView::rebuild);
    // Builds the starting box from whatever the controller already holds.
    rebuild();
}

void SingleFileUploadView::setOnUploaded(std::function<void(const FileUploadInfo &)> onUploaded) {
    onUploaded_ = std::move(onUploaded);
    rebuild();
}

void SingleFileUploadView::pickFile() {
    // Single selection limited to kFileExtensions; only the first returned file is used, and an
    // empty result changes nothing.
    const QList<KFile> files = KFilePicker::pickFiles(this, false, kFileExtensions);
    if (!files.isEmpty()) {
        controller_->setFile(files.first().path);
    }
}

void SingleFileUploadView::rebuild() {
    // Taken out of the layout and hidden at once but deleted later, since rebuild can run while a
    // signal from a widget inside this box, such as its clear mark, is being handled.
    if (fileBox_) {
        layout_->removeWidget(fileBox_);
        fileBox_->deleteLater();
        fileBox_->hide();
        fileBox_ = nullptr;
    }
    // The add tile shows only while the controller holds no file.
    addTile_->setVisible(controller_->isEmpty());
    if (!controller_->isEmpty()) {
        fileBox_ = createFileBox();
        layout_->addWidget(fileBox_, 0, Qt::AlignLeft);
    }
}

// The item being uploaded (its own view has the border and the clear mark), or the existing file's
// thumbnail with a clear mark of its own.
QWidget *SingleFileUploadView::createFileBox() {
    // Both kinds of box clear through the controller, whose changed signal then runs rebuild.
    const auto forget = [this] { controller_->clearCache(); };
    if (FileUploadProgressItemController *item = controller_->item()) {
        auto *view = new UploadItemView(item, this);
        view->setOnDelete(forget);
        // Reads onUploaded_ when called, so a callback set later still applies and a missing one
        // is skipped.
        view->setOnUploaded([this](const FileUploadInfo &info) {
            if (onUploaded_) {
                onUploaded_(info);
            }
        });
        connect(view, &ClickableWidget::clicked, this, &SingleFileUploadView::openViewer);
        return view;
    }
    // Reached only when the controller is not empty and has no upload item; a missing id or suffix
    // is passed on as an empty string.
    const FileUploadInfo &existing = *controller_->existingFile();
    auto *thumbnail = new FileThumbnail(existing.fileId.value_or(QString()), existing.fileSuffix.value_or(QString()),
                                        this);
    auto *mark = new ClearMark(thumbnail);
    // The clear mark is a child of the thumbnail, placed within its fixed side.
    mark->placeIn(FileThumbnail::side);
    connect(mark, &ClickableWidget::clicked, this, forget);
    connect(thumbnail, &ClickableWidget::clicked, this, &SingleFileUploadView::openViewer);
    return thumbnail;
}

// Shows the file in the picture viewer once it is stored.
void SingleFileUploadView::openViewer() {
    // Nothing opens while the upload is unfinished or has no stored file id.
    const std::optional<FileUploadInfo> file = controller_->isUploadComplete() ? controller_->uploadInfo() : std::nullopt;
    if (file && file->fileId) {
        // Opens the viewer on this one file, at index 0, with its suffix.
        Navigator::startBigImagePage(this, {*file->fileId}, 0, QStringList{file->fileSuffix.value_or(QString())});
    }
}
