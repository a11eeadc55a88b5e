/*
 * Switches a stacked layout between pages for a missing file, loading, a failure, PDF, text and
 * picture. The last three are created on first use. `setFile` picks the page from the extension
 * and starts an asynchronous fetch for PDF, Word and text files. Each call bumps `generation_`, so
 * a load that finishes after a newer call is dropped. `showPage` is the only place that changes
 * `shown_`, and it emits `shownChanged` only when the kind changes.
 */
#include "ui/components/file/file_preview.h"

#include "net/api/http_error.h"
#include "net/service/file_service.h"
#include "ui/components/file/my_image_view.h"
#include "ui/components/file/pdf_preview.h"
#include "ui/components/ring_indicator.h"
#include "ui/style/theme.h"

#include <QDebug>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStackedLayout>
#include <QVBoxLayout>

#include <exception>

namespace {

constexpr int ringDiameter = 24;

}  // namespace

// `pages_` is declared first, so it exists when the helpers add their pages. `failureReason_` is
// declared before `failed_`, so its nullptr default is applied before `createFailure` sets it.
FilePreview::FilePreview(QWidget *parent)
    : QWidget(parent), pages_(new QStackedLayout(this)), missing_(createMessage(QStringLiteral("文件不存在"))),
      failed_(createFailure()), loading_(createLoading()) {
    Theme::fillBackground(this, Qt::white);
    // `shown_` already starts as missing, so this first call emits nothing.
    showPage(Shown::missing, missing_);
}

QLabel *FilePreview::createMessage(const QString &text) {
    auto *label = new QLabel(text, this);
    label->setAlignment(Qt::AlignCenter);
    Theme::styleText(label, 12, Theme::black());
    pages_->addWidget(label);
    return label;
}

// "加载失败" and, below it, the server's reason when it gave one.
QWidget *FilePreview::createFailure() {
    auto *page = new QWidget(this);
    auto *title = new QLabel(QStringLiteral("加载失败"), page);
    title->setAlignment(Qt::AlignCenter);
    Theme::styleText(title, 12, Theme::black());
    failureReason_ = new QLabel(page);
    failureReason_->setTextFormat(Qt::PlainText);  // the server's words, never markup
    failureReason_->setAlignment(Qt::AlignCenter);
    failureReason_->setWordWrap(true);
    Theme::styleText(failureReason_, 12, Theme::mutedText());
    auto *layout = new QVBoxLayout(page);
    layout->addStretch();
    layout->addWidget(title);
    layout->addWidget(failureReason_);
    layout->addStretch();
    pages_->addWidget(page);
    return page;
}

// The reason is reported only while the failure page is showing.
QString FilePreview::failureReason() const { return shown_ == Shown::failed ? failureReason_->text() : QString(); }

void FilePreview::showFailure(const QString &reason) {
    failureReason_->setText(reason);
    // An empty reason hides its label, so the title is centred alone.
    failureReason_->setVisible(!reason.isEmpty());
    showPage(Shown::failed, failed_);
}

QWidget *FilePreview::createLoading() {
    auto *page = new QWidget(this);
    ring_ = new RingIndicator(Theme::brand(), 2, ringDiameter, page);
    auto *layout = new QVBoxLayout(page);
    layout->addWidget(ring_, 0, Qt::AlignCenter);
    pages_->addWidget(page);
    return page;
}

void FilePreview::setFile(const std::optional<QString> &fileId, const std::optional<QString> &extension) {
    // The counter is bumped even for the missing and picture cases, so an earlier PDF or text load
    // still in flight is discarded when it returns.
    const int generation = ++generation_;
    if (!fileId || fileId->isEmpty()) {
        showPage(Shown::missing, missing_);
        return;
    }
    // The comparison ignores case ("PDF" matches). A missing or unknown extension falls through to
    // the picture view.
    const QString kind = extension.value_or(QString()).toLower();
    if (kind == QStringLiteral("pdf")) {
        loadPdf(*fileId, Source::file, generation);
    } else if (kind == QStringLiteral("doc") || kind == QStringLiteral("docx")) {
        loadPdf(*fileId, Source::convertedWord, generation);
    } else if (kind == QStringLiteral("txt")) {
        loadText(*fileId, generation);
    } else {
        if (!pictureView_) {
            pictureView_ = new MyImageView(QSize(), 0, this);
            pictureView_->setFit(MyImageView::Fit::contain);
            pictureView_->setFailureLook(MyImageView::FailureLook::defaultPortrait);
            pages_->addWidget(pictureView_);
        }
        pictureView_->setPath(*fileId);
        showPage(Shown::picture, pictureView_);
    }
}

// A static fetch that never throws. `bytes` is left unset on any exception, and a reason is kept
// only when the HTTP error carries a not-success message.
QCoro::Task<FilePreview::Fetched> FilePreview::fetch(QString fileId, Source source) {
    Fetched fetched;
    try {
        if (source == Source::file) {
            fetched.bytes = co_await FileService::instance().previewFile(fileId);
        } else {
            fetched.bytes = co_await FileService::instance().word2PdfPreview(fileId);
        }
    } catch (const HttpError &error) {
        qDebug() << "preview not loaded:" << error.toString();
        if (error.notSuccessException()) {
            fetched.failureReason = error.notSuccessException()->message().value_or(QString());
        }
    } catch (const std::exception &error) {
        qDebug() << "preview not loaded:" << error.what();
    }
    co_return fetched;
}

QCoro::Task<> FilePreview::loadPdf(QString fileId, Source source, int generation) {
    // The QPointer is checked before `generation_` because the widget may have been destroyed
    // while the fetch was suspended.
    QPointer<FilePreview> self(this);
    showPage(Shown::loading, loading_);
    const Fetched fetched = co_await fetch(fileId, source);
    // For example, `setFile(A)` takes generation 1 and `setFile(B)` takes 2; when A's answer
    // arrives, 1 != 2, so it is ignored.
    if (!self || generation != generation_) {
        co_return;
    }
    if (!pdfView_) {
        pdfView_ = new PdfPreview(this);
        pages_->addWidget(pdfView_);
    }
    // Bytes that `PdfPreview` cannot load also lead to the failure page, with whatever reason the
    // fetch recorded, possibly none.
    if (fetched.bytes && pdfView_->load(*fetched.bytes)) {
        showPage(Shown::pdf, pdfView_);
    } else {
        showFailure(fetched.failureReason);
    }
}

QCoro::Task<> FilePreview::loadText(QString fileId, int generation) {
    QPointer<FilePreview> self(this);
    showPage(Shown::loading, loading_);
    const Fetched fetched = co_await fetch(fileId, Source::file);
    if (!self || generation != generation_) {
        co_return;
    }
    if (!fetched.bytes) {
        showFailure(fetched.failureReason);
        co_return;
    }
    if (!textView_) {
        textView_ = new QPlainTextEdit(this);
        textView_->setReadOnly(true);
        textView_->setFrameShape(QFrame::NoFrame);
        textView_->setFont(Theme::font(14));
        pages_->addWidget(textView_);
    }
    // The bytes are decoded as UTF-8.
    textView_->setPlainText(QString::fromUtf8(*fetched.bytes));
    showPage(Shown::text, textView_);
}

void FilePreview::showPage(Shown shown, QWidget *page) {
    // The page is switched every time, but the signal fires only when the kind changes; a failure
    // followed by another failure emits once.
    pages_->setCurrentWidget(page);
    if (shown_ == shown) {
        return;
    }
    shown_ = shown;
    Q_EMIT shownChanged(shown);
}
