#pragma once

#include "ui/components/clickable_widget.h"

#include <QImage>
#include <QString>

#include <qcoro/qcorotask.h>

struct ImageSource;
class RingIndicator;

// A picture given by a path, filling a fixed box (cropped to cover it) with rounded corners:
// - empty: the default portrait;
// - beginning with "assets": that picture of the application;
// - a file id or an "http" address: fetched through the file service's picture cache, with a
//   small spinning ring while it loads and an error mark when it cannot be loaded;
// - otherwise a local file, shown when it exists (nothing otherwise).
// clicked() fires on a click. A null size lets the view take whatever size its layout gives.
class MyImageView : public ClickableWidget {
    Q_OBJECT
public:
    enum class State { empty, loading, shown, failed };
    // Cover crops the picture to fill the box; contain shows all of it inside the box.
    enum class Fit { cover, contain };
    // What a picture that cannot be loaded leaves in its place.
    enum class FailureLook { errorMark, defaultPortrait };

    MyImageView(QSize size, int radius = 0, QWidget *parent = nullptr);

    void setFit(Fit fit);
    void setFailureLook(FailureLook look);

    void setPath(const QString &path);
    QString path() const { return path_; }
    State state() const { return state_; }
    // The picture as loaded (before cropping); null unless shown.
    QImage picture() const { return picture_; }

Q_SIGNALS:
    void stateChanged(MyImageView::State state);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QCoro::Task<> loadNetwork(ImageSource source, int generation);
    void showPicture(const QImage &picture);
    void setState(State state);
    void placeRing();
    void paintErrorMark(QPainter &painter) const;

    void paintFailure(QPainter &painter);
    void paintPicture(QPainter &painter, const QImage &picture);

    QString path_;
    int radius_;
    Fit fit_ = Fit::cover;
    FailureLook failureLook_ = FailureLook::errorMark;
    State state_ = State::empty;
    QImage picture_;
    RingIndicator *ring_;
    // Tells an answer for an earlier path from the current one.
    int generation_ = 0;
};
