#include "ui/components/file/pdf_preview.h"

#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPdfDocument>
#include <QScrollBar>
#include <QWheelEvent>

#include <cmath>

namespace {

constexpr qreal zoomStep = 1.15;
constexpr qreal pointsPerInch = 72.0;

// The scrolled surface: paints the pages that the exposed area touches.
class PdfPages : public QWidget {
public:
    explicit PdfPages(PdfPreview *view) : QWidget(), view_(view) {}

protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::white);
        for (int page = 0; page < view_->pageCount(); ++page) {
            const QRect area = view_->pageRect(page);
            if (area.intersects(event->rect())) {
                painter.drawImage(area, view_->pageImage(page));
                painter.setPen(QColor(0xE0, 0xE0, 0xE0));
                painter.drawRect(area.adjusted(0, 0, -1, -1));
            }
        }
    }

private:
    PdfPreview *view_;
};

}  // namespace

PdfPreview::PdfPreview(QWidget *parent)
    : QScrollArea(parent), document_(new QPdfDocument()), pages_(new PdfPages(this)) {
    setWidget(pages_);
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(40);
}

// The document is not a child: it goes first, while the bytes it reads still exist.
PdfPreview::~PdfPreview() { delete document_; }

bool PdfPreview::load(const QByteArray &bytes) {
    document_->close();
    buffer_.close();
    buffer_.setData(bytes);
    buffer_.open(QIODevice::ReadOnly);
    document_->load(&buffer_);
    rendered_.clear();
    fitsWidth_ = true;
    relayout();
    return document_->status() == QPdfDocument::Status::Ready && document_->pageCount() > 0;
}

int PdfPreview::pageCount() const { return document_->pageCount(); }

qreal PdfPreview::zoomFactor() const { return fitsWidth_ ? fittedZoom() : zoom_; }

// The zoom at which the widest page fills the viewport's width (less the margins).
qreal PdfPreview::fittedZoom() const {
    qreal widest = 0;
    for (int page = 0; page < pageCount(); ++page) {
        widest = qMax(widest, document_->pagePointSize(page).width());
    }
    const qreal pageWidth = widest * logicalDpiX() / pointsPerInch;
    const int room = viewport()->width() - 2 * pageSpacing;
    return pageWidth > 0 && room > 0 ? room / pageWidth : 1.0;
}

// Zooming starts from the factor the fitted width gave, so the first step does not jump.
void PdfPreview::zoomBy(qreal factor) {
    zoom_ = qBound(minimumZoom, zoomFactor() * factor, maximumZoom);
    fitsWidth_ = false;
    relayout();
}

void PdfPreview::fitWidth() {
    fitsWidth_ = true;
    relayout();
}

QRect PdfPreview::pageRect(int page) const {
    const qreal scale = zoomFactor() * logicalDpiX() / pointsPerInch;
    int top = pageSpacing;
    for (int before = 0; before < page; ++before) {
        top += qRound(document_->pagePointSize(before).height() * scale) + pageSpacing;
    }
    const QSizeF points = document_->pagePointSize(page);
    const QSize size(qRound(points.width() * scale), qRound(points.height() * scale));
    return QRect(QPoint((pages_->width() - size.width()) / 2, top), size);
}

QImage PdfPreview::pageImage(int page) {
    const QSize size = pageRect(page).size();
    auto found = rendered_.constFind(page);
    const qreal ratio = devicePixelRatioF();
    if (found != rendered_.constEnd() && found->deviceIndependentSize().toSize() == size) {
        return *found;
    }
    QImage image = document_->render(page, size * ratio);
    image.setDevicePixelRatio(ratio);
    rendered_.insert(page, image);
    return image;
}

void PdfPreview::relayout() {
    rendered_.clear();
    int height = pageSpacing;
    int width = 0;
    for (int page = 0; page < pageCount(); ++page) {
        const QRect area = pageRect(page);
        height += area.height() + pageSpacing;
        width = qMax(width, area.width());
    }
    pages_->resize(qMax(viewport()->width(), width + 2 * pageSpacing), height);
    pages_->update();
}

void PdfPreview::resizeEvent(QResizeEvent *event) {
    QScrollArea::resizeEvent(event);
    relayout();
}

void PdfPreview::wheelEvent(QWheelEvent *event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    const qreal steps = event->angleDelta().y() / 120.0;
    if (steps != 0) {
        zoomBy(std::pow(zoomStep, steps));
    }
    event->accept();
}

void PdfPreview::keyPressEvent(QKeyEvent *event) {
    if (event->modifiers() & Qt::ControlModifier) {
        switch (event->key()) {
        case Qt::Key_Plus:
        case Qt::Key_Equal:
            zoomBy(zoomStep);
            return;
        case Qt::Key_Minus:
            zoomBy(1 / zoomStep);
            return;
        case Qt::Key_0:
            fitWidth();
            return;
        default:
            break;
        }
    }
    QScrollArea::keyPressEvent(event);
}
