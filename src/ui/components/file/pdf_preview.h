#pragma once

#include <QHash>
#include <QImage>
#include <QList>
#include <QScrollArea>

#include <atomic>
#include <memory>

class PdfPageRenderer;
template <typename T>
class QFutureWatcher;

// A PDF shown from its bytes: pages one below the other on white, fitted to the width; Ctrl with the
// mouse wheel (or Ctrl +/-) zooms and Ctrl 0 fits the width again.
//
// Pages are drawn on a worker as they come near the view, and only the pages in view and one either
// side keep their pictures. A page larger than what the view can show around it (a large zoom) is
// drawn only in part: the part in view and a quarter of the view beyond each edge, kept while the
// page is that near. A picture of the previous zoom stands in, stretched, until the new one arrives.
class PdfPreview : public QScrollArea {
    Q_OBJECT
public:
    static constexpr qreal minimumZoom = 0.25;
    static constexpr qreal maximumZoom = 5.0;
    static constexpr int pageSpacing = 8;

    explicit PdfPreview(QWidget *parent = nullptr);
    ~PdfPreview() override;

    // Loads the bytes; answers false when they are not a readable PDF.
    bool load(const QByteArray &bytes);
    int pageCount() const;

    // True while the pages follow the view's width; false once zoomed.
    bool fitsWidth() const { return fitsWidth_; }
    // Points of the page per pixel on screen, relative to the page's own size at 72 dpi.
    qreal zoomFactor() const;
    void zoomBy(qreal factor);
    void fitWidth();

    // The rectangle of a page inside the scrolled pages.
    QRect pageRect(int page) const;
    // The pages the view shows, in order.
    QList<int> visiblePages() const;
    // The pages whose pictures are kept, in order.
    QList<int> cachedPages() const;
    // A page's picture as last drawn (all of it, or the part around the view); null until drawn.
    QImage pageImage(int page) const;
    // True while a picture asked for has not arrived.
    bool isRendering() const { return !pending_.isEmpty(); }

Q_SIGNALS:
    // A page's picture arrived and is shown.
    void pageRendered(int page);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void scrollContentsBy(int dx, int dy) override;

private:
    class Surface;
    // A drawing in device pixels: the part `clip` of the page drawn `pageSize` large.
    struct Picture {
        QImage image;
        QSize pageSize;
        QRect clip;
    };
    struct Pending {
        std::shared_ptr<std::atomic_bool> cancelled;
        QFutureWatcher<QImage> *watcher = nullptr;
        QSize pageSize;
    };

    void relayout();
    qreal fittedZoom() const;
    // The viewport, and the viewport grown by a quarter on each side, inside the scrolled pages.
    QRect viewRect() const;
    QRect renderArea() const;
    QSize devicePageSize(int page) const;
    // The part of `area` on the page, in the page's device pixels.
    QRect deviceClip(int page, const QRect &area) const;
    // What to draw of the page now: all of it when it is no larger than the render area, else its part there.
    QRect wantedClip(int page) const;
    bool isCovered(int page, bool inView) const;
    void updatePictures();
    void keepOnly(int first, int last);
    void requestPicture(int page, QSize pageSize, QRect clip);
    void takePicture(int page, const Picture &picture);
    void cancel(const Pending &pending);
    void cancelAll();
    void drawPages(QPainter &painter, const QRect &exposed) const;

    std::shared_ptr<PdfPageRenderer> renderer_;
    Surface *pages_;
    QList<QRect> pageRects_;
    bool fitsWidth_ = true;
    qreal zoom_ = 1.0;
    QHash<int, Picture> pictures_;
    QHash<int, Pending> pending_;
};
