/*
 * Draws one upload's 44-square tile and keeps it in step with its
 * FileUploadProgressItemController. The constructor creates the children in stacking order
 * (picture, progress bar, retry cover, clear mark), so later ones sit above earlier ones. Each
 * changed signal from the controller runs refresh(), which sets the bar, shows the cover after a
 * failure and raises the clear mark. When a change reports completion and the controller holds
 * upload info, onUploaded gets it. The clear mark only calls onDelete and leaves removal to the
 * owner.
 */
#include "ui/components/file/upload_item_view.h"

#include "ui/components/file/clear_mark.h"
#include "ui/components/file/my_image_view.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "view_model/file/file_upload_progress_item_controller.h"

#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QVBoxLayout>

namespace {

constexpr int border = 1;
// The area inside the one-pixel border on each side is 44 − 2 = 42 pixels. The picture, the cover
// and the bar's width all use it.
constexpr int inner = UploadItemView::side - 2 * border;
constexpr int progressHeight = 2;
// The bar works in integers, so a fractional progress is scaled: 0.437 becomes qRound(437.0) = 437
// of 1000.
constexpr int progressSteps = 1000;
constexpr int pdfIconSide = 28;

QColor borderColor() { return QColor::fromRgba(0xFFEDEDED); }
QColor progressColor() { return QColor::fromRgba(0xFFF51B1B); }
QColor coverColor() { return QColor::fromRgba(0xCCCCCCCC); }

QString progressStyle() {
    return QStringLiteral("QProgressBar { background: %1; border: none; } QProgressBar::chunk { background: %2; }")
        .arg(Theme::css(borderColor()), Theme::css(progressColor()));
}

}  // namespace

UploadItemView::UploadItemView(FileUploadProgressItemController *item, QWidget *parent)
    : ClickableWidget(parent), item_(item), progressBar_(new QProgressBar(this)) {
    setFixedSize(side, side);
    createPicture(item->path());
    progressBar_->setRange(0, progressSteps);
    progressBar_->setTextVisible(false);
    progressBar_->setStyleSheet(progressStyle());
    // The bar lies along the bottom inside the border at x = 1, y = 44 − 1 − 2 = 41, and is 42
    // wide and 2 high.
    progressBar_->setGeometry(border, side - border - progressHeight, inner, progressHeight);
    // The cover is created after the bar so it stacks above the bar when both show.
    retryCover_ = createRetryCover();
    clearMark_ = createClearMark();
    // The connection ends with this view, so the controller never calls into a view that went away.
    connect(item, &FileUploadProgressItemController::changed, this, &UploadItemView::onItemChanged);
    // Shows the controller's current state without waiting for its next change.
    refresh();
}

void UploadItemView::setOnUploaded(std::function<void(const FileUploadInfo &)> onUploaded) {
    onUploaded_ = std::move(onUploaded);
}

FileUploadProgressItemController *UploadItemView::item() const { return item_; }

void UploadItemView::setOnDelete(std::function<void()> onDelete) { onDelete_ = std::move(onDelete); }

QWidget *UploadItemView::createPicture(const QString &path) {
    // A path ending in "pdf" gets the brand-tinted icon instead of a decoded picture, and the
    // match is case-sensitive, so "scan.PDF" goes to the image view.
    if (path.endsWith(QStringLiteral("pdf"))) {
        auto *icon = new QLabel(this);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_pdf.svg"), QSize(pdfIconSide, pdfIconSide),
                                          Theme::brand(), devicePixelRatioF()));
        icon->setGeometry(border, border, inner, inner);
        return icon;
    }
    auto *picture = new MyImageView(QSize(inner, inner), 0, this);
    // Mouse events pass through the picture to this widget, so a click on the picture reaches the
    // tile's own clicked().
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->move(border, border);
    picture->setPath(path);
    return picture;
}

ClickableWidget *UploadItemView::createRetryCover() {
    auto *cover = new ClickableWidget(this);
    cover->setGeometry(border, border, inner, inner);
    cover->setAccessibleName(QStringLiteral("上传失败 点击重试"));
    auto *text = new QLabel(QStringLiteral("上传失败\n点击重试"), cover);
    text->setObjectName(QStringLiteral("uploadRetryText"));
    text->setAlignment(Qt::AlignCenter);
    text->setFont(Theme::font(10));
    // One style sheet for both, since each call below would replace the other's.
    Theme::fillBackground(text, coverColor(), QStringLiteral("color: %1;").arg(Theme::css(Theme::brand())));
    auto *layout = new QVBoxLayout(cover);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(text);
    connect(cover, &ClickableWidget::clicked, this, [this] {
        // item_ is a QPointer and becomes null once the controller is destroyed, after which a
        // click does nothing.
        if (item_) {
            item_->uploadFile();
        }
    });
    return cover;
}

ClickableWidget *UploadItemView::createClearMark() {
    auto *mark = new ClearMark(this);
    mark->placeIn(side);
    connect(mark, &ClickableWidget::clicked, this, [this] {
        if (onDelete_) {
            onDelete_();
        }
    });
    return mark;
}

void UploadItemView::onItemChanged(bool completed) {
    refresh();
    // The callback fires only when the change reports completion and upload info exists. A failed
    // or still-running upload only refreshes the look.
    if (completed && item_ && item_->uploadInfo() && onUploaded_) {
        onUploaded_(*item_->uploadInfo());
    }
}

void UploadItemView::refresh() {
    const qreal progress = item_ ? item_->progress() : 0;
    progressBar_->setValue(qRound(progress * progressSteps));
    // The bar hides once progress reaches 1 (value 1000) and shows below that, including at 0 when
    // the controller is gone.
    progressBar_->setVisible(progress < 1);
    retryCover_->setVisible(item_ && item_->hasFailed());
    // Keeps the clear mark above its siblings so it stays clickable over the cover.
    clearMark_->raise();
    update();
}

void UploadItemView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(QPen(borderColor(), border));
    painter.setBrush(Qt::NoBrush);
    // The half-pixel inset puts the one-pixel pen on pixel centres, so the whole border falls
    // inside the widget instead of half outside it.
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
