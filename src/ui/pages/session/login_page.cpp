/*
 * Builds the sign-in page and runs the SMS-code sign-in. The page owns a LoginModel that it shares
 * with its LoginCodeFields, and every model change goes to showModel, which refreshes the picture
 * and the button's busy state. applyShape places the brand and form through
 * LoginBrand::arrangeWith and runs again only when a resize flips the orientation. login validates
 * the fields, awaits the model and, on success, replaces the whole navigation stack with the root
 * route.
 */
#include "ui/pages/session/login_page.h"

#include "config/build_config.h"
#include "manager/feedback.h"
#include "net/service/user_service.h"
#include "ui/components/keyboard_util.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/session/login_brand.h"
#include "ui/pages/session/login_code_fields.h"
#include "ui/pages/session/login_submit_button.h"
#include "ui/style/theme.h"
#include "util/form_check.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/session/login_model.h"
#include "view_model/session/user_model.h"

#include <QBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

// dependencies_ is declared before model_, so it is already filled when the model is built from
// it; userService is dereferenced here and must not be null.
LoginPage::LoginPage(Dependencies dependencies, QWidget *parent)
    : QWidget(parent), dependencies_(std::move(dependencies)),
      model_(std::make_shared<LoginModel>(dependencies_.userModel, *dependencies_.userService)) {
    setObjectName(QStringLiteral("loginPage"));
    Theme::fillBackground(this, Qt::white);

    brand_ = new LoginBrand(12, this);
    form_ = buildForm();
    layout_ = new QBoxLayout(QBoxLayout::LeftToRight, this);

    // This is connected before getImgCode so the picture's arrival reaches showModel; showModel
    // then runs once by hand for the state the model starts with.
    connect(model_.get(), &BaseModel::changed, this, &LoginPage::showModel);
    applyShape();
    showModel();
    model_->getImgCode();  // the first picture, as soon as the model exists
    fields_->mobile()->setFocus();
}

LoginPage::~LoginPage() { model_->dispose(); }

QWidget *LoginPage::buildForm() {
    auto *form = new QWidget(this);
    form->setObjectName(QStringLiteral("loginForm"));
    form->setMaximumWidth(420);
    form->setMinimumWidth(300);

    fields_ = new LoginCodeFields(model_, LoginCodeFields::Purpose::login, form);
    // Enter in the SMS code field signs in just like the button does; the returned task is not
    // awaited.
    connect(fields_->smsCode(), &QLineEdit::returnPressed, this, [this] { login(); });

    loginButton_ = new LoginSubmitButton(QStringLiteral("登录"), form);
    loginButton_->setObjectName(QStringLiteral("loginButton"));
    connect(loginButton_, &QPushButton::clicked, this, [this] { login(); });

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
    layout->addWidget(fields_->mobileRow());
    layout->addWidget(fields_->pictureRow());
    layout->addWidget(fields_->smsRow());
    layout->addSpacing(36);
    layout->addWidget(loginButton_);
    layout->addSpacing(16);
    layout->addWidget(registerButton);
    setTabOrder(fields_->mobile(), fields_->pictureCode());
    setTabOrder(fields_->pictureCode(), fields_->smsCode());
    setTabOrder(fields_->smsCode(), loginButton_);
    return form;
}

// Portrait when taller than wide; the same widgets move, so the typed text stays.
void LoginPage::applyShape() {
    portrait_ = height() > width();
    brand_->arrangeWith(form_, layout_, portrait_, 60, 30);
    // Only the landscape name carries the suffix 端; for example, an 800 × 600 window shows the
    // brand beside the form with the suffixed name.
    brand_->setName(portrait_ ? buildConfig().displayName : buildConfig().displayName + QStringLiteral("端"));
}

void LoginPage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // Only a flip of orientation re-arranges the page: going from 800 × 600 to 1000 × 700 does
    // nothing, while 800 × 600 to 600 × 800 does. A square window counts as landscape.
    if ((height() > width()) != portrait_) {
        applyShape();
    }
}

void LoginPage::mousePressEvent(QMouseEvent *) { KeyboardUtil::closeKeyboard(this); }

void LoginPage::showModel() {
    fields_->showPicture();
    loginButton_->setBusy(model_->isBusy());
}

QCoro::Task<> LoginPage::login() {
    // A second press while the request runs is dropped here, as well as by the disabled button.
    if (model_->isBusy()) {
        co_return;
    }
    KeyboardUtil::closeKeyboard(this);
    FormCheck check;
    fields_->requireFilled(check);
    if (check.firstFailure()) {
        Feedback::showInfo(*check.firstFailure());
        co_return;
    }
    // Locals, not temporaries inside the co_await: GCC 12 destroys those twice.
    const QString mobile = fields_->mobile()->text().trimmed();
    const QString code = fields_->smsCode()->text().trimmed();
    const QString picture = fields_->pictureCode()->text().trimmed();
    // self, model and companies are taken before the await because the page can be destroyed while
    // the request runs; after it, only these copies are used.
    QPointer<LoginPage> self(this);
    auto model = model_;
    auto companies = dependencies_.companies;
    const bool signedIn = co_await model->loginByCode(mobile, code, picture);
    if (!signedIn) {
        model->showErrorMessage();
        co_return;
    }
    Feedback::showSuccess(QStringLiteral("登录成功"));
    // Preloading happens even if the page is gone; only the navigation, which clears the stack
    // down to the root route, needs the page.
    companies->preLoad();
    if (self) {
        Navigator::pushNamedAndRemoveAll(self, QStringLiteral("/"));
    }
}
