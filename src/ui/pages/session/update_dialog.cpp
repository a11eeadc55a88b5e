/*
 * Builds the update offer as a card centered over the window: a title, the release notes from the
 * version info, and a button row whose cancel button exists only when the update is not forced.
 * The static show creates and opens the dialog and returns it, so a caller can attach a finish
 * handler. OverlayDialog places the card through cardGeometry and routes keys through
 * keyPressEvent.
 */
#include "ui/pages/session/update_dialog.h"

#include "ui/components/h_divider.h"
#include "ui/components/url_launcher.h"
#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

UpdateDialog *UpdateDialog::show(QWidget *context, const AppRemoteVersionInfo &info) {
    auto *dialog = new UpdateDialog(context, info);
    dialog->open();
    return dialog;
}

UpdateDialog::UpdateDialog(QWidget *context, const AppRemoteVersionInfo &info)
    : OverlayDialog(context, false), isForce_(info.isForce) {
    setObjectName(QStringLiteral("updateDialog"));
    dimColor_ = Qt::transparent;  // the dialog stands on a transparent background; a border sets it off
    Theme::fillBackground(
        card(), Qt::white,
        QStringLiteral("border-radius: 4px; border: 1px solid %1;").arg(Theme::css(Theme::outline())));
    auto *title = new QLabel(QStringLiteral("系统升级"), card());
    title->setObjectName(QStringLiteral("updateTitle"));
    title->setAlignment(Qt::AlignCenter);
    Theme::styleText(title, 18, Theme::black());
    auto *content = new QLabel(info.content, card());
    content->setObjectName(QStringLiteral("updateContent"));
    content->setAlignment(Qt::AlignCenter);
    content->setWordWrap(true);
    content->setFont(Theme::font(14));
    content->setStyleSheet(QStringLiteral("color: %1; padding: 0 15px;").arg(Theme::css(Theme::tertiaryText())));

    const QString buttonSize = QStringLiteral("padding: 14px; font-size: 15px;");
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(0);
    if (!info.isForce) {
        auto *cancel = new QPushButton(QStringLiteral("取消"), card());
        cancel->setObjectName(QStringLiteral("updateCancel"));
        cancel->setStyleSheet(Theme::flatButtonStyle(Theme::black(), buttonSize));
        connect(cancel, &QPushButton::clicked, this, [this] { finish(); });
        buttons->addWidget(cancel);
    }
    auto *update = new QPushButton(QStringLiteral("立即更新"), card());
    update->setObjectName(QStringLiteral("updateNow"));
    update->setStyleSheet(Theme::flatButtonStyle(Theme::brand(), buttonSize));
    // An absent path becomes an empty string, so the button is always wired. The path is copied
    // into the lambda, so a click does not depend on info outliving the constructor.
    const QString path = info.path.value_or(QString());
    connect(update, &QPushButton::clicked, this, [path] { UrlLauncher::open(path); });
    buttons->addWidget(update);
    // This runs after both buttons are created, so each of them, one or two, gets the pointing
    // cursor.
    for (QPushButton *button : card()->findChildren<QPushButton *>()) {
        button->setCursor(Qt::PointingHandCursor);
    }

    auto *layout = new QVBoxLayout(card());
    layout->setContentsMargins(0, 20, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addSpacing(10);
    layout->addWidget(content);
    layout->addSpacing(15);
    layout->addWidget(new HDivider(card(), Theme::divider(), 1));
    layout->addLayout(buttons);
}

QRect UpdateDialog::cardGeometry() const {
    // The card keeps a 20 px margin on each side up to 500 px wide: a 400 px overlay gives a 360
    // px card, and from 540 px up the card stays 500 px. The height follows that width where the
    // layout supports heightForWidth; otherwise it is the size hint.
    const int cardWidth = qMin(500, width() - 40);
    const int cardHeight =
        card()->heightForWidth(cardWidth) > 0 ? card()->heightForWidth(cardWidth) : card()->sizeHint().height();
    return QRect((width() - cardWidth) / 2, (height() - cardHeight) / 2, cardWidth, cardHeight);
}

void UpdateDialog::keyPressEvent(QKeyEvent *event) {
    // Every key is accepted, so none passes on to the widgets beneath, but Esc closes only an
    // optional update.
    if (event->key() == Qt::Key_Escape && !isForce_) {
        finish();
    }
    event->accept();
}
