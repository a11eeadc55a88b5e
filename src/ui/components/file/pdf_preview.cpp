/*
 * Shows a PDF in a scroll area whose inner Surface widget gets one rectangle per page from
 * relayout, scaled by the zoom and the screen's logical DPI. Page pictures are drawn on the
 * renderer's single worker through requestPicture. Each request is tracked by page in pending_,
 * with a shared cancel flag and a watcher owned by the view. updatePictures runs after layout,
 * scrolling and showing: it trims pictures_ and pending_ to the pages in view plus one on either
 * side, then asks for any page whose picture is missing, of another size or not covering the view.
 * drawPages paints whatever pictures exist, stretched to the current layout.
 */
#include "ui/components/file/pdf_preview.h"

#include "ui/components/file/pdf_page_renderer.h"

#include <QFutureWatcher>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <QWheelEvent>
#include <QtConcurrent/QtConcurrentRun>

#include <algorithm>
#include <cmath>

namespace {

// Each wheel notch or Ctrl + multiplies the zoom by this, and Ctrl - divides by it.
constexpr qreal zoomStep = 1.15;
// Page sizes come in points, 72 per inch; multiplying by the logical DPI and dividing by this
// gives pixels at zoom 1.
constexpr qreal pointsPerInch = 72.0;
// How far beyond the view a page is drawn in advance, as a share of the view on each side.
constexpr qreal lookAhead = 0.25;

// Widened to 64 bits so that large zoomed pages do not overflow an int.
qint64 pixelCount(QSize size) { return qint64(size.width()) * size.height(); }

// On the drawing thread: nothing once the view no longer wants it.
QImage drawPicture(const std::shared_ptr<PdfPageRenderer> &renderer, int page, QSize pageSize, QRect clip, qreal ratio,
                   const std::shared_ptr<std::atomic_bool> &cancelled) {
    // Checked only before starting: a drawing already running finishes, and the view ignores its
    // result.
    if (*cancelled) {
        return QImage();
    }
    QImage image = renderer->render(page, pageSize, clip);
    image.convertTo(QImage::Format_ARGB32_Premultiplied);  // painted as it is, without converting
    image.setDevicePixelRatio(ratio);
    return image;
}

}  // namespace

// The scrolled surface: paints the pages that the exposed area touches.
class PdfPreview::Surface : public QWidget {
public:
    // Holds a plain pointer; the surface is the scroll area's widget and is owned by it.
    explicit Surface(PdfPreview *view) : view_(view) {}

protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter painter(this);
        // Only the exposed rectangle, in surface coordinates, is repainted.
        view_->drawPages(painter, event->rect());
    }

private:
    PdfPreview *view_;
};

PdfPreview::PdfPreview(QWidget *parent) : QScrollArea(parent), pages_(new Surface(this)) {
    setWidget(pages_);
    // The surface keeps the size relayout gives it, which can be wider and taller than the
    // viewport.
    setWidgetResizable(false);
    setFrameShape(QFrame::NoFrame);
    // Centres a surface narrower than the viewport and keeps it at the top.
    setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFocusPolicy(Qt::StrongFocus);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    setPalette(colours);
    // The viewport's white background fills the space beyond the surface, matching the pages'
    // background.
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(40);
}

// Drawings still running finish on their worker and are dropped; none reaches this view.
PdfPreview::~PdfPreview() { cancelAll(); }

bool PdfPreview::load(const QByteArray &bytes) {
    // Drops requests for the old document; a drawing already running keeps its own reference to
    // the old renderer through the shared pointer.
    cancelAll();
    pictures_.clear();
    // A null renderer, for unreadable bytes, gives zero pages, so the layout below comes out
    // empty.
    renderer_ = PdfPageRenderer::open(bytes);
    // A new document always starts fitted to the width.
    fitsWidth_ = true;
    relayout();
    verticalScrollBar()->setValue(0);
    return renderer_ != nullptr;
}

int PdfPreview::pageCount() const { return renderer_ ? renderer_->pageCount() : 0; }

qreal PdfPreview::zoomFactor() const { return fitsWidth_ ? fittedZoom() : zoom_; }

// The zoom at which the widest page fills the viewport's width (less the margins).
qreal PdfPreview::fittedZoom() const {
    // Takes the widest page so that none overflows: a 616-pixel viewport less 16 of margins leaves
    // 600, and a 612-point page at 96 dpi is 816 pixels, so the zoom is 600 / 816 ≈ 0.735.
    qreal widest = 0;
    for (int page = 0; page < pageCount(); ++page) {
        widest = qMax(widest, renderer_->pagePointSize(page).width());
    }
    const qreal pageWidth = widest * logicalDpiX() / pointsPerInch;
    const int room = viewport()->width() - 2 * pageSpacing;
    // Falls back to 1 for an empty document or a viewport no wider than its margins.
    return pageWidth > 0 && room > 0 ? room / pageWidth : 1.0;
}

// Zooming starts from the factor the fitted width gave, so the first step does not jump.
void PdfPreview::zoomBy(qreal factor) {
    // Kept between minimumZoom and maximumZoom, so repeated steps stop at the limits.
    zoom_ = qBound(minimumZoom, zoomFactor() * factor, maximumZoom);
    fitsWidth_ = false;
    relayout();
}

void PdfPreview::fitWidth() {
    fitsWidth_ = true;
    relayout();
}

QRect PdfPreview::pageRect(int page) const { return pageRects_.value(page); }

void PdfPreview::relayout() {
    // Pixels per point: zoom 1 at 96 dpi gives 96 / 72 ≈ 1.33.
    const qreal scale = zoomFactor() * logicalDpiX() / pointsPerInch;
    QList<QSize> sizes;
    int width = 0;
    // Starts with the top margin; each page adds its height and the spacing below it.
    int height = pageSpacing;
    for (int page = 0; page < pageCount(); ++page) {
        const QSizeF points = renderer_->pagePointSize(page);
        sizes.append(QSize(qRound(points.width() * scale), qRound(points.height() * scale)));
        width = qMax(width, sizes.last().width());
        height += sizes.last().height() + pageSpacing;
    }
    // Never narrower than the viewport, so pages are centred across it; pages wider than the
    // viewport make it scroll sideways.
    const int surfaceWidth = qMax(viewport()->width(), width + 2 * pageSpacing);
    pages_->resize(surfaceWidth, height);
    pageRects_.clear();
    int top = pageSpacing;
    for (const QSize &size : sizes) {
        pageRects_.append(QRect(QPoint((surfaceWidth - size.width()) / 2, top), size));
        top += size.height() + pageSpacing;
    }
    pages_->update();
    // Page sizes may have changed, so pictures are checked again; old pictures keep showing,
    // stretched, until new ones arrive.
    updatePictures();
}

// The surface's position is the negated scroll offset, so this is the visible part in surface
// coordinates.
QRect PdfPreview::viewRect() const { return QRect(-pages_->pos(), viewport()->size()); }

QRect PdfPreview::renderArea() const {
    const QRect view = viewRect();
    // Grows each side by a quarter: an 800x600 view becomes a 1200x900 area.
    const int dx = qRound(view.width() * lookAhead);
    const int dy = qRound(view.height() * lookAhead);
    return view.adjusted(-dx, -dy, dx, dy);
}

QList<int> PdfPreview::visiblePages() const {
    QList<int> visible;
    const QRect view = viewRect();
    for (int page = 0; page < pageRects_.size(); ++page) {
        if (pageRects_[page].intersects(view)) {
            visible.append(page);
        }
    }
    return visible;
}

QList<int> PdfPreview::cachedPages() const {
    // Hash keys come unordered, so they are sorted before being returned.
    QList<int> pages = pictures_.keys();
    std::sort(pages.begin(), pages.end());
    return pages;
}

QImage PdfPreview::pageImage(int page) const { return pictures_.value(page).image; }

QSize PdfPreview::devicePageSize(int page) const {
    const qreal ratio = devicePixelRatioF();
    const QSize size = pageRects_.value(page).size();
    // Device pixels of the laid-out page: 600x800 at a ratio of 1.5 gives 900x1200.
    return QSize(qRound(size.width() * ratio), qRound(size.height() * ratio));
}

QRect PdfPreview::deviceClip(int page, const QRect &area) const {
    const QRect rect = pageRects_.value(page);
    // The overlap with the page, moved to the page's own origin.
    const QRect part = area.intersected(rect).translated(-rect.topLeft());
    const qreal ratio = devicePixelRatioF();
    const QRectF scaled(part.x() * ratio, part.y() * ratio, part.width() * ratio, part.height() * ratio);
    // Rounded outward to whole device pixels, then kept within the page so that fractional ratios
    // cannot reach past its edge.
    return scaled.toAlignedRect().intersected(QRect(QPoint(), devicePageSize(page)));
}

QRect PdfPreview::wantedClip(int page) const {
    const QSize whole = devicePageSize(page);
    const qreal ratio = devicePixelRatioF();
    const QSize area = renderArea().size();
    // The area's size in device pixels; a page no larger than this is drawn whole, any other only
    // where it meets the area.
    const qint64 budget = qint64(area.width() * ratio) * qint64(area.height() * ratio);
    return pixelCount(whole) <= budget ? QRect(QPoint(), whole) : deviceClip(page, renderArea());
}

// A page in view needs its visible part at the current size; one drawn in advance needs any
// drawing at the current size.
bool PdfPreview::isCovered(int page, bool inView) const {
    const auto found = pictures_.constFind(page);
    // A picture drawn for another page size, from an older zoom or ratio, never counts, though
    // drawPages still paints it stretched.
    if (found == pictures_.constEnd() || found->pageSize != devicePageSize(page)) {
        return false;
    }
    // A null image counts as covered, so a page whose drawing came back empty is not asked for
    // again at the same size.
    return !inView || found->image.isNull() || found->clip.contains(deviceClip(page, viewRect()));
}

// Nothing is drawn for a view that is not shown: its size is not known yet.
void PdfPreview::updatePictures() {
    if (!isVisible()) {
        return;
    }
    const QList<int> visible = visiblePages();
    if (visible.isEmpty()) {
        // With no page in view the range is empty, so every picture and request is dropped.
        keepOnly(0, -1);
        return;
    }
    // One page on either side of those in view is kept and drawn in advance.
    const int first = qMax(0, visible.first() - 1);
    const int last = qMin(pageCount() - 1, visible.last() + 1);
    keepOnly(first, last);
    const QRect area = renderArea();
    for (int page = first; page <= last; ++page) {
        const auto pending = pending_.constFind(page);
        if (pending != pending_.constEnd()) {
            // A request at the current size stays even if its clip differs from what would be
            // asked for now.
            if (pending->pageSize == devicePageSize(page)) {
                continue;  // on its way; looked at again when it arrives
            }
            // A request for an outdated size is cancelled and replaced below.
            cancel(*pending);
            pending_.erase(pending);
        }
        // Neighbour pages lying wholly outside the render area are not requested.
        if (pageRects_[page].intersects(area) && !isCovered(page, visible.contains(page))) {
            requestPicture(page, devicePageSize(page), wantedClip(page));
        }
    }
}

// Whole pages stay from `first` to `last`; a part of a page (a large zoom) only while the page
// touches the render area, since only there is it of use.
void PdfPreview::keepOnly(int first, int last) {
    const QRect area = renderArea();
    for (auto it = pictures_.begin(); it != pictures_.end();) {
        // A picture whose clip is the full page rectangle counts as whole.
        const bool wholePage = it->clip == QRect(QPoint(), it->pageSize);
        const bool kept =
            it.key() >= first && it.key() <= last && (wholePage || pageRects_.value(it.key()).intersects(area));
        it = kept ? std::next(it) : pictures_.erase(it);
    }
    for (auto it = pending_.begin(); it != pending_.end();) {
        // Requests are judged by the page range only, not by the render area.
        if (it.key() < first || it.key() > last) {
            cancel(*it);
            it = pending_.erase(it);
        } else {
            ++it;
        }
    }
}

void PdfPreview::requestPicture(int page, QSize pageSize, QRect clip) {
    // Shared with the worker so that a later cancel stops a drawing that has not started yet.
    auto cancelled = std::make_shared<std::atomic_bool>(false);
    auto *watcher = new QFutureWatcher<QImage>(this);
    // Overwrites any entry for the page; updatePictures cancels an outdated one before getting
    // here.
    pending_.insert(page, Pending{cancelled, watcher, pageSize});
    connect(watcher, &QFutureWatcherBase::finished, this, [this, watcher, page, pageSize, clip] {
        watcher->deleteLater();
        const auto found = pending_.constFind(page);
        // Ignores a watcher that is no longer the page's current request.
        if (found == pending_.constEnd() || found->watcher != watcher) {
            return;
        }
        pending_.erase(found);
        takePicture(page, Picture{watcher->result(), pageSize, clip});
    });
    // The watcher is this view's child: when the view goes, the drawing's result goes nowhere.
    watcher->setFuture(QtConcurrent::run(PdfPageRenderer::workers(), &drawPicture, renderer_, page, pageSize, clip,
                                         devicePixelRatioF(), cancelled));
}

void PdfPreview::takePicture(int page, const Picture &picture) {
    // Stored before updatePictures so that isCovered sees it; that call may drop it again if the
    // view has moved away.
    pictures_.insert(page, picture);
    updatePictures();
    // Repaints and signals only when the picture survived that trimming.
    if (pictures_.contains(page)) {
        pages_->update(pageRects_.value(page));
        Q_EMIT pageRendered(page);
    }
}

void PdfPreview::cancel(const Pending &pending) {
    *pending.cancelled = true;
    // Disconnecting stops the finished signal from reaching takePicture; deleteLater removes the
    // watcher without waiting for the drawing.
    pending.watcher->disconnect(this);
    pending.watcher->deleteLater();
}

void PdfPreview::cancelAll() {
    for (const Pending &pending : std::as_const(pending_)) {
        cancel(pending);
    }
    pending_.clear();
}

void PdfPreview::drawPages(QPainter &painter, const QRect &exposed) const {
    // Gaps between pages, and pages still without a picture, show white.
    painter.fillRect(exposed, Qt::white);
    for (int page = 0; page < pageRects_.size(); ++page) {
        const QRect area = pageRects_[page];
        if (!area.intersects(exposed)) {
            continue;
        }
        const auto picture = pictures_.constFind(page);
        if (picture != pictures_.constEnd() && !picture->image.isNull()) {
            // Maps the drawing onto the page as it is laid out now, stretched if the zoom changed.
            const qreal sx = area.width() / qreal(picture->pageSize.width());
            const qreal sy = area.height() / qreal(picture->pageSize.height());
            const QRect clip = picture->clip;
            painter.drawImage(
                QRectF(area.x() + clip.x() * sx, area.y() + clip.y() * sy, clip.width() * sx, clip.height() * sy),
                picture->image);
        }
        painter.setPen(QColor(0xE0, 0xE0, 0xE0));
        // The border goes over every page in the exposed area, whether or not it has a picture.
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
}

void PdfPreview::resizeEvent(QResizeEvent *event) {
    QScrollArea::resizeEvent(event);
    // A resize changes the fitted zoom and the centring, so the layout is rebuilt.
    relayout();
}

void PdfPreview::showEvent(QShowEvent *event) {
    QScrollArea::showEvent(event);
    // Pictures are skipped while hidden, so showing requests them.
    updatePictures();
}

void PdfPreview::scrollContentsBy(int dx, int dy) {
    QScrollArea::scrollContentsBy(dx, dy);
    // A scroll can bring new pages near and push others out.
    updatePictures();
}

void PdfPreview::wheelEvent(QWheelEvent *event) {
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QScrollArea::wheelEvent(event);
        return;
    }
    // 120 units make one standard notch; a finer delta of 60 gives half a step, 1.15^0.5 ≈ 1.072.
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
    // Other keys, including unmatched Ctrl combinations, keep the scroll area's handling.
    QScrollArea::keyPressEvent(event);
}
