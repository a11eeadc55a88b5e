#pragma once

#include <QBuffer>
#include <QImage>
#include <QList>
#include <QMutex>
#include <QPdfDocument>
#include <QRect>
#include <QSizeF>
#include <QThreadPool>

#include <memory>

// One PDF whose pages are drawn off the UI thread. A document is read by one worker at a time
// (QPdfDocument is not made for more), so drawings of one document run one after another. The
// page sizes are read once when it opens: the UI thread never waits for a drawing to ask them.
// Whoever holds the last reference may be a worker; the document belongs to no thread.
class PdfPageRenderer {
public:
    // None when the bytes are not a readable PDF with at least one page.
    static std::shared_ptr<PdfPageRenderer> open(const QByteArray &bytes);
    PdfPageRenderer(const PdfPageRenderer &) = delete;
    PdfPageRenderer &operator=(const PdfPageRenderer &) = delete;

    int pageCount() const { return int(pageSizes_.size()); }
    // The page's size in points.
    QSizeF pagePointSize(int page) const { return pageSizes_.value(page); }
    // The part `clip` of the page drawn `pageSize` device pixels large, from any thread.
    QImage render(int page, QSize pageSize, QRect clip);

    // The one thread that draws pages (owned by the application), so that a drawing never holds
    // up the workers that decode answers.
    static QThreadPool *workers();

private:
    explicit PdfPageRenderer(const QByteArray &bytes);

    QBuffer buffer_;
    QPdfDocument document_;  // after the buffer it reads, so that it goes first
    QList<QSizeF> pageSizes_;
    QMutex mutex_;
};
