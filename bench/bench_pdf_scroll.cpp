// A 50-page PDF in the PDF view at the largest zoom on a 2× screen, scrolled from the first page to
// the last one viewport at a time. Prints the resident memory once the first page is drawn and once
// the last one is, and their ratio (goal: under 1.3, the pictures of far pages are not kept and a
// large page is drawn only around the view); exits non-zero above the goal.
#include "ui/components/file/pdf_preview.h"

#include <QApplication>
#include <QBuffer>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QPdfWriter>
#include <QScrollBar>
#include <QTest>

#include <malloc.h>

namespace {

constexpr int pageCount = 50;
constexpr double goalRatio = 1.3;
constexpr qint64 mebibyte = 1024 * 1024;
// Only a guard against a benchmark that would otherwise never end.
constexpr int drawTimeoutMs = 120000;

// A report of our own: a heading, lines of text, a grid and a stamp on every page.
QByteArray reportPdf() {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QPdfWriter writer(&buffer);
    writer.setResolution(300);
    QPainter painter(&writer);
    const QRect page = painter.viewport();
    for (int number = 1; number <= pageCount; ++number) {
        if (number > 1) {
            writer.newPage();
        }
        painter.setFont(QFont(QStringLiteral("sans"), 16, QFont::Bold));
        painter.drawText(QRect(0, 0, page.width(), 150), Qt::AlignCenter,
                         QStringLiteral("还款协议 第 %1 页").arg(number));
        painter.setFont(QFont(QStringLiteral("sans"), 10));
        for (int line = 0; line < 40; ++line) {
            painter.drawText(QPoint(0, 250 + line * 60),
                             QStringLiteral("%1. 债务人同意分期偿还欠款，每期金额 %2 元，于每月 %3 日前支付。")
                                 .arg(line + 1)
                                 .arg(1000 + number * 10 + line)
                                 .arg(line % 28 + 1));
        }
        for (int row = 0; row <= 8; ++row) {
            painter.drawLine(0, 2700 + row * 60, page.width(), 2700 + row * 60);
        }
        painter.setBrush(QColor(0xF5, 0x1B, 0x1B));
        painter.drawEllipse(QPoint(page.width() - 400, page.height() - 400), 250, 250);
    }
    painter.end();
    return bytes;
}

// A field of this process's status in bytes ("VmRSS": resident now, "VmHWM": its peak); 0 when it
// cannot be read.
qint64 statusBytes(const QByteArray &field) {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return 0;
    }
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(field + ':')) {
            return line.mid(field.size() + 1).trimmed().split(' ').value(0).toLongLong() * 1024;
        }
    }
    return 0;
}

bool drawn(PdfPreview &view) {
    return QTest::qWaitFor(
        [&view] {
            for (const int page : view.visiblePages()) {
                if (view.pageImage(page).isNull()) {
                    return false;
                }
            }
            return !view.isRendering();
        },
        drawTimeoutMs);
}

}  // namespace

int main(int argc, char **argv) {
    // The allocator as the application sets it up (src/app/main.cpp).
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_MMAP_THRESHOLD, 1024 * 1024);
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);

    PdfPreview view;
    view.resize(800, 1000);
    if (!view.load(reportPdf())) {
        qCritical("the generated document does not load");
        return 2;
    }
    view.show();
    if (!QTest::qWaitForWindowExposed(&view)) {
        return 2;
    }
    view.zoomBy(PdfPreview::maximumZoom * 10);
    if (!drawn(view)) {
        qCritical("the first page was not drawn");
        return 2;
    }
    const qint64 firstPage = statusBytes("VmRSS");

    QElapsedTimer timer;
    timer.start();
    QScrollBar *bar = view.verticalScrollBar();
    int steps = 0;
    for (int position = 0; position < bar->maximum(); position += view.viewport()->height()) {
        bar->setValue(position);
        ++steps;
        if (!drawn(view)) {
            qCritical("page %d was not drawn", int(view.visiblePages().value(0)));
            return 2;
        }
    }
    bar->setValue(bar->maximum());
    if (!drawn(view) || !view.visiblePages().contains(pageCount - 1)) {
        qCritical("the last page was not drawn");
        return 2;
    }
    const qint64 lastPage = statusBytes("VmRSS");
    const double ratio = double(lastPage) / double(firstPage);

    qInfo(
        "pages %d, zoom %.2f, device pixel ratio %.1f, viewport %dx%d, %d scroll steps in %.1f s, "
        "resident peak %.1f MiB",
        view.pageCount(), view.zoomFactor(), view.devicePixelRatioF(), view.viewport()->width(),
        view.viewport()->height(), steps, timer.elapsed() / 1000.0, double(statusBytes("VmHWM")) / mebibyte);
    qInfo("BENCH pdfScroll residentFirstPageMiB=%.1f residentLastPageMiB=%.1f ratio=%.3f goal<%.1f %s",
          double(firstPage) / mebibyte, double(lastPage) / mebibyte, ratio, goalRatio,
          ratio < goalRatio ? "met" : "MISSED");
    return ratio < goalRatio ? 0 : 1;
}
