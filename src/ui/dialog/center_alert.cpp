/*
 * Builds a centred alert on the overlay dialog's card: a title, then the given content view or a
 * grey centred text. Below a divider come an optional cancel button and a confirm button, split by
 * a vertical divider. Each button finishes the dialog first and then runs its callback.
 * cardGeometry picks the width from the platform and the content, then the height for that width.
 */
#include "ui/dialog/center_alert.h"

#include "ui/components/h_divider.h"
#include "ui/components/v_divider.h"
#include "ui/style/theme.h"
#include "util/device.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

QPushButton *alertButton(const QString &text, const QColor &color, QWidget *parent) {
    auto *button = new QPushButton(text, parent);
    button->setFont(Theme::font(13));
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(Theme::flatButtonStyle(color, QStringLiteral("padding: 15px;")));
    return button;
}

}  // namespace

// Creates and opens the alert in one call, handing it back to the caller.
CenterAlert *CenterAlert::show(QWidget *context, Options options) {
    auto *alert = new CenterAlert(context, std::move(options));
    alert->open();
    return alert;
}

CenterAlert::CenterAlert(QWidget *context, Options options) : OverlayDialog(context, options.dismissible) {
    setObjectName(QStringLiteral("centerAlert"));
    Theme::fillBackground(card(), Qt::white, QStringLiteral("border-radius: 4px;"));

    auto *title = new QLabel(options.title, card());
    title->setObjectName(QStringLiteral("alertTitle"));
    Theme::styleText(title, 15, Qt::black);
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);

    QWidget *content = options.contentView;
    if (content) {
        content->setParent(card());
    } else {
        auto *text = new QLabel(options.content, card());
        text->setObjectName(QStringLiteral("alertContent"));
        Theme::styleText(text, 12, Theme::secondaryText());
        text->setAlignment(Qt::AlignCenter);
        text->setWordWrap(true);
        content = text;
    }

    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(0);
    // An empty cancel text leaves a single confirm button and no divider.
    if (!options.cancel.isEmpty()) {
        auto *cancel = alertButton(options.cancel, Theme::secondaryText(), card());
        cancel->setObjectName(QStringLiteral("alertCancel"));
        // The callback is copied into the lambda because options is a by-value parameter that ends
        // with the constructor.
        connect(cancel, &QPushButton::clicked, this, [this, callback = options.cancelCallback] {
            // finish comes before the callback, so the callback runs with the alert already
            // finished.
            finish();
            if (callback) {
                callback();
            }
        });
        buttons->addWidget(cancel);
        // A height of 0 makes the divider take the full height of the button row.
        buttons->addWidget(new VDivider(card(), Theme::divider(), 1, 0));
    }
    auto *confirm = alertButton(options.confirmText, Theme::brand(), card());
    confirm->setObjectName(QStringLiteral("alertConfirm"));
    connect(confirm, &QPushButton::clicked, this, [this, callback = options.confirmCallback] {
        finish();
        if (callback) {
            callback();
        }
    });
    buttons->addWidget(confirm);

    auto *layout = new QVBoxLayout(card());
    layout->setContentsMargins(0, 20, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    // The nested layout gives the content alone its side margins of 20; the title, divider and
    // buttons span the card.
    auto *contentMargin = new QVBoxLayout();
    contentMargin->setContentsMargins(20, 12, 20, 20);
    contentMargin->addWidget(content);
    layout->addLayout(contentMargin);
    layout->addWidget(new HDivider(card(), Theme::divider(), 1));
    layout->addLayout(buttons);
}

// At most 500 wide on desktop platforms.
QRect CenterAlert::cardGeometry() const {
    // On other platforms the cap leaves 30 on each side.
    const int maxWidth = Device::isDesktop() ? 500 : width() - 60;
    // Example on desktop: in a window 1000 wide with a hint of 250, the width is the 320 floor. In
    // a window 340 wide, the 20-per-side margin wins and gives 300.
    const int cardWidth = qMin(qMin(maxWidth, width() - 40), qMax(320, card()->sizeHint().width()));
    // Wrapped labels make the height depend on the width; when the card reports no height for that
    // width, its size hint's height is used instead.
    const int cardHeight = card()->heightForWidth(cardWidth) > 0 ? card()->heightForWidth(cardWidth)
                                                                  : card()->sizeHint().height();
    return QRect((width() - cardWidth) / 2, (height() - cardHeight) / 2, cardWidth, cardHeight);
}
