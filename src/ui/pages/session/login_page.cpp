#include "ui/pages/session/login_page.h"

#include "config/build_config.h"
#include "manager/feedback.h"
#include "net/service/user_service.h"
#include "ui/components/button_progress_indicator.h"
#include "ui/components/input_formatter_binding.h"
#include "ui/components/keyboard_util.h"
#include "ui/components/sms_code_btn.h"
#include "ui/navigation/app_router.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "util/input_type.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/session/login_model.h"
#include "view_model/session/user_model.h"

#include <QBoxLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedLayout>
#include <QVBoxLayout>

namespace {

QLineEdit *formField(const QString &hint, QWidget *parent, const QString &name) {
    auto *field = new QLineEdit(parent);
    field->setObjectName(name);
    field->setPlaceholderText(hint);
    field->setFont(Theme::font(13));
    field->setStyleSheet(QStringLiteral("QLineEdit { color: black; background: transparent; border: none;"
                                        " border-bottom: 1px solid %1; padding: 16px 0; }"
                                        "QLineEdit:focus { border-bottom: 1px solid %2; }")
                             .arg(Theme::css(Theme::divider()), Theme::css(Theme::brand())));
    Theme::setHintColor(field, Theme::hintText());
    return field;
}

QWidget *fieldRow(QLineEdit *field, QWidget *trailing, QWidget *parent) {
    auto *row = new QWidget(parent);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(field, 1);
    if (trailing) {
        layout->addWidget(trailing, 0, Qt::AlignVCenter);
    }
    return row;
}

}  // namespace

LoginPage::LoginPage(Dependencies dependencies, QWidget *parent)
    : QWidget(parent), dependencies_(std::move(dependencies)),
      model_(std::make_shared<LoginModel>(dependencies_.userModel, *dependencies_.userService)) {
    setObjectName(QStringLiteral("loginPage"));
    Theme::fillBackground(this, Qt::white);

    brand_ = buildBrand();
    form_ = buildForm();
    layout_ = new QBoxLayout(QBoxLayout::LeftToRight, this);

    connect(model_.get(), &BaseModel::changed, this, &LoginPage::showModel);
    applyShape();
    showModel();
    model_->getImgCode();  // the first picture, as soon as the model exists
    mobile_->setFocus();
}

LoginPage::~LoginPage() { model_->dispose(); }

QWidget *LoginPage::buildBrand() {
    auto *brand = new QWidget(this);
    auto *layout = new QVBoxLayout(brand);
    layout->setSpacing(12);
    auto *logo = new QLabel(brand);
    logo->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/login_logo.svg"), QSize(72, 72), QColor(),
                                      devicePixelRatioF()));
    logo->setFixedSize(72, 72);
    brandName_ = new QLabel(brand);
    brandName_->setObjectName(QStringLiteral("loginBrandName"));
    Theme::styleText(brandName_, 20, Theme::brand());
    layout->addWidget(logo, 0, Qt::AlignHCenter);
    layout->addWidget(brandName_, 0, Qt::AlignHCenter);
    return brand;
}

QWidget *LoginPage::buildForm() {
    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("loginForm"));
    form->setMaximumWidth(420);
    form->setMinimumWidth(300);

    mobile_ = formField(QStringLiteral("请输入手机号"), form, QStringLiteral("mobileField"));
    mobile_->setInputMethodHints(Qt::ImhDialableCharactersOnly);
    InputFormatterBinding::attach(mobile_, InputTypeRule::formatters(InputType::phone, std::nullopt));

    pictureCode_ = formField(QStringLiteral("请输入图形验证码"), form, QStringLiteral("pictureCodeField"));
    pictureCode_->setMaxLength(4);
    pictureBox_ = new QPushButton(form);
    pictureBox_->setObjectName(QStringLiteral("pictureBox"));
    pictureBox_->setFixedSize(100, 40);
    pictureBox_->setCursor(Qt::PointingHandCursor);
    pictureBox_->setToolTip(QStringLiteral("看不清？换一张"));
    pictureBox_->setStyleSheet(QStringLiteral("QPushButton { border: 1px solid %1; background: white; color: %2;"
                                              " font-size: 11px; }")
                                   .arg(Theme::css(Theme::faintText()), Theme::css(Theme::pictureCodeText())));
    connect(pictureBox_, &QPushButton::clicked, this, [this] { model_->getImgCode(); });

    smsCode_ = formField(QStringLiteral("请输入手机验证码"), form, QStringLiteral("smsCodeField"));
    smsCode_->setInputMethodHints(Qt::ImhDigitsOnly);
    InputFormatterBinding::attach(smsCode_, InputTypeRule::formatters(InputType::number, 6));
    smsButton_ = new SmsCodeBtn([this] { return sendSmsCode(); }, form, false, Theme::boxBorder(), true);
    connect(smsCode_, &QLineEdit::returnPressed, this, [this] { login(); });

    loginButton_ = new QPushButton(QStringLiteral("登录"), form);
    loginButton_->setObjectName(QStringLiteral("loginButton"));
    loginButton_->setFixedHeight(45);
    loginButton_->setCursor(Qt::PointingHandCursor);
    loginButton_->setStyleSheet(Theme::filledButtonStyle(22, QStringLiteral("font-size: 13px;")));
    connect(loginButton_, &QPushButton::clicked, this, [this] { login(); });
    loginBusy_ = new ButtonProgressIndicator(loginButton_);
    loginBusy_->hide();

    auto *registerButton = new QPushButton(QStringLiteral("注册"), form);
    registerButton->setObjectName(QStringLiteral("registerButton"));
    registerButton->setFixedHeight(45);
    registerButton->setCursor(Qt::PointingHandCursor);
    registerButton->setStyleSheet(
        Theme::outlinedButtonStyle(Theme::shade(64), Theme::outline(), 22, QStringLiteral("font-size: 13px;")));
    connect(registerButton, &QPushButton::clicked, this,
            [this] { Navigator::pushNamed(this, QStringLiteral("register")); });

    auto *layout = new QVBoxLayout(form);
    layout->setSpacing(0);
    layout->addWidget(fieldRow(mobile_, nullptr, form));
    layout->addWidget(fieldRow(pictureCode_, pictureBox_, form));
    layout->addWidget(fieldRow(smsCode_, smsButton_, form));
    layout->addSpacing(36);
    layout->addWidget(loginButton_);
    layout->addSpacing(16);
    layout->addWidget(registerButton);
    setTabOrder(mobile_, pictureCode_);
    setTabOrder(pictureCode_, smsCode_);
    setTabOrder(smsCode_, loginButton_);
    return form;
}

// Portrait when taller than wide; the same widgets move, so the typed text stays.
void LoginPage::applyShape() {
    portrait_ = height() > width();
    while (layout_->count() > 0) {
        delete layout_->takeAt(0);  // only the layout items; the widgets stay
    }
    if (portrait_) {
        layout_->setDirection(QBoxLayout::TopToBottom);
        layout_->setContentsMargins(16, 60, 16, 16);
        layout_->addWidget(brand_, 0, Qt::AlignHCenter);
        layout_->addSpacing(30);
        layout_->addWidget(form_, 0, Qt::AlignHCenter);
        layout_->addStretch();
    } else {
        layout_->setDirection(QBoxLayout::LeftToRight);
        layout_->setContentsMargins(16, 16, 16, 16);
        layout_->addStretch();
        layout_->addWidget(brand_, 0, Qt::AlignVCenter);
        layout_->addSpacing(80);
        layout_->addWidget(form_, 0, Qt::AlignVCenter);
        layout_->addStretch();
    }
    brandName_->setText(portrait_ ? buildConfig().displayName : buildConfig().displayName + QStringLiteral("端"));
}

void LoginPage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if ((height() > width()) != portrait_) {
        applyShape();
    }
}

void LoginPage::mousePressEvent(QMouseEvent *) { KeyboardUtil::closeKeyboard(this); }

void LoginPage::showModel() {
    const auto &image = model_->imgCodeImage();
    QPixmap picture;
    if (image && picture.loadFromData(*image)) {
        pictureBox_->setText(QString());
        pictureBox_->setIcon(QIcon(picture));
        pictureBox_->setIconSize(pictureBox_->size() - QSize(4, 4));
    } else if (!image) {
        pictureBox_->setIcon(QIcon());
        pictureBox_->setText(QStringLiteral("获取图形验证码"));
    }
    const bool busy = model_->isBusy();
    loginButton_->setEnabled(!busy);
    loginButton_->setText(busy ? QString() : QStringLiteral("登录"));
    loginBusy_->setVisible(busy);
    loginBusy_->move((loginButton_->width() - loginBusy_->width()) / 2,
                     (loginButton_->height() - loginBusy_->height()) / 2);
}

QCoro::Task<bool> LoginPage::sendSmsCode() {
    const QString mobile = mobile_->text().trimmed();
    if (mobile.isEmpty()) {
        Feedback::toast(QStringLiteral("请输入手机号！"));
        co_return false;
    }
    if (!model_->imgCodeMatches(pictureCode_->text())) {
        Feedback::toast(QStringLiteral("请输入正确的图形验证码！"));
        co_return false;
    }
    auto model = model_;  // lives on even if the page goes
    const bool sent = co_await model->sendLoginSmsCode(mobile);
    co_return sent;
}

QCoro::Task<> LoginPage::login() {
    if (model_->isBusy()) {
        co_return;
    }
    KeyboardUtil::closeKeyboard(this);
    const QString mobile = mobile_->text().trimmed();
    const QString picture = pictureCode_->text().trimmed();
    const QString code = smsCode_->text().trimmed();
    if (mobile.isEmpty()) {
        Feedback::showInfo(QStringLiteral("请输入手机号！"));
        co_return;
    }
    if (picture.isEmpty()) {
        Feedback::showInfo(QStringLiteral("请输入图形验证码！"));
        co_return;
    }
    if (code.isEmpty()) {
        Feedback::showInfo(QStringLiteral("请输入手机验证码！"));
        co_return;
    }
    QPointer<LoginPage> self(this);
    auto model = model_;
    auto companies = dependencies_.companies;
    const bool signedIn = co_await model->loginByCode(mobile, code, picture);
    if (!signedIn) {
        model->showErrorMessage();
        co_return;
    }
    Feedback::showSuccess(QStringLiteral("登录成功"));
    companies->preLoad();
    if (self) {
        Navigator::pushNamedAndRemoveAll(self, QStringLiteral("/"));
    }
}
