/*
 * Builds the registration page and submits a registration. The brand and form sit inside a scroll
 * area between an app bar and a footer line; applyShape re-arranges them through
 * LoginBrand::arrangeWith when the orientation flips, and shows the footer only in portrait. The
 * form adds a name field, the shared LoginCodeFields in registration mode, an optional
 * organization id filled from the organization search, and the agreement line. submit validates
 * everything in order, awaits the model and, on success, clears the navigation stack down to the
 * root route.
 */
#include "ui/pages/session/register_page.h"

#include "config/build_config.h"
#include "manager/feedback.h"
#include "ui/components/choice_box.h"
#include "ui/components/input_formatter_binding.h"
#include "ui/components/keyboard_util.h"
#include "ui/components/link_text.h"
#include "ui/components/my_app_bar.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/session/login_brand.h"
#include "ui/pages/session/login_code_fields.h"
#include "ui/pages/session/login_submit_button.h"
#include "ui/pages/web/web_page.h"
#include "ui/style/theme.h"
#include "util/form_check.h"
#include "util/input_type.h"
#include "util/regex_util.h"
#include "view_model/session/login_model.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

// href is a token, user or privacy, that linkActivated maps to a configured address; the link text
// takes the brand colour without an underline.
QString agreementLink(const QString &href, const QString &text) {
    return QStringLiteral("<a href=\"%1\" style=\"color:%2; text-decoration:none;\">%3</a>")
        .arg(href, Theme::brand().name(), text);
}

}  // namespace

// The model is built straight from the parameter; the page keeps no copy of its dependencies.
RegisterPage::RegisterPage(Dependencies dependencies, QWidget *parent)
    : QWidget(parent), model_(std::make_shared<LoginModel>(dependencies.userModel, *dependencies.userService)) {
    setObjectName(QStringLiteral("registerPage"));
    Theme::fillBackground(this, Qt::white);

    // content starts without a parent, and setWidget on the scroll area takes it over; the scroll
    // lets a short window still reach the whole form.
    auto *content = new QWidget();
    brand_ = new LoginBrand(18, content);
    brand_->setName(buildConfig().displayName);
    form_ = buildForm();
    // buildForm returns a parentless widget, so it is moved under content before content's layout
    // holds it.
    form_->setParent(content);
    layout_ = new QBoxLayout(QBoxLayout::LeftToRight, content);
    auto *scroll = new QScrollArea(this);
    scroll->setWidget(content);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);

    footer_ = new QLabel(QStringLiteral("— 岫川风险管理股份有限公司 —"), this);
    footer_->setObjectName(QStringLiteral("registerFooter"));
    Theme::styleText(footer_, 12, Theme::secondaryText());
    auto *page = new QVBoxLayout(this);
    page->setContentsMargins(0, 0, 0, 0);
    page->setSpacing(0);
    // The app bar's back action pops this page off the navigation stack.
    page->addWidget(new MyAppBar(
        QString(), [this] { Navigator::pop(this); }, this));
    page->addWidget(scroll, 1);
    page->addWidget(footer_, 0, Qt::AlignHCenter);
    page->addSpacing(12);

    connect(model_.get(), &BaseModel::changed, this, &RegisterPage::showModel);
    applyShape();
    showModel();
    model_->getImgCode();  // the first picture, as soon as the model exists
    name_->setFocus();
}

RegisterPage::~RegisterPage() { model_->dispose(); }

bool RegisterPage::agreed() const { return agreement_->isChecked(); }

QWidget *RegisterPage::buildForm() {
    auto *form = new QWidget();
    form->setObjectName(QStringLiteral("registerForm"));
    form->setMaximumWidth(420);
    form->setMinimumWidth(300);

    name_ = LoginCodeFields::textField(QStringLiteral("请输入真实姓名"), form, QStringLiteral("nameField"));
    // The name is capped at 10 characters here, and submit also requires it to be Chinese.
    name_->setMaxLength(10);
    // Registration mode makes the SMS button request a registration code rather than a login code.
    fields_ = new LoginCodeFields(model_, LoginCodeFields::Purpose::registration, form);

    registerButton_ = new LoginSubmitButton(QStringLiteral("立即注册"), form);
    registerButton_->setObjectName(QStringLiteral("registerSubmit"));
    connect(registerButton_, &QPushButton::clicked, this, [this] { submit(); });

    auto *layout = new QVBoxLayout(form);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(LoginCodeFields::row(name_, nullptr, form));
    layout->addWidget(fields_->mobileRow());
    layout->addWidget(fields_->pictureRow());
    layout->addWidget(fields_->smsRow());
    layout->addWidget(buildOrganizationRow(form));
    layout->addSpacing(40);  // 50 above the button with the spacing
    layout->addWidget(registerButton_);
    layout->addWidget(buildAgreement(form), 0, Qt::AlignHCenter);
    setTabOrder(name_, fields_->mobile());
    setTabOrder(fields_->mobile(), fields_->pictureCode());
    setTabOrder(fields_->pictureCode(), fields_->smsCode());
    setTabOrder(fields_->smsCode(), organizationId_);
    setTabOrder(organizationId_, registerButton_);
    return form;
}

QWidget *RegisterPage::buildOrganizationRow(QWidget *form) {
    organizationId_ =
        LoginCodeFields::textField(QStringLiteral("机构ID（非必填）"), form, QStringLiteral("organizationIdField"));
    organizationId_->setInputMethodHints(Qt::ImhDigitsOnly);
    InputFormatterBinding::attach(organizationId_, InputTypeRule::formatters(InputType::number, 11));
    // Enter in this last field submits, just as Enter does in the login page's SMS field.
    connect(organizationId_, &QLineEdit::returnPressed, this, [this] { submit(); });
    auto *lookUp = new LinkText([this] { chooseOrganization(); }, form, QStringLiteral("查询机构ID"));
    lookUp->setObjectName(QStringLiteral("organizationLookUp"));
    return LoginCodeFields::row(organizationId_, lookUp, form);
}

// The mark ticks and stays ticked; the two agreements open in the browser.
QWidget *RegisterPage::buildAgreement(QWidget *form) {
    auto *line = new QWidget(form);
    agreement_ = new ChoiceBox(QString(), line);
    agreement_->setObjectName(QStringLiteral("agreementMark"));
    agreement_->setAccessibleName(QStringLiteral("我已阅读并同意服务协议和隐私政策"));
    connect(agreement_, &ClickableWidget::clicked, this, [this] { agreement_->setChecked(true); });
    auto *text = new QLabel(QStringLiteral("我已阅读并同意："), line);
    Theme::styleText(text, 12, Theme::secondaryText());
    auto *links =
        new QLabel(agreementLink(QStringLiteral("user"), QStringLiteral("服务协议")) + QStringLiteral("&nbsp;&nbsp;") +
                       agreementLink(QStringLiteral("privacy"), QStringLiteral("隐私政策")),
                   line);
    links->setObjectName(QStringLiteral("agreementLinks"));
    links->setTextFormat(Qt::RichText);
    links->setFont(Theme::font(12));
    // Any link other than user opens the privacy agreement.
    connect(links, &QLabel::linkActivated, this, [this](const QString &which) {
        WebPage::nav(this, which == QLatin1String("user") ? buildConfig().userAgreementUrl()
                                                          : buildConfig().privacyAgreementUrl());
    });
    auto *layout = new QHBoxLayout(line);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(agreement_, 0, Qt::AlignVCenter);
    layout->addWidget(text, 0, Qt::AlignVCenter);
    layout->addWidget(links, 0, Qt::AlignVCenter);
    return line;
}

// Portrait when taller than wide, with the company line at the foot; the same widgets move, so
// the typed text stays.
void RegisterPage::applyShape() {
    portrait_ = height() > width();
    // This page uses a top margin of 20 and a gap of 15, against 60 and 30 on the login page, and
    // its name has no suffix in either shape.
    brand_->arrangeWith(form_, layout_, portrait_, 20, 15);
    footer_->setVisible(portrait_);
}

void RegisterPage::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if ((height() > width()) != portrait_) {
        applyShape();
    }
}

void RegisterPage::mousePressEvent(QMouseEvent *) { KeyboardUtil::closeKeyboard(this); }

void RegisterPage::showModel() {
    fields_->showPicture();
    registerButton_->setBusy(model_->isBusy());
}

// The search answers the chosen organization's id; leaving it otherwise changes nothing.
void RegisterPage::chooseOrganization() {
    // A QPointer is used because the result arrives after the search page closes, when this page
    // and its field may already be gone.
    QPointer<QLineEdit> field(organizationId_);
    Navigator::pushNamed(this, QStringLiteral("organization"), QVariant(), [field](const QVariant &result) {
        const QString id = result.toString();
        if (field && !id.isEmpty()) {
            field->setText(id);
        }
    });
}

QCoro::Task<> RegisterPage::submit() {
    if (model_->isBusy()) {
        co_return;
    }
    KeyboardUtil::closeKeyboard(this);
    const QString name = name_->text().trimmed();
    // The checks run in the order name, Chinese name, mobile, picture code, SMS code, agreement,
    // and only the first failure is shown: an empty name reports the missing name, not the
    // non-Chinese one.
    FormCheck check;
    check.requireText(name, QStringLiteral("请输入真实姓名！"))
        .require(RegexUtil::isZh(name), QStringLiteral("请输入中文姓名！"));
    fields_->requireFilled(check);
    check.require(agreed(), QStringLiteral("请阅读并同意协议！"));
    if (check.firstFailure()) {
        Feedback::showInfo(*check.firstFailure());
        co_return;
    }
    // Locals, not temporaries inside the co_await: GCC 12 destroys those twice.
    const QString mobile = fields_->mobile()->text().trimmed();
    const QString code = fields_->smsCode()->text().trimmed();
    // The organization id may be empty and is passed on as it is; the picture code is only checked
    // for presence here and is not sent.
    const QString organizationId = organizationId_->text().trimmed();
    // As on the login page, self and the model copy keep the code after the await from touching a
    // destroyed page.
    QPointer<RegisterPage> self(this);
    auto model = model_;
    const bool registered = co_await model->registerUser(name, mobile, code, organizationId);
    if (!registered) {
        model->showErrorMessage();
        co_return;
    }
    Feedback::showSuccess(QStringLiteral("注册成功"));
    if (self) {
        // Success replaces the whole stack with the root route, as it does after a sign-in.
        Navigator::pushNamedAndRemoveAll(self, QStringLiteral("/"));
    }
}
