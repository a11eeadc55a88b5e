/*
 * Builds the consent sheet. A title and paragraph carry the app's display name, two links open the
 * agreement and privacy addresses from the build config, and the decline and accept buttons finish
 * the dialog with false or true. show connects the caller's answer to the dialog's finish result,
 * so both buttons and any finish without a value reach the same callback. cardGeometry pins the
 * card to the bottom edge, and every key is swallowed.
 */
#include "ui/pages/session/user_agree_dialog.h"

#include "config/build_config.h"
#include "ui/components/url_launcher.h"
#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// href is a short key such as "user" or "privacy", not an address. The linkActivated handler maps
// it to a URL. The anchor takes the brand color and has no underline.
QString link(const QString &href, const QString &text) {
    return QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:none;\">%3</a>")
        .arg(href, Theme::brand().name(), text);
}

}  // namespace

UserAgreeDialog *UserAgreeDialog::show(QWidget *context, std::function<void(bool)> answer) {
    auto *dialog = new UserAgreeDialog(context);
    // An empty QVariant converts to false through toBool, which is how a finish without a value
    // reaches the answer as false.
    dialog->onFinished([answer = std::move(answer)](const QVariant &result) {
        if (answer) {
            answer(result.toBool());  // no answer counts as declining
        }
    });
    dialog->open();
    return dialog;
}

UserAgreeDialog::UserAgreeDialog(QWidget *context) : OverlayDialog(context, true) {
    setObjectName(QStringLiteral("userAgreeDialog"));
    Theme::fillBackground(card(), Qt::white,
                          QStringLiteral("border-top-left-radius: 30px; border-top-right-radius: 30px;"));
    const QString name = buildConfig().displayName;

    auto *title = new QLabel(QStringLiteral("感谢使用") + name + QStringLiteral("APP"), card());
    title->setObjectName(QStringLiteral("agreeTitle"));
    Theme::styleText(title, 13, Qt::black);

    auto *paragraph = new QLabel(card());
    paragraph->setObjectName(QStringLiteral("agreeText"));
    paragraph->setWordWrap(true);
    paragraph->setTextFormat(Qt::RichText);
    Theme::styleText(paragraph, 12, Theme::secondaryText());
    // Only the plain sentence is HTML-escaped. The links are appended after escaping so their
    // markup stays active, and the closing sentence is appended as it is.
    paragraph->setText(
        (QStringLiteral("感谢您使用") + name +
         QStringLiteral("APP，我们将按照法律法规要求，采取严格的安全保护措施，保护你的个人隐私信息。在使用") + name +
         QStringLiteral("提供的服务时，请详细阅读"))
            .toHtmlEscaped() +
        link(QStringLiteral("user"), QStringLiteral("《用户协议》")) + QStringLiteral(" ") +
        link(QStringLiteral("privacy"), QStringLiteral("《隐私政策》。")) +
        QStringLiteral("如您同意我们的政策内容，请点击同意并继续使用我们提供的服务。"));
    connect(paragraph, &QLabel::linkActivated, this, [](const QString &which) {
        // Any key other than "user" opens the privacy policy address.
        UrlLauncher::open(which == QLatin1String("user") ? buildConfig().userAgreementUrl()
                                                         : buildConfig().privacyAgreementUrl());
    });

    const QString buttonSize = QStringLiteral("min-height: 40px; font-size: 13px;");
    auto *decline = new QPushButton(QStringLiteral("不同意"), card());
    decline->setObjectName(QStringLiteral("agreeDecline"));
    decline->setStyleSheet(Theme::outlinedButtonStyle(Theme::faintText(), Theme::shade(26), 20, buttonSize));
    auto *accept = new QPushButton(QStringLiteral("同意并继续"), card());
    accept->setObjectName(QStringLiteral("agreeAccept"));
    accept->setStyleSheet(Theme::filledButtonStyle(20, buttonSize));
    for (QPushButton *button : {decline, accept}) {
        button->setCursor(Qt::PointingHandCursor);
    }
    connect(decline, &QPushButton::clicked, this, [this] { finish(false); });
    connect(accept, &QPushButton::clicked, this, [this] { finish(true); });

    auto *buttons = new QHBoxLayout();
    buttons->setSpacing(30);
    buttons->addWidget(decline, 1);
    buttons->addWidget(accept, 1);

    auto *layout = new QVBoxLayout(card());
    layout->setContentsMargins(28, 28, 28, 30);
    layout->setSpacing(0);
    layout->addWidget(title);
    layout->addSpacing(24);
    layout->addWidget(paragraph);
    layout->addSpacing(24);
    layout->addLayout(buttons);
}

QRect UserAgreeDialog::cardGeometry() const {
    // The card is at most 640 px wide, centered horizontally, and its bottom sits on the overlay's
    // bottom edge. For an 800 by 600 overlay and a 300 px tall card, the rect is (80, 300, 640,
    // 300).
    const int cardWidth = qMin(width(), 640);
    const int cardHeight =
        card()->heightForWidth(cardWidth) > 0 ? card()->heightForWidth(cardWidth) : card()->sizeHint().height();
    return QRect((width() - cardWidth) / 2, height() - cardHeight, cardWidth, cardHeight);
}

// The back key does not close the consent sheet.
void UserAgreeDialog::keyPressEvent(QKeyEvent *event) { event->accept(); }
