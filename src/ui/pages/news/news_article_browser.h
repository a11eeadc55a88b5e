#pragma once

#include <QHash>
#include <QImage>
#include <QTextBrowser>
#include <QUrl>

#include <functional>
#include <optional>

#include <qcoro/qcorotask.h>

class InformationPictureQueue;

// Shows an article's HTML body. Nothing of the body is read from this computer: its pictures come
// from the network only (fetched through `fetch`, a few at a time, placed as they arrive and scaled
// down to the width of the view), every other resource stays empty, and a link never navigates
// inside the view but is handed to `openLink`.
class NewsArticleBrowser : public QTextBrowser {
    Q_OBJECT
public:
    // Fetches one picture; the fetch is to be aborted when `abortWith` is destroyed.
    using Fetch = std::function<QCoro::Task<QByteArray>(QUrl address, QObject *abortWith)>;

    NewsArticleBrowser(Fetch fetch, std::function<void(const QUrl &link)> openLink, QWidget *parent = nullptr);
    ~NewsArticleBrowser() override;

    // Replaces the body; the pictures of the previous one that are still coming are dropped.
    void showBody(const QString &html);
    // The pictures placed so far, by their address in the body.
    QList<QUrl> shownPictures() const { return pictures_.keys(); }
    bool isPictureShown(const QUrl &address) const { return pictures_.contains(address); }
    // A placed picture as kept, before it is scaled to the view; null when it is not shown.
    QImage keptPicture(const QUrl &address) const { return pictures_.value(address); }
    InformationPictureQueue *pictureQueue() const { return queue_; }

    // Larger pictures are not shown: their decoding alone would hold too much memory.
    static constexpr qint64 maxPicturePixels = 25'000'000;
    // Wider pictures are kept at this width, from which they are scaled to the view's.
    static constexpr int maxKeptWidth = 2048;

    // A picture of the body as kept: png, jpeg, gif, bmp or webp within maxPicturePixels, scaled
    // down to maxKeptWidth; null for anything else.
    static QImage decodePicture(const QByteArray &bytes);

Q_SIGNALS:
    // A picture of the body arrived and was placed (`shown`) or could not be shown.
    void pictureSettled(const QUrl &address, bool shown);

protected:
    QVariant loadResource(int type, const QUrl &name) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePicture(const QUrl &address, const QByteArray &bytes);
    void placeScaled(const QUrl &address, const QImage &picture);
    void relayout();
    int pictureWidth() const;

    InformationPictureQueue *queue_;
    std::function<void(const QUrl &)> openLink_;
    // The pictures as decoded, so that a change of width scales them again from the original.
    QHash<QUrl, QImage> pictures_;
    int placedWidth_ = 0;
};
