#pragma once

#include <QBuffer>
#include <QHash>
#include <QImage>
#include <QScrollArea>

class QPdfDocument;

// A PDF shown from its bytes: pages one below the other on white, fitted to the width; Ctrl with the
// mouse wheel (or Ctrl +/-) zooms and Ctrl 0 fits the width again. Pages are rendered when they
// come into view and kept until the scale changes.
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
    // Renders (or reuses) a page at its current size.
    QImage pageImage(int page);

protected:
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void relayout();
    qreal fittedZoom() const;

    QPdfDocument *document_;
    QBuffer buffer_;
    QWidget *pages_;
    bool fitsWidth_ = true;
    qreal zoom_ = 1.0;
    QHash<int, QImage> rendered_;
};
