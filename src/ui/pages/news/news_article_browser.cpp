/*
 * Renders an article's HTML while its images arrive through an InformationPictureQueue.
 * loadResource requests each image and returns a 1×1 transparent placeholder. placePicture decodes
 * each arrival, keeps the original in pictures_ and installs a copy scaled to the viewport in the
 * document. showBody clears the queue, the kept pictures and the document before setting new HTML.
 * A resize rescales every kept picture from its original.
 */
#include "ui/pages/news/news_article_browser.h"

#include "view_model/home/information_picture_queue.h"

#include <QBuffer>
#include <QImageReader>
#include <QResizeEvent>

namespace {

// Given for every picture until its own arrives, and for good when it never does. The document keeps
// what its view gives for a name; given nothing (or an empty picture), it would read a file of that
// name from the disk.
QImage placeholderPicture() {
    QImage picture(1, 1, QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    return picture;
}

// Only a bare fragment such as "#part" counts; any scheme, host or path makes it an outside link.
bool isAnchorInBody(const QUrl &link) {
    return link.scheme().isEmpty() && link.host().isEmpty() && link.path().isEmpty() && link.hasFragment();
}

const QString bodyStyle = QStringLiteral("body { font-size: 15px; color: #333333; } p { margin: 6px 0; }");

// Formats of plain pixels only: an SVG, for one, may name other files and costs much to draw.
bool isPixelFormat(const QByteArray &format) {
    // Unrecognised data gives an empty format from the reader, which is not in the list and so is
    // rejected.
    static const QList<QByteArray> accepted{"png", "jpeg", "jpg", "gif", "bmp", "webp"};
    return accepted.contains(format.toLower());
}

}  // namespace

// Format and size are read from the header before any pixels are decoded. The product is taken in
// qint64 so large dimensions cannot overflow. 5000×5000 is exactly 25,000,000 and is accepted;
// 5001×5000 is refused. A 4096×1000 picture fits into 2048×1000 and is decoded at 2048×500.
QImage NewsArticleBrowser::decodePicture(const QByteArray &bytes) {
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!isPixelFormat(reader.format())) {
        return QImage();
    }
    const QSize size = reader.size();
    if (!size.isValid() || qint64(size.width()) * size.height() > maxPicturePixels) {
        return QImage();
    }
    if (size.width() > maxKeptWidth) {
        reader.setScaledSize(size.scaled(maxKeptWidth, size.height(), Qt::KeepAspectRatio));
    }
    return reader.read();
}

NewsArticleBrowser::NewsArticleBrowser(Fetch fetch, std::function<void(const QUrl &)> openLink, QWidget *parent)
    : QTextBrowser(parent),
      queue_(new InformationPictureQueue(std::move(fetch), InformationPictureQueue::defaultMaxRunning, this)),
      openLink_(std::move(openLink)) {
    // With navigation off, clicks only emit anchorClicked, which the handler below routes.
    setOpenLinks(false);
    setOpenExternalLinks(false);
    setFrameShape(QFrame::NoFrame);
    connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl &link) {
        if (isAnchorInBody(link)) {
            scrollToAnchor(link.fragment());
        } else if (openLink_) {
            openLink_(link);
        }
    });
    connect(queue_, &InformationPictureQueue::arrived, this, &NewsArticleBrowser::placePicture);
}

NewsArticleBrowser::~NewsArticleBrowser() = default;

void NewsArticleBrowser::showBody(const QString &html) {
    queue_->clear();
    pictures_.clear();
    // The style sheet is set after clearing so the new HTML is laid out with it.
    document()->clear();  // also forgets the pictures placed for the previous body
    document()->setDefaultStyleSheet(bodyStyle);
    setHtml(html);
}

QVariant NewsArticleBrowser::loadResource(int type, const QUrl &name) {
    if (type != QTextDocument::ImageResource) {
        // Any non-image resource gets empty bytes, so nothing else of the body is loaded.
        return QVariant(QByteArray(""));  // style sheets and the rest: nothing
    }
    queue_->request(name);
    return placeholderPicture();
}

void NewsArticleBrowser::placePicture(const QUrl &address, const QByteArray &bytes) {
    // Empty bytes count as a failure without decoding; a failed picture keeps its placeholder and
    // is reported with shown false.
    const QImage picture = bytes.isEmpty() ? QImage() : decodePicture(bytes);
    if (picture.isNull()) {
        Q_EMIT pictureSettled(address, false);
        return;
    }
    pictures_.insert(address, picture);
    placeScaled(address, picture);
    relayout();
    Q_EMIT pictureSettled(address, true);
}

void NewsArticleBrowser::placeScaled(const QUrl &address, const QImage &picture) {
    const int width = pictureWidth();
    // Recording the width lets resizeEvent skip rescaling when the width has not changed. Pictures
    // are only scaled down, never up.
    placedWidth_ = width;
    document()->addResource(QTextDocument::ImageResource, address,
                            picture.width() > width ? picture.scaledToWidth(width, Qt::SmoothTransformation) : picture);
}

void NewsArticleBrowser::relayout() {
    // Marking the whole document dirty forces a new layout, so the changed image sizes take
    // effect.
    document()->markContentsDirty(0, document()->characterCount());
    viewport()->update();
}

int NewsArticleBrowser::pictureWidth() const {
    // The viewport width minus the document margin on both sides, never below 1.
    return qMax(1, viewport()->width() - 2 * int(document()->documentMargin()));
}

void NewsArticleBrowser::resizeEvent(QResizeEvent *event) {
    QTextBrowser::resizeEvent(event);
    if (pictures_.isEmpty() || pictureWidth() == placedWidth_) {
        return;
    }
    for (auto it = pictures_.constBegin(); it != pictures_.constEnd(); ++it) {
        placeScaled(it.key(), it.value());
    }
    relayout();
}
