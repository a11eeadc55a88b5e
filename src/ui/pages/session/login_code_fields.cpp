/*
 * Builds the three code fields shared by the sign-in forms, and the SMS send step behind their
 * code button. The constructor makes each field, the picture box and the SMS button, then wraps
 * them in rows that the owning page lays out. A tap on the picture box asks the model for a new
 * picture, and the page answers the model's change by calling showPicture. The SMS button calls
 * sendSmsCode, which checks the mobile number and picture code and then sends the login or
 * registration request according to purpose_.
 */
#include "ui/pages/session/login_code_fields.h"

#include "manager/feedback.h"
#include "ui/components/input_formatter_binding.h"
#include "ui/components/sms_code_btn.h"
#include "ui/style/theme.h"
#include "util/form_check.h"
#include "util/input_type.h"
#include "view_model/session/login_model.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

LoginCodeFields::LoginCodeFields(std::shared_ptr<LoginModel> model, Purpose purpose, QWidget *form)
    : QObject(form), model_(std::move(model)), purpose_(purpose) {
    mobile_ = textField(QStringLiteral("请输入手机号"), form, QStringLiteral("mobileField"));
    mobile_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    InputFormatterBinding::attach(mobile_, InputTypeRule::formatters(InputType::phone, std::nullopt));

    pictureCode_ = textField(QStringLiteral("请输入图形验证码"), form, QStringLiteral("pictureCodeField"));
    pictureCode_->setMaxLength(4);
    pictureBox_ = buildPictureBox(form);

    smsCode_ = textField(QStringLiteral("请输入手机验证码"), form, QStringLiteral("smsCodeField"));
    smsCode_->setInputMethodHints(Qt::ImhDigitsOnly);
    InputFormatterBinding::attach(smsCode_, InputTypeRule::formatters(InputType::number, 6));
    // The button gets sendSmsCode as its action; the boolean that coroutine returns reports
    // whether a code was sent.
    smsButton_ = new SmsCodeBtn([this] { return sendSmsCode(); }, form, false, Theme::boxBorder(), true);

    // Rows are built last, once every field and trailing widget exists; the mobile row has nothing
    // at its end.
    mobileRow_ = row(mobile_, nullptr, form);
    pictureRow_ = row(pictureCode_, pictureBox_, form);
    smsRow_ = row(smsCode_, smsButton_, form);
}

QPushButton *LoginCodeFields::buildPictureBox(QWidget *form) {
    auto *box = new QPushButton(form);
    box->setObjectName(QStringLiteral("pictureBox"));
    box->setAccessibleName(QStringLiteral("图形验证码"));
    box->setFixedSize(100, 40);
    box->setCursor(Qt::PointingHandCursor);
    box->setToolTip(QStringLiteral("看不清？换一张"));
    box->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; background: white; color: %2;"
                                      " font-size: 11px; }")
                           .arg(Theme::css(Theme::faintText()), Theme::css(Theme::pictureCodeText())));
    connect(box, &QPushButton::clicked, this, [this] { model_->getImgCode(); });
    return box;
}

void LoginCodeFields::showPicture() {
    const auto &image = model_->imgCodeImage();
    QPixmap picture;
    // There are three cases. A picture that decodes replaces the text with an icon 4 px smaller
    // than the box (96 × 36 for the 100 × 40 box). No picture shows the request text. A picture
    // that fails to decode leaves the box as it was.
    if (image && picture.loadFromData(*image)) {
        pictureBox_->setText(QString());
        pictureBox_->setIcon(QIcon(picture));
        pictureBox_->setIconSize(pictureBox_->size() - QSize(4, 4));
    } else if (!image) {
        pictureBox_->setIcon(QIcon());
        pictureBox_->setText(QStringLiteral("获取图形验证码"));
    }
}

void LoginCodeFields::requireFilled(FormCheck &check) const {
    // The caller reports only the first failure, so this order decides the message: with all three
    // fields empty, the user sees the mobile prompt.
    check.requireText(mobile_->text(), QStringLiteral("请输入手机号！"))
        .requireText(pictureCode_->text(), QStringLiteral("请输入图形验证码！"))
        .requireText(smsCode_->text(), QStringLiteral("请输入手机验证码！"));
}

QCoro::Task<bool> LoginCodeFields::sendSmsCode() {
    const QString mobile = mobile_->text().trimmed();
    if (mobile.isEmpty()) {
        Feedback::toast(QStringLiteral("请输入手机号！"));
        co_return false;
    }
    // The typed picture code must match before any SMS request is made; the raw text goes to the
    // model untrimmed.
    if (!model_->imgCodeMatches(pictureCode_->text())) {
        Feedback::toast(QStringLiteral("请输入正确的图形验证码！"));
        co_return false;
    }
    auto model = model_;  // lives on even if the form goes
    if (purpose_ == Purpose::registration) {
        const bool sent = co_await model->sendRegisterSmsCode(mobile);
        co_return sent;
    }
    const bool sent = co_await model->sendLoginSmsCode(mobile);
    co_return sent;
}

QLineEdit *LoginCodeFields::textField(const QString &hint, QWidget *parent, const QString &name) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setPlaceholderText(hint);
    field->setAccessibleName(hint);
    field->setFont(Theme::font(13));
    field->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: transparent; border: none;"
                                        " border-bottom: 1px solid %1; padding: 16px 0; }"
                                        "QLineEdit:focus { border-bottom: 1px solid %2; }")
                             .arg(Theme::css(Theme::divider()), Theme::css(Theme::brand())));
    Theme::setHintColor(field, Theme::hintText());
    return field;
}

QWidget *LoginCodeFields::row(QLineEdit *field, QWidget *trailing, QWidget *parent) {
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    // Stretch 1 lets the field take all the width the trailing widget leaves.
    layout->addWidget(field, 1);
    if (trailing) {
        layout->addWidget(trailing, 0, Qt::AlignVCenter);
    }
    return row;
}
