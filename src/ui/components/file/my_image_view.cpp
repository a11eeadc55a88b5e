/*
 * Shows one picture chosen by a path, clipped to a rounded rectangle. The file service resolves
 * the path into a bundled asset, a local file or a network source. setPath resets the picture and
 * bumps a generation counter. Asset and local pictures are shown at once, while immutable network
 * pictures come from the memory cache when present and others are fetched by the loadNetwork
 * coroutine as a centred ring spins. Every outcome passes through showPicture or setState, which
 * keep the ring's visibility and the emitted state in step, and paintEvent draws by state.
 */
#include "ui/components/file/my_image_view.h"

#include "net/api/image_source.h"
#include "net/service/file_service.h"
#include "ui/components/file/picture_memory_cache.h"
#include "ui/components/ring_indicator.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QDebug>
#include <QFileInfo>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <exception>

namespace {

// Side of the square ring in pixels; placeRing centres a box of this size, so it has to match the
// diameter handed to RingIndicator.
constexpr int ringDiameter = 20;

QImage assetPicture(const QString &path, QSize size) {
    // SVG assets are rasterised at the requested size (the widget's size at that moment); other
    // assets load at their own resolution and are scaled when painted.
    if (path.endsWith(QStringLiteral(".svg"))) {
        return AppImages::pixmap(path, size).toImage();
    }
    return QImage(AppImages::resourcePath(path));
}

// The part of `picture` with the aspect ratio of `box`, centred, so that it covers the box.
QRectF coveringSource(const QImage &picture, const QSizeF &box) {
    // Scales the box's shape to the largest size that fits inside the picture: a 100x50 box over a
    // 400x400 picture gives 400x200, offset by (0, 100), so 100 rows are cut at the top and at the
    // bottom.
    const QSizeF source = QSizeF(box).scaled(QSizeF(picture.size()), Qt::KeepAspectRatio);
    return QRectF(QPointF((picture.width() - source.width()) / 2, (picture.height() - source.height()) / 2), source);
}

}  // namespace

MyImageView::MyImageView(QSize size, int radius, QWidget *parent)
    : ClickableWidget(parent), radius_(radius), ring_(new RingIndicator(Theme::brand(), 2, ringDiameter, this)) {
    // An invalid size, such as a default QSize(), gives an expanding policy instead of a fixed
    // size.
    if (size.isValid()) {
        setFixedSize(size);
    } else {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    }
    ring_->hide();
    // Positions the ring for the starting size; resizeEvent keeps it centred afterwards.
    placeRing();
    // Runs the usual resolution for an empty path, so the starting state comes from the same code
    // as later calls.
    setPath(QString());
}

void MyImageView::setFit(Fit fit) {
    fit_ = fit;
    update();
}

void MyImageView::setFailureLook(FailureLook look) {
    failureLook_ = look;
    update();
}

void MyImageView::setPath(const QString &path) {
    path_ = path;
    // A network load still running carries the old generation and drops its result when it
    // arrives.
    ++generation_;
    // Cleared first so that picture() never returns the previous path's image while a new one
    // loads.
    picture_ = QImage();
    const ImageSource source = FileService::instance().imageSource(path);
    switch (source.kind) {
    case ImageSource::Kind::asset:
        showPicture(assetPicture(source.path, size()));
        break;
    case ImageSource::Kind::localFile:
        showPicture(QFileInfo::exists(source.path) ? QImage(source.path) : QImage());
        break;
    case ImageSource::Kind::network:
        // Only immutable sources are looked up here, matching loadNetwork, which inserts only
        // those.
        if (const std::optional<QImage> known = source.immutable ? PictureMemoryCache::find(source.url) : std::nullopt) {
            showPicture(*known);
            break;
        }
        setState(State::loading);
        // The coroutine is started and not awaited; it resumes on completion and checks the
        // generation itself.
        loadNetwork(source, generation_);
        break;
    }
    update();
}

QCoro::Task<> MyImageView::loadNetwork(ImageSource source, int generation) {
    // Watches for the widget being destroyed while the coroutine is suspended; after the await
    // only self is checked before members are read.
    QPointer<MyImageView> self(this);
    QByteArray bytes;
    bool loaded = true;
    try {
        bytes = co_await FileService::instance().loadPicture(source);
    } catch (const std::exception &error) {
        qDebug() << "picture not loaded:" << error.what();
        loaded = false;
    }
    // Bytes that arrive but do not decode give a null image, handled below like a failed download.
    const QImage picture = loaded ? QImage::fromData(bytes) : QImage();
    if (loaded && picture.isNull()) {
        FileService::instance().forgetPicture(source);  // else the cache would serve it for good
    }
    // Comes after the cache clean-up, so even a stale load forgets undecodable bytes, but nothing
    // is touched on a widget that is gone or has moved on to another path.
    if (!self || generation != generation_) {
        co_return;
    }
    if (picture.isNull()) {
        setState(State::failed);
    } else {
        if (source.immutable) {
            PictureMemoryCache::insert(source.url, picture);
        }
        showPicture(picture);
    }
    update();
}

void MyImageView::showPicture(const QImage &picture) {
    picture_ = picture;
    // A null picture, such as a missing local file, ends in empty rather than failed, so nothing
    // is painted instead of the failure look.
    setState(picture.isNull() ? State::empty : State::shown);
}

void MyImageView::setState(State state) {
    // Ring visibility is set even when the state is unchanged; the signal fires only on a real
    // change.
    ring_->setVisible(state == State::loading);
    if (state_ == state) {
        return;
    }
    state_ = state;
    Q_EMIT stateChanged(state);
}

void MyImageView::resizeEvent(QResizeEvent *event) {
    ClickableWidget::resizeEvent(event);
    placeRing();
}

// Centres the ring: in a 100x60 view it sits at (40, 20).
void MyImageView::placeRing() { ring_->move((width() - ringDiameter) / 2, (height() - ringDiameter) / 2); }

void MyImageView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    // All drawing below is clipped to this rounded rectangle; a radius of 0 makes it a plain
    // rectangle.
    clip.addRoundedRect(QRectF(rect()), radius_, radius_);
    painter.setClipPath(clip);
    // Empty and loading paint nothing here; the ring is a child widget painted on its own.
    if (state_ == State::shown) {
        paintPicture(painter, picture_);
    } else if (state_ == State::failed) {
        paintFailure(painter);
    }
}

void MyImageView::paintPicture(QPainter &painter, const QImage &picture) {
    if (fit_ == Fit::cover) {
        painter.drawImage(QRectF(rect()), picture, coveringSource(picture, QSizeF(size())));
        return;
    }
    // Contain: scaled to fit inside with its aspect ratio kept, e.g. 400x200 in a 100x100 view
    // becomes 100x50.
    QSizeF shown = QSizeF(picture.size()).scaled(QSizeF(size()), Qt::KeepAspectRatio);
    // A small picture keeps its own size instead of being blown up.
    if (picture.width() <= width() && picture.height() <= height()) {
        shown = QSizeF(picture.size());
    }
    const QRectF target(QPointF((width() - shown.width()) / 2, (height() - shown.height()) / 2), shown);
    painter.drawImage(target, picture);
}

void MyImageView::paintFailure(QPainter &painter) {
    if (failureLook_ == FailureLook::errorMark) {
        paintErrorMark(painter);
        return;
    }
    // Loaded once on first use and shared by all views; painted with the current fit like any
    // loaded picture.
    static const QImage portrait(AppImages::resourcePath(QStringLiteral("assets/images/icon_avatar_def.png")));
    paintPicture(painter, portrait);
}

// A grey circle with a white exclamation mark, at most 24 points across.
void MyImageView::paintErrorMark(QPainter &painter) const {
    // Kept 2 pixels inside each edge of small views: in a 20x20 view the circle is 16 across,
    // while in a 200x100 view it stays 24.
    const qreal diameter = qMin<qreal>(24, qMin(width(), height()) - 4);
    const QRectF circle(QPointF((width() - diameter) / 2, (height() - diameter) / 2), QSizeF(diameter, diameter));
    painter.setPen(Qt::NoPen);
    painter.setBrush(Theme::symbolGrey());
    painter.drawEllipse(circle);
    // The stroke grows with the circle but never drops below 1.5; for a diameter of 24 it is 2.4.
    const qreal stroke = qMax<qreal>(1.5, diameter / 10);
    painter.setPen(QPen(Qt::white, stroke, Qt::SolidLine, Qt::RoundCap));
    const qreal x = circle.center().x();
    // The bar runs from a quarter to 58% of the circle's height, and the dot sits at three
    // quarters, on the same vertical centre line.
    painter.drawLine(QPointF(x, circle.top() + diameter * 0.25), QPointF(x, circle.top() + diameter * 0.58));
    painter.drawPoint(QPointF(x, circle.top() + diameter * 0.75));
}
