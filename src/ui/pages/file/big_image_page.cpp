/*
 * Shows stored files full page, one at a time, in a QStackedWidget. previews_ holds one slot per
 * URL, and a FilePreview is created the first time its index is shown. All navigation goes through
 * showIndex: arrow buttons, keys, wheel notches and horizontal drags. The drags are caught by an
 * event filter on the pager and on each picture view. The side arrows and the counter exist only
 * for more than one file; they are children of the page, floating over the pager, and
 * placeControls moves them on every resize, show and index change.
 */
#include "ui/pages/file/big_image_page.h"

#include "ui/components/clickable_widget.h"
#include "ui/components/file/file_preview.h"
#include "ui/components/file/my_image_view.h"
#include "ui/components/my_app_bar.h"
#include "ui/navigation/page_stack.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>
#include <QWheelEvent>

namespace {

constexpr int arrowSide = 40;
constexpr int arrowMargin = 16;
constexpr int counterBottom = 16;
// How far a drag must go sideways before it moves to the neighbour.
constexpr int dragThreshold = 60;
// Qt reports one standard wheel notch as 120 units of angleDelta.
constexpr int wheelNotch = 120;

// A round dark button with a white arrow, over the previews at either side.
class PagerArrow : public ClickableWidget {
public:
    PagerArrow(bool forward, QWidget *parent) : ClickableWidget(parent), forward_(forward) {
        setFixedSize(arrowSide, arrowSide);
        setCursor(Qt::PointingHandCursor);
        setAccessibleName(forward ? QStringLiteral("下一个") : QStringLiteral("上一个"));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        // The circle darkens while pressed.
        painter.setBrush(isPressed() ? Theme::shade(150) : Theme::shade(100));
        painter.drawEllipse(rect());
        QTransform mirror;
        // The back arrow mirrors the same right-arrow icon around the vertical centre instead of
        // using a second image.
        if (!forward_) {
            mirror.translate(width(), 0).scale(-1, 1);
        }
        painter.setTransform(mirror);
        const QSize icon(20, 20);
        painter.drawPixmap(QRect(QPoint((width() - icon.width()) / 2, (height() - icon.height()) / 2), icon),
                           AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_right.svg"), icon, Qt::white,
                                             devicePixelRatioF()));
        if (hasVisibleFocus()) {
            // The focus ring is drawn after resetting the transform; the mirror would not change
            // the circle anyway.
            painter.resetTransform();
            painter.setPen(QPen(Qt::white, 2));
            painter.setBrush(Qt::NoBrush);
            painter.drawEllipse(QRectF(rect()).adjusted(1, 1, -1, -1));
        }
    }

private:
    bool forward_;
};

}  // namespace

BigImagePage::BigImagePage(const QStringList &urls, int initialPage, const QStringList &fileSuffixes,
                           QWidget *parent)
    : QWidget(parent), urls_(urls), suffixes_(fileSuffixes) {
    setObjectName(QStringLiteral("bigImagePage"));
    Theme::fillBackground(this, Qt::white);
    setFocusPolicy(Qt::StrongFocus);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new MyAppBar(QString(), [this] {
        // Back only pops when the page sits on a PageStack; otherwise it does nothing.
        if (PageStack *stack = PageStack::of(this)) {
            stack->pop();
        }
    }));
    // An empty list or an out-of-range start index leaves an empty page. Clearing urls_ makes
    // count() zero, and pager_ stays null, so currentIndex() returns -1.
    if (initialPage < 0 || initialPage >= urls_.size()) {
        // Nothing to show: an empty page.
        layout->addStretch(1);
        urls_.clear();
        return;
    }
    buildPager(initialPage);
    layout->addWidget(pager_, 1);
}

BigImagePage *BigImagePage::fromArgument(const QVariant &argument) {
    const QVariantMap map = argument.toMap();
    return new BigImagePage(map.value(QStringLiteral("urls")).toStringList(),
                            map.value(QStringLiteral("initialPage")).toInt(),
                            map.value(QStringLiteral("fileSuffixes")).toStringList());
}

void BigImagePage::buildPager(int initialPage) {
    pager_ = new QStackedWidget(this);
    // The filter on the pager catches presses and releases for the drag gesture.
    pager_->installEventFilter(this);
    // Every slot starts null; previewAt fills it on first view.
    for (int i = 0; i < urls_.size(); ++i) {
        previews_.append(nullptr);
    }
    if (urls_.size() > 1) {
        back_ = createArrow(false);
        forward_ = createArrow(true);
        // The counter and arrows are parented to the page, not the pager, so they can float over
        // it; with a single file they stay null.
        counter_ = new QLabel(this);
        counter_->setAlignment(Qt::AlignCenter);
        counter_->setFont(Theme::font(13));
        counter_->setStyleSheet(
            QStringLiteral("QLabel { color: white; background: %1; border-radius: 11px; padding: 2px 10px; }")
                .arg(Theme::css(Theme::shade(100))));
    }
    // The pager is still empty here, so currentIndex() is -1 and showIndex does not skip the first
    // page.
    showIndex(initialPage);
}

ClickableWidget *BigImagePage::createArrow(bool forward) {
    auto *arrow = new PagerArrow(forward, this);
    connect(arrow, &ClickableWidget::clicked, this, [this, forward] { step(forward ? 1 : -1); });
    return arrow;
}

int BigImagePage::currentIndex() const {
    // The result is the position in previews_, which matches the URL index. The stacked widget's
    // own index would not match, because previews are added in viewing order.
    auto *shown = pager_ ? static_cast<FilePreview *>(pager_->currentWidget()) : nullptr;
    return shown ? int(previews_.indexOf(shown)) : -1;
}

FilePreview *BigImagePage::currentPreview() const {
    const int index = currentIndex();
    return index >= 0 ? previews_[index] : nullptr;
}

FilePreview *BigImagePage::previewAt(int index) {
    if (!previews_[index]) {
        auto *preview = new FilePreview(pager_);
        // A missing or empty suffix is passed as nullopt.
        const QString suffix = index < suffixes_.size() ? suffixes_[index] : QString();
        preview->setFile(urls_[index], suffix.isEmpty() ? std::nullopt : std::optional<QString>(suffix));
        // Picture views also get the filter, so drags over a picture reach the swipe logic.
        if (preview->pictureView()) {
            preview->pictureView()->installEventFilter(this);
        }
        pager_->addWidget(preview);
        previews_[index] = preview;
    }
    return previews_[index];
}

void BigImagePage::showIndex(int index) {
    // Showing the current index again, or an index outside the list, does nothing and emits
    // nothing. Stepping past either end is therefore silent.
    if (!pager_ || index < 0 || index >= urls_.size() || index == currentIndex()) {
        return;
    }
    pager_->setCurrentWidget(previewAt(index));
    refreshControls();
    Q_EMIT currentIndexChanged(index);
}

void BigImagePage::step(int delta) { showIndex(currentIndex() + delta); }

void BigImagePage::refreshControls() {
    if (!counter_) {
        return;
    }
    const int index = currentIndex();
    // For the first of three files, back is hidden, forward is shown, and the counter reads "1 /
    // 3".
    back_->setVisible(index > 0);
    forward_->setVisible(index < count() - 1);
    counter_->setText(QStringLiteral("%1 / %2").arg(index + 1).arg(count()));
    counter_->adjustSize();
    placeControls();
}

void BigImagePage::placeControls() {
    if (!counter_ || !pager_) {
        return;
    }
    // The pager is a direct child of the page, so its geometry is already in the page's
    // coordinates, like the floating controls.
    const QRect area = pager_->geometry();
    const int middle = area.center().y() - arrowSide / 2;
    back_->move(area.left() + arrowMargin, middle);
    forward_->move(area.right() - arrowMargin - arrowSide, middle);
    counter_->move(area.center().x() - counter_->width() / 2, area.bottom() - counterBottom - counter_->height());
    // Raising keeps the controls above previews that the pager adds later.
    back_->raise();
    forward_->raise();
    counter_->raise();
}

void BigImagePage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    placeControls();
}

void BigImagePage::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    placeControls();
    // Taking focus on show lets the arrow keys and Esc work at once.
    setFocus();
}

void BigImagePage::keyPressEvent(QKeyEvent *event) {
    switch (event->key()) {
    case Qt::Key_Escape:
        if (PageStack *stack = PageStack::of(this)) {
            stack->pop();
        }
        return;
    case Qt::Key_Left:
    case Qt::Key_PageUp:
        step(-1);
        return;
    case Qt::Key_Right:
    case Qt::Key_PageDown:
        step(1);
        return;
    default:
        QWidget::keyPressEvent(event);
    }
}

// Wheels that reach the page (over a picture; documents scroll themselves) move between files,
// one file per notch, also for touchpads that send many small steps.
void BigImagePage::wheelEvent(QWheelEvent *event) {
    const QPoint delta = event->angleDelta();
    // The axis with the larger movement decides the direction, and the amount adds to the leftover
    // of earlier events.
    wheelAngle_ += qAbs(delta.x()) > qAbs(delta.y()) ? delta.x() : delta.y();
    // A touchpad sending 40 three times reaches 120 and steps once toward the previous file; any
    // remainder is kept. Positive angles step back, negative ones forward.
    while (qAbs(wheelAngle_) >= wheelNotch) {
        step(wheelAngle_ > 0 ? -1 : 1);
        wheelAngle_ += wheelAngle_ > 0 ? -wheelNotch : wheelNotch;
    }
    event->accept();
}

bool BigImagePage::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        const auto *press = static_cast<QMouseEvent *>(event);
        if (press->button() == Qt::LeftButton) {
            // Global positions are used because the pager and picture views report local
            // coordinates relative to different widgets.
            dragStart_ = press->globalPosition().toPoint();
            dragging_ = true;
        }
        break;
    }
    case QEvent::MouseButtonRelease: {
        const auto *release = static_cast<QMouseEvent *>(event);
        if (dragging_ && release->button() == Qt::LeftButton) {
            dragging_ = false;
            // Starting at x = 300 and releasing at 220 gives -80, past the threshold, so it moves
            // to the next file. A rightward drag moves back.
            const int distance = release->globalPosition().toPoint().x() - dragStart_.x();
            if (qAbs(distance) >= dragThreshold) {
                step(distance > 0 ? -1 : 1);
                // Consuming the release stops the watched widget from treating the swipe as a
                // click.
                return true;
            }
        }
        break;
    }
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}
