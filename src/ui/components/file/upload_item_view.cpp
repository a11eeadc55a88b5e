#include "ui/components/file/upload_item_view.h"

#include "net/service/file_service.h"
#include "ui/components/file/my_image_view.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QDebug>
#include <QFileInfo>
#include <QLabel>
#include <QPainter>
#include <QPointer>
#include <QProgressBar>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr int border = 1;
constexpr int inner = UploadItemView::side - 2 * border;
constexpr int progressHeight = 2;
constexpr int progressSteps = 1000;
constexpr int clearMarkSide = 12;
constexpr int pdfIconSide = 28;

QColor borderColor() { return QColor::fromRgba(0xFFEDEDED); }
QColor progressColor() { return QColor::fromRgba(0xFFF51B1B); }
QColor coverColor() { return QColor::fromRgba(0xCCCCCCCC); }
QColor clearMarkColor() { return QColor::fromRgba(0xFFCCCCCC); }

QString progressStyle() {
    return QStringLiteral("QProgressBar { background: %1; border: none; } QProgressBar::chunk { background: %2; }")
        .arg(Theme::css(borderColor()), Theme::css(progressColor()));
}

}  // namespace

UploadItemView::UploadItemView(const QString &path, QWidget *parent)
    : ClickableWidget(parent), path_(path), progressBar_(new QProgressBar(this)) {
    setFixedSize(side, side);
    createPicture();
    progressBar_->setRange(0, progressSteps);
    progressBar_->setTextVisible(false);
    progressBar_->setStyleSheet(progressStyle());
    progressBar_->setGeometry(border, side - border - progressHeight, inner, progressHeight);
    retryCover_ = createRetryCover();
    clearMark_ = createClearMark();
    refresh();
}

void UploadItemView::setOnUploaded(std::function<void(const FileUploadInfo &)> onUploaded) {
    onUploaded_ = std::move(onUploaded);
}

void UploadItemView::setOnDelete(std::function<void()> onDelete) { onDelete_ = std::move(onDelete); }

QWidget *UploadItemView::createPicture() {
    if (path_.endsWith(QStringLiteral("pdf"))) {
        auto *icon = new QLabel(this);
        icon->setAlignment(Qt::AlignCenter);
        icon->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_pdf.svg"), QSize(pdfIconSide, pdfIconSide),
                                          Theme::brand(), devicePixelRatioF()));
        icon->setGeometry(border, border, inner, inner);
        return icon;
    }
    auto *picture = new MyImageView(QSize(inner, inner), 0, this);
    picture->setAttribute(Qt::WA_TransparentForMouseEvents);
    picture->move(border, border);
    picture->setPath(path_);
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
    connect(cover, &ClickableWidget::clicked, this, &UploadItemView::start);
    return cover;
}

ClickableWidget *UploadItemView::createClearMark() {
    auto *mark = new ClickableWidget(this);
    mark->setGeometry(side - clearMarkSide, 0, clearMarkSide, clearMarkSide);
    mark->setAccessibleName(QStringLiteral("删除"));
    auto *icon = new QLabel(mark);
    icon->setObjectName(QStringLiteral("uploadClearMark"));
    icon->setGeometry(0, 0, clearMarkSide, clearMarkSide);
    icon->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_close.svg"),
                                      QSize(clearMarkSide, clearMarkSide), Qt::white, devicePixelRatioF()));
    Theme::fillBackground(icon, clearMarkColor());
    connect(mark, &ClickableWidget::clicked, this, [this] {
        if (onDelete_) {
            onDelete_();
        }
    });
    return mark;
}

void UploadItemView::start() {
    if (uploading_ || !QFileInfo::exists(path_)) {
        return;
    }
    uploadFile();
}

QCoro::Task<> UploadItemView::uploadFile() {
    QPointer<UploadItemView> self(this);
    uploading_ = true;
    failed_ = false;
    refresh();
    std::optional<FileUploadInfo> info;
    try {
        info = co_await FileService::instance().upload(path_, [self](qint64 sent, qint64 total) {
            if (self) {
                self->setProgress(sent, total);
            }
        });
    } catch (const std::exception &error) {
        qDebug() << "upload failed:" << error.what();
    }
    if (self) {
        finish(std::move(info));
    }
}

void UploadItemView::finish(std::optional<FileUploadInfo> info) {
    uploading_ = false;
    failed_ = !info;
    if (info) {
        uploadInfo_ = std::move(info);
    }
    refresh();
    if (uploadInfo_ && !failed_ && onUploaded_) {
        onUploaded_(*uploadInfo_);
    }
}

void UploadItemView::setProgress(qint64 sent, qint64 total) {
    progress_ = total > 0 ? qBound(0.0, qreal(sent) / qreal(total), 1.0) : 0;
    refresh();
}

void UploadItemView::refresh() {
    progressBar_->setValue(qRound(progress_ * progressSteps));
    progressBar_->setVisible(progress_ < 1);
    retryCover_->setVisible(failed_);
    clearMark_->raise();
    update();
    Q_EMIT changed();
}

void UploadItemView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setPen(QPen(borderColor(), border));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5));
}
