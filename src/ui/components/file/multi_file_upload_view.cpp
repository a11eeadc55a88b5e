/*
 * Keeps a wrapping row of `UploadItemView` tiles in step with a `FileBulkUploadController`. Each
 * `itemsChanged` signal runs `syncItems`, which drops views for removed items, creates views for
 * new ones, and orders them as the controller does, with the add tile last. Picking a file hands
 * its path to the controller, which drives the upload. Item clicks open the viewer only after all
 * uploads have finished.
 */
#include "ui/components/file/multi_file_upload_view.h"

#include "ui/components/clickable_widget.h"
#include "ui/components/file/add_file_tile.h"
#include "ui/components/file/k_file_picker.h"
#include "ui/components/file/upload_item_view.h"
#include "ui/components/wrap_layout.h"
#include "ui/navigation/app_router.h"
#include "ui/style/theme.h"
#include "view_model/file/file_bulk_upload_controller.h"
#include "view_model/file/file_upload_progress_item_controller.h"

#include <QLabel>
#include <QPointer>
#include <QVBoxLayout>

MultiFileUploadView::MultiFileUploadView(const QString &heading, FileBulkUploadController *controller,
                                         QWidget *parent)
    : QWidget(parent), controller_(controller), tiles_(new WrapLayout(spacing)), addTile_(new AddFileTile(this)) {
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    // Height-for-width lets the fixed-height row grow as the wrap layout needs more lines at a
    // narrower width.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    auto *headingLabel = new QLabel(heading, this);
    Theme::styleText(headingLabel, 14, Theme::black());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    layout->addWidget(headingLabel);
    layout->addLayout(tiles_);
    connect(addTile_, &ClickableWidget::clicked, this, &MultiFileUploadView::pickFile);
    connect(controller_, &FileBulkUploadController::itemsChanged, this, &MultiFileUploadView::syncItems);
    // The initial sync shows items the controller already holds.
    syncItems();
}

QList<UploadItemView *> MultiFileUploadView::itemViews() const {
    QList<UploadItemView *> views;
    for (FileUploadProgressItemController *item : controller_->items()) {
        // An item not yet synced gives a null entry.
        views.append(views_.value(item));
    }
    return views;
}

void MultiFileUploadView::pickFile() {
    // One file at a time from images and PDFs; a cancelled dialog adds nothing.
    for (const KFile &file : KFilePicker::pickFiles(this, false, kFileExtensions)) {
        controller_->addFile(file.path);
    }
}

// Rebuilds the row from the controller's items: new items get a view, removed ones lose theirs.
void MultiFileUploadView::syncItems() {
    const QList<FileUploadProgressItemController *> &items = controller_->items();
    for (auto it = views_.begin(); it != views_.end();) {
        if (!items.contains(it.key())) {
            tiles_->removeWidget(it.value());
            // `deleteLater` defers destruction to the event loop rather than freeing the view at
            // once.
            it.value()->deleteLater();
            // `erase` returns the next iterator, which keeps the loop valid while removing.
            it = views_.erase(it);
        } else {
            ++it;
        }
    }
    // The add tile is taken out here and added back at the end, so it always follows the items.
    tiles_->removeWidget(addTile_);
    for (FileUploadProgressItemController *item : items) {
        UploadItemView *view = views_.value(item);
        if (!view) {
            view = new UploadItemView(item, this);
            // The QPointer turns into null if the item controller is destroyed before a click, and
            // `openViewer` returns on null.
            QPointer<FileUploadProgressItemController> guarded(item);
            view->setOnDelete([this, guarded] { controller_->removeItem(guarded); });
            connect(view, &ClickableWidget::clicked, this, [this, guarded] { openViewer(guarded); });
            views_.insert(item, view);
        }
        // Removing and re-adding existing views puts them in the controller's current order.
        tiles_->removeWidget(view);
        tiles_->addWidget(view);
    }
    tiles_->addWidget(addTile_);
    // The add tile is hidden once the controller reports it is full.
    addTile_->setVisible(!controller_->isFull());
}

void MultiFileUploadView::openViewer(FileUploadProgressItemController *item) {
    if (!item || !controller_->isUploadComplete()) {
        return;
    }
    QStringList ids;
    QStringList suffixes;
    for (const FileUploadProgressItemController *each : controller_->items()) {
        const std::optional<FileUploadInfo> &info = each->uploadInfo();
        // Items without upload info add empty strings, so positions match `indexOf` below.
        ids.append(info ? info->fileId.value_or(QString()) : QString());
        suffixes.append(info ? info->fileSuffix.value_or(QString()) : QString());
    }
    Navigator::startBigImagePage(this, ids, int(controller_->items().indexOf(item)), suffixes);
}
