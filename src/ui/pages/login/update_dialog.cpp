/*
 * Shows a version update prompt over the given context: a title, the release text, and one or two
 * buttons. show creates the dialog and opens it at once. The update button opens the info's path
 * and leaves the dialog open. When the update is forced, the cancel button is left out and Escape
 * is ignored, so nothing in the dialog calls finish. cardGeometry centres the card and sizes it
 * from its width.
 */
#include "ui/pages/login/update_dialog.h"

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
    card()->setStyleSheet(QStringLiteral("#dialogCard { background: white; border-radius: 4px; border: 1px solid #E5E5E5; }"));
    auto *title = new QLabel(QStringLiteral("系统升级"), card());
    title->setObjectName(QStringLiteral("updateTitle"));
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Theme::font(18));
    title->setStyleSheet(QStringLiteral("color: #333333;"));
    auto *content = new QLabel(info.content, card());
    content->setObjectName(QStringLiteral("updateContent"));
    content->setAlignment(Qt::AlignCenter);
    content->setWordWrap(true);
    content->setFont(Theme::font(14));
    content->setStyleSheet(QStringLiteral("color: #8B8B8D; padding: 0 15px;"));

    // One template for both buttons: %1 is the text colour and %2 the pressed background.
    const QString buttonStyle = QStringLiteral("QPushButton { color: %1; background: transparent; border: none;"
                                               " padding: 14px; font-size: 15px; }"
                                               "QPushButton:pressed { background: %2; }");
    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(0);
    if (!info.isForce) {
        auto *cancel = new QPushButton(QStringLiteral("取消"), card());
        cancel->setObjectName(QStringLiteral("updateCancel"));
        cancel->setStyleSheet(buttonStyle.arg(QStringLiteral("#333333"), Theme::css(Theme::ripple())));
        connect(cancel, &QPushButton::clicked, this, [this] { finish(); });
        buttons->addWidget(cancel);
    }
    auto *update = new QPushButton(QStringLiteral("立即更新"), card());
    update->setObjectName(QStringLiteral("updateNow"));
    update->setStyleSheet(buttonStyle.arg(Theme::css(Theme::brand()), Theme::css(Theme::ripple())));
    // A missing path becomes an empty QString, which is passed to UrlLauncher unchanged.
    const QString path = info.path.value_or(QString());
    // The path is captured by value, so the button doesn't depend on info after the constructor
    // returns.
    connect(update, &QPushButton::clicked, this, [path] { UrlLauncher::open(path); });
    buttons->addWidget(update);
    // Runs after both buttons exist, so each one gets the pointer cursor.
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
    // At most 500 wide, with 20 kept on each side when the dialog is narrower: a 400-wide dialog
    // gives a 360-wide card at x 20.
    const int cardWidth = qMin(500, width() - 40);
    // A positive heightForWidth gives wrapped text its height at that width; otherwise the size
    // hint's height is used.
    const int cardHeight = card()->heightForWidth(cardWidth) > 0 ? card()->heightForWidth(cardWidth)
                                                                  : card()->sizeHint().height();
    return QRect((width() - cardWidth) / 2, (height() - cardHeight) / 2, cardWidth, cardHeight);
}

void UpdateDialog::keyPressEvent(QKeyEvent *event) {
    if (event->key() == Qt::Key_Escape && !isForce_) {
        finish();
    }
    // Every key is accepted, so none reaches the widgets behind the dialog.
    event->accept();
}
