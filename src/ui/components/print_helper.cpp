/*
 * Draws a widget across pages: it is scaled so its width fills the page's paintable width, then
 * rendered in slices one page tall, each slice after the first on a new page. print() does not
 * wait: the printer is shared with the accepted handler, and the target is held through a
 * QPointer.
 */
#include "ui/components/print_helper.h"

#include <QPainter>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QTextDocument>
#include <QWidget>

#include <memory>

namespace PrintHelper {

bool render(QWidget *widget, QPrinter *printer) {
    if (!widget || widget->width() <= 0 || widget->height() <= 0) {
        return false;
    }
    QPainter painter;
    if (!painter.begin(printer)) {
        return false;
    }
    const QRectF page = printer->pageLayout().paintRectPixels(printer->resolution());
    // Example: a page 4000 wide and 6000 high with an 800-wide widget gives scale 5 and slices of
    // 1200; a 3000-high widget starts slices at 0, 1200 and 2400, three pages.
    const double scale = page.width() / widget->width();
    // At least 1, so the loop always moves on even on a very short page.
    const int sliceHeight = std::max(1, int(page.height() / scale));
    for (int top = 0; top < widget->height(); top += sliceHeight) {
        if (top > 0) {
            printer->newPage();
        }
        painter.save();
        painter.scale(scale, scale);
        // Without DrawWindowBackground, the widget's background fill is left out and only its
        // painting and children are drawn.
        widget->render(&painter, QPoint(), QRegion(0, top, widget->width(), sliceHeight),
                       QWidget::DrawChildren);
        painter.restore();
    }
    // end() reports whether painting on the printer finished.
    return painter.end();
}

bool render(QTextDocument *document, QPrinter *printer) {
    if (!document) {
        return false;
    }
    document->print(printer);
    // QTextDocument::print() returns nothing, so success is read from the printer's state.
    return printer->printerState() != QPrinter::Error;
}

bool saveAsPdf(QWidget *widget, const QString &path) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setPageSize(QPageSize(QPageSize::A4));
    return render(widget, &printer);
}

void print(QWidget *widget) {
    // The dialog only borrows the printer and outlives this call; the lambda's copy of the shared
    // pointer keeps it alive until the dialog is deleted.
    auto printer = std::make_shared<QPrinter>(QPrinter::HighResolution);
    auto *dialog = new QPrintDialog(printer.get(), widget);
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    // The QPointer turns null if the widget is destroyed while the dialog is open, and the handler
    // then prints nothing.
    QPointer<QWidget> target(widget);
    QObject::connect(dialog, &QDialog::accepted, dialog, [printer, target] {
        if (target) {
            render(target.data(), printer.get());
        }
    });
    dialog->open();
}

}  // namespace PrintHelper
