/*
 * Builds a state view from a Settings value: a centred picture, a styled title and an optional
 * outlined button, stacked in a vertical layout. The constructor turns Settings into widgets. The
 * static factories only fill Settings with their own texts, images and callbacks and hand it to
 * the constructor; error sends the unauthorized kind on to unAuth. The button is created only when
 * the button text is not empty, so button() answers null for the views without one.
 */
#include "ui/view_state/view_state_view.h"

#include "ui/components/ring_indicator.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString networkImage = QStringLiteral("assets/images/网络异常.svg");
const QString emptyImage = QStringLiteral("assets/images/暂无数据.svg");

// Draws the fallback picture on a 70×70 transparent pixmap with a 4 px antialiased grey pen: a 60
// px circle inset 5 px on each side, a vertical stroke on the centre line x = 35 from y = 20 to y
// = 40, and a dot below it at y = 50.
QPixmap genericSymbol() {
    QPixmap pixmap(70, 70);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(Theme::symbolGrey(), 4));
    painter.drawEllipse(QRectF(5, 5, 60, 60));
    painter.drawLine(QPointF(35, 20), QPointF(35, 40));
    painter.drawPoint(QPointF(35, 50));
    return pixmap;
}

}  // namespace

ViewStateView::ViewStateView(const Settings &settings, QWidget *parent) : QWidget(parent), title_(new QLabel(this)) {
    setObjectName(QStringLiteral("viewStateView"));
    auto *image = new QLabel(this);
    image->setObjectName(QStringLiteral("viewStateImage"));
    image->setAlignment(Qt::AlignCenter);
    // An empty image path takes the drawn symbol. Any other path goes through AppImages with the
    // image size, the tint and the widget's device pixel ratio.
    image->setPixmap(settings.image.isEmpty()
                         ? genericSymbol()
                         : AppImages::pixmap(settings.image, settings.imageSize, settings.imageTint,
                                             devicePixelRatioF()));

    title_->setObjectName(QStringLiteral("viewStateTitle"));
    title_->setText(settings.title);
    title_->setAlignment(Qt::AlignCenter);
    Theme::styleText(title_, 12, Theme::stateText());

    // The stretch before the picture and the one added last keep the whole group vertically
    // centred. 30 px separates the picture from the title and the title from whatever follows.
    auto *layout = new QVBoxLayout(this);
    layout->addStretch();
    layout->addWidget(image);
    layout->addSpacing(30);
    layout->addWidget(title_);
    layout->addSpacing(30);
    if (!settings.buttonText.isEmpty()) {
        button_ = new QPushButton(settings.buttonText, this);
        button_->setObjectName(QStringLiteral("viewStateButton"));
        button_->setCursor(Qt::PointingHandCursor);
        button_->setFont(Theme::font(13));
        button_->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: white; border: 1px solid %2;"
                                              " border-radius: 4px; padding: 6px 28px; word-spacing: 5px; }"
                                              "QPushButton:hover, QPushButton:focus { border-color: %3; }"
                                              "QPushButton:pressed { background: %4; }")
                                   .arg(Theme::css(Theme::stateText()), Theme::css(Theme::buttonOutline()),
                                        Theme::css(Theme::brand()), Theme::css(Theme::brandWithAlpha(50))));
        // Settings is only borrowed by reference, so the callback is copied here and the lambda
        // captures that copy by value; it stays usable after the constructor returns.
        const auto onPressed = settings.onPressed;
        connect(button_, &QPushButton::clicked, this, [onPressed] {
            // Calling an empty std::function would throw, so a button built without a callback
            // does nothing when clicked.
            if (onPressed) {
                onPressed();
            }
        });
        layout->addSpacing(-10);
        // Stretch factor 0 with AlignHCenter keeps the button at its own width, centred, instead
        // of spanning the layout.
        layout->addWidget(button_, 0, Qt::AlignHCenter);
    }
    layout->addStretch();
}

// Answers the label's text, which is the Settings title given at construction.
QString ViewStateView::title() const { return title_->text(); }

// Every error view gets the retry button wired to onRetry. Without an error, the view keeps the
// drawn symbol and the default title from Settings. The network-timeout kind and the default kind
// share the network image and differ only in their title.
ViewStateView *ViewStateView::error(const std::optional<ViewStateError> &error, std::function<void()> onRetry,
                                    QWidget *parent) {
    Settings settings;
    settings.buttonText = QStringLiteral("重试");
    settings.onPressed = std::move(onRetry);
    if (!error) {
        return new ViewStateView(settings, parent);
    }
    switch (error->errorType) {
    case ViewStateErrorType::networkTimeOutError:
        settings.image = networkImage;
        settings.title = QStringLiteral("网络异常");
        break;
    case ViewStateErrorType::defaultError:
        settings.image = networkImage;
        settings.title = QStringLiteral("加载失败");
        break;
    case ViewStateErrorType::emptyError:
        settings.image = emptyImage;
        settings.title = QStringLiteral("暂无数据");
        break;
    case ViewStateErrorType::unauthorizedError:
        // The unauthorized kind drops the retry settings and passes the retry callback to unAuth
        // as its login action. The button then shows unAuth's text, and pressing it still runs
        // onRetry.
        return unAuth(settings.onPressed, parent);
    }
    // A value outside the listed cases leaves the switch with nothing set, so it gets the drawn
    // symbol, the default title and the retry button.
    return new ViewStateView(settings, parent);
}

// An empty message or image falls back to the standard empty title and picture. The refresh button
// exists only when onRetry is set; otherwise buttonText stays empty and the constructor adds no
// button.
ViewStateView *ViewStateView::empty(const QString &message, const QString &image, QWidget *parent,
                                    std::function<void()> onRetry) {
    Settings settings;
    settings.title = message.isEmpty() ? QStringLiteral("暂无数据") : message;
    settings.image = image.isEmpty() ? emptyImage : image;
    if (onRetry) {
        settings.buttonText = QStringLiteral("刷新");
        settings.onPressed = std::move(onRetry);
    }
    return new ViewStateView(settings, parent);
}

// A fixed title and picture with no button, because buttonText is left empty.
ViewStateView *ViewStateView::noSearch(QWidget *parent) {
    Settings settings;
    settings.title = QStringLiteral("无查询结果");
    settings.image = QStringLiteral("assets/images/未搜索到相关内容.svg");
    return new ViewStateView(settings, parent);
}

// Replaces the default 160×120 image size with 130×100 and tints the image with the brand colour;
// the button runs onLogin.
ViewStateView *ViewStateView::unAuth(std::function<void()> onLogin, QWidget *parent) {
    Settings settings;
    settings.title = QStringLiteral("未登录");
    settings.image = QStringLiteral("assets/images/logo.png");
    settings.imageSize = QSize(130, 100);
    settings.imageTint = Theme::brand();
    settings.buttonText = QStringLiteral("登录");
    settings.onPressed = std::move(onLogin);
    return new ViewStateView(settings, parent);
}
