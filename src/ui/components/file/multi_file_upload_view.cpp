#include "ui/components/file/multi_file_upload_view.h"

#include "net/service/file_service.h"
#include "ui/components/clickable_widget.h"
#include "ui/components/file/upload_item_view.h"
#include "ui/navigation/app_router.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QFileDialog>
#include <QLabel>

#include <algorithm>

namespace {

constexpr int side = UploadItemView::side;

QString pickWithDialog(QWidget *parent) {
    return QFileDialog::getOpenFileName(parent, QString(), QString(),
                                        QStringLiteral("files (*.jpg *.png *.jpeg *.pdf)"));
}

}  // namespace

MultiFileUploadView::MultiFileUploadView(const QString &heading, QWidget *parent)
    : QWidget(parent), heading_(new QLabel(heading, this)), addTile_(new ClickableWidget(this)),
      picker_(pickWithDialog) {
    Theme::styleText(heading_, 14, Theme::black());
    addTile_->setFixedSize(side, side);
    addTile_->setAccessibleName(QStringLiteral("添加文件"));
    auto *addPicture = new QLabel(addTile_);
    addPicture->setGeometry(0, 0, side, side);
    addPicture->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_add_file.svg"), QSize(side, side),
                                            QColor(), devicePixelRatioF()));
    connect(addTile_, &ClickableWidget::clicked, this, &MultiFileUploadView::pickFile);
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    placeTiles();
}

void MultiFileUploadView::setFilePicker(FilePicker picker) { picker_ = std::move(picker); }

void MultiFileUploadView::pickFile() {
    const QString path = picker_ ? picker_(this) : QString();
    if (!path.isEmpty()) {
        addFile(path);
    }
}

void MultiFileUploadView::addFile(const QString &path) {
    if (items_.size() >= maxItems) {
        return;
    }
    auto *item = new UploadItemView(path, this);
    QPointer<UploadItemView> guarded(item);
    item->setOnDelete([this, guarded] { removeItem(guarded); });
    connect(item, &ClickableWidget::clicked, this, [this, item] { openViewer(item); });
    items_.append(item);
    item->show();
    placeTiles();
    item->start();
    Q_EMIT itemsChanged();
}

QCoro::Task<> MultiFileUploadView::removeItem(QPointer<UploadItemView> item) {
    if (!item) {
        co_return;
    }
    QPointer<MultiFileUploadView> self(this);
    const std::optional<FileUploadInfo> info = item->uploadInfo();
    if (info && info->fileId) {
        co_await FileService::instance().deleteFile(info->fileId);
    }
    if (!self || !item || !items_.removeOne(item.data())) {
        co_return;
    }
    item->deleteLater();
    item->hide();
    placeTiles();
    Q_EMIT itemsChanged();
}

void MultiFileUploadView::openViewer(UploadItemView *item) {
    if (!isUploadComplete()) {
        return;
    }
    QStringList ids;
    QStringList suffixes;
    for (const UploadItemView *each : items_) {
        const std::optional<FileUploadInfo> &info = each->uploadInfo();
        ids.append(info ? info->fileId.value_or(QString()) : QString());
        suffixes.append(info ? info->fileSuffix.value_or(QString()) : QString());
    }
    Navigator::startBigImagePage(this, ids, int(items_.indexOf(item)), suffixes);
}

QList<FileUploadInfo> MultiFileUploadView::uploadInfoList() const {
    QList<FileUploadInfo> infos;
    for (const UploadItemView *item : items_) {
        if (item->uploadInfo()) {
            infos.append(*item->uploadInfo());
        }
    }
    return infos;
}

bool MultiFileUploadView::isUploadComplete() const {
    return std::all_of(items_.begin(), items_.end(),
                       [](const UploadItemView *item) { return item->uploadInfo().has_value(); });
}

QList<QWidget *> MultiFileUploadView::tiles() const {
    QList<QWidget *> all(items_.begin(), items_.end());
    if (items_.size() < maxItems) {
        all.append(addTile_);
    }
    return all;
}

int MultiFileUploadView::tilesTop() const { return heading_->sizeHint().height() + spacing; }

int MultiFileUploadView::heightForWidth(int width) const {
    const int perRow = qMax(1, (width + spacing) / (side + spacing));
    const int rows = (int(tiles().size()) + perRow - 1) / perRow;
    return tilesTop() + rows * side + qMax(0, rows - 1) * spacing;
}

QSize MultiFileUploadView::sizeHint() const {
    const int width = maxItems * side + (maxItems - 1) * spacing;
    return QSize(width, heightForWidth(width));
}

void MultiFileUploadView::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeTiles();
}

void MultiFileUploadView::placeTiles() {
    heading_->setGeometry(0, 0, width(), heading_->sizeHint().height());
    const int perRow = qMax(1, (width() + spacing) / (side + spacing));
    const QList<QWidget *> all = tiles();
    addTile_->setVisible(all.contains(addTile_));
    for (int i = 0; i < all.size(); ++i) {
        all[i]->move((i % perRow) * (side + spacing), tilesTop() + (i / perRow) * (side + spacing));
    }
    updateGeometry();
}
