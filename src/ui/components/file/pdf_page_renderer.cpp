#include "ui/components/file/pdf_page_renderer.h"

#include <QCoreApplication>
#include <QPdfDocumentRenderOptions>
#include <QPointer>

PdfPageRenderer::PdfPageRenderer(const QByteArray &bytes) {
    buffer_.setData(bytes);
    buffer_.open(QIODevice::ReadOnly);
    document_.load(&buffer_);
    if (document_.status() == QPdfDocument::Status::Ready) {
        for (int page = 0; page < document_.pageCount(); ++page) {
            pageSizes_.append(document_.pagePointSize(page));
        }
    }
    // Used and destroyed by whichever worker holds it; it receives no events.
    document_.moveToThread(nullptr);
    buffer_.moveToThread(nullptr);
}

std::shared_ptr<PdfPageRenderer> PdfPageRenderer::open(const QByteArray &bytes) {
    std::shared_ptr<PdfPageRenderer> renderer(new PdfPageRenderer(bytes));
    if (renderer->pageCount() == 0) {
        return nullptr;
    }
    return renderer;
}

QImage PdfPageRenderer::render(int page, QSize pageSize, QRect clip) {
    const QMutexLocker lock(&mutex_);
    if (clip == QRect(QPoint(), pageSize)) {
        return document_.render(page, pageSize);
    }
    // Qt scales a clipped drawing by (width - 1) / width of the part; asking for the page that much
    // larger makes the part line up with the whole page drawn at `pageSize`.
    const QSize compensated(qRound(pageSize.width() * qreal(clip.width()) / qMax(1, clip.width() - 1)),
                            qRound(pageSize.height() * qreal(clip.height()) / qMax(1, clip.height() - 1)));
    QPdfDocumentRenderOptions options;
    options.setScaledSize(compensated);
    options.setScaledClipRect(clip);
    return document_.render(page, clip.size(), options);
}

QThreadPool *PdfPageRenderer::workers() {
    static QPointer<QThreadPool> pool;
    if (!pool) {
        pool = new QThreadPool(QCoreApplication::instance());
        pool->setMaxThreadCount(1);
    }
    return pool;
}
