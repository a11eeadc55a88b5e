/*
 * Places caller content above a row of cancel and confirm buttons on a white, rounded card,
 * centred at the requested size. Cancel finishes with no value. Confirm hands the dialog to the
 * confirm action, and the dialog stays open until that action finishes it. With no action, confirm
 * finishes the dialog directly.
 */
#include "ui/dialog/card_dialog.h"

#include "ui/components/app_bottom_buttons.h"
#include "ui/style/theme.h"

#include <QVBoxLayout>

CardDialog::CardDialog(QWidget *content, QWidget *context, std::function<void(CardDialog *)> onConfirm, QSize size)
    : OverlayDialog(context, true), size_(size) {
    setObjectName(QStringLiteral("cardDialog"));
    Theme::fillBackground(card(), Qt::white, QStringLiteral("border-radius: 8px;"));
    AppBottomButtons::Settings settings;
    settings.noTopBorder = true;
    settings.margin = QMargins(20, 6, 20, 16);
    settings.onCancel = [this] { finish(); };
    // The action is moved into the lambda, so the button callback owns it beyond the constructor.
    settings.onConfirm = [this, onConfirm = std::move(onConfirm)] {
        if (onConfirm) {
            onConfirm(this);
        } else {
            finish();
        }
    };
    buttons_ = new AppBottomButtons(settings, card());
    // The content becomes a child of the card, so the card's layout can place it.
    content->setParent(card());
    auto *layout = new QVBoxLayout(card());
    layout->setContentsMargins(0, 20, 0, 0);
    layout->addWidget(content, 1);
    layout->addWidget(buttons_);
}

QRect CardDialog::cardGeometry() const {
    // Example: a 400×300 request in a 350×500 dialog becomes 326×300, keeping 12 on each side.
    const QSize fitted = size_.boundedTo(size() - QSize(24, 24));
    return QRect(QPoint((width() - fitted.width()) / 2, (height() - fitted.height()) / 2), fitted);
}
