/*
 * Builds the organization edit page: a scrolling column of cards holding a switch for hiding
 * members' mobile numbers, two fact cards, and two tappable text cards for service areas and
 * description. Value labels are found by object name, so showCompany rewrites them all from the
 * model's company each time the model emits changed. Short name, description and areas go through
 * a dialog into save, which sends one CompanyInfoModel::Edit at a time under the progress dialog.
 * The switch goes through changeHide instead. The destructor disposes of the model.
 */
#include "ui/pages/organization/company_info_edit_page.h"

#include "manager/feedback.h"
#include "ui/components/area/address_selector_dialog_page.h"
#include "ui/components/clickable_widget.h"
#include "ui/components/h_divider.h"
#include "ui/components/switch_button.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/pages/organization/company_info_look.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "util/date_util.h"
#include "util/identity_mask.h"
#include "util/input_type.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPointer>

namespace {

using CompanyInfoLook::card;
using CompanyInfoLook::text;

// Four-digit year, then zero-padded month and day, joined by hyphens.
const QString datePattern = QStringLiteral("yyyy-MM-dd");

// The SVG is rendered at the given pixel ratio so the 16-pixel arrow matches the screen's density.
QLabel *arrow(qreal devicePixelRatio) {
    auto *picture = new QLabel();
    picture->setPixmap(AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_right.svg"), QSize(16, 16),
                                         Theme::mutedText(), devicePixelRatio));
    return picture;
}

// A fact in `row`: its title and, beside it, the value (the label named `name`).
QHBoxLayout *layOutFact(QWidget *row, const QString &title, const QString &name, const QColor &valueColor) {
    // Returns the layout so that a caller can append widgets, as buildFactCard does with the
    // arrow.
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 10, 0, 10);
    layout->setSpacing(4);
    // Aligned to the top so the title stays level with the first line when the value beside it is
    // taller.
    layout->addWidget(text(title, 13, Theme::black()), 0, Qt::AlignTop);
    // The value starts empty under object name `name`; showCompany finds it by that name and fills
    // it.
    layout->addWidget(text(QString(), 13, valueColor, name), 1);
    return layout;
}

QWidget *factRow(const QString &title, const QString &name) {
    auto *row = new QWidget();
    layOutFact(row, title, name, Theme::mutedText());
    return row;
}

// A white card of facts, one under another between dividers.
QWidget *factCard(const QString &name, const QList<QWidget *> &rows) {
    QWidget *facts = card(name);
    auto *layout = new QVBoxLayout(facts);
    layout->setContentsMargins(16, 4, 16, 4);
    layout->setSpacing(0);
    for (QWidget *row : rows) {
        // A divider goes before every row but the first, so seven rows get six dividers.
        if (row != rows.first()) {
            layout->addWidget(new HDivider(facts));
        }
        layout->addWidget(row);
    }
    return facts;
}

// An absent value is shown as an empty string.
QString valueOf(const std::optional<QString> &value) { return value.value_or(QString()); }

// An absent number is masked as an empty string.
QString maskedIdCard(const std::optional<QString> &number) { return IdentityMask::idCard(valueOf(number)); }

QString date(const std::optional<QString> &value) { return DateUtil::formatDateStr(valueOf(value), datePattern); }

// The short name shown: the organization's name when it has none.
QString shownNickName(const Company &company) {
    // An empty short name also falls back, so an empty nickName with companyName "X" shows "X".
    return company.nickName && !company.nickName->isEmpty() ? *company.nickName : valueOf(company.companyName);
}

}  // namespace

CompanyInfoEditPage::CompanyInfoEditPage(AddressService &service, Company company, QWidget *parent)
    : QWidget(parent), service_(service),
      model_(std::make_shared<CompanyInfoModel>(service, std::move(company), nullptr)) {
    setObjectName(QStringLiteral("companyInfoEditPage"));
    Theme::fillBackground(this, Theme::backdrop());
    auto *column = new QWidget();
    column->setObjectName(QStringLiteral("companyInfoEditColumn"));
    auto *cards = new QVBoxLayout(column);
    cards->setContentsMargins(16, 16, 16, 16);
    cards->setSpacing(12);
    cards->addWidget(buildHideRow());
    cards->addWidget(buildFactCard());
    cards->addWidget(buildAdminCard());
    cards->addWidget(
        buildTextCard(QStringLiteral("服务区域"), QStringLiteral("serviceAreasValue"), [this] { editServiceAreas(); }));
    cards->addWidget(
        buildTextCard(QStringLiteral("机构简介"), QStringLiteral("descriptionValue"), [this] { editDescription(); }));
    cards->addStretch(1);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(CompanyInfoLook::scrolling(column));

    // Connected before the first showCompany, which fills the labels from the copy passed in.
    // Every later change of the model repaints them.
    connect(model_.get(), &BaseModel::changed, this, &CompanyInfoEditPage::showCompany);
    showCompany();
}

// Coroutines hold their own shared_ptr copies, so the model may outlive the page. It is disposed
// of here all the same.
CompanyInfoEditPage::~CompanyInfoEditPage() { model_->dispose(); }

OverlayDialog *CompanyInfoEditPage::show(QWidget *context, AddressService &service, Company company,
                                         std::function<void()> closed) {
    return DialogHelper::showRightWindow(new CompanyInfoEditPage(service, std::move(company)), context,
                                         QStringLiteral("信息编辑"), 2.2,
                                         [closed = std::move(closed)](const QVariant &) {
                                             if (closed) {
                                                 closed();
                                             }
                                         });
}

QWidget *CompanyInfoEditPage::buildHideRow() {
    QWidget *row = card(QStringLiteral("hideMobileRow"));
    // Made here, before the constructor's first showCompany, which dereferences hideSwitch_
    // without a check.
    hideSwitch_ = new SwitchButton(row);
    hideSwitch_->setObjectName(QStringLiteral("hideMobileSwitch"));
    hideSwitch_->setAccessibleName(QStringLiteral("隐藏成员手机号码"));
    // The switch receives the task of changeHide and learns from its bool whether the new position
    // held.
    hideSwitch_->setChangeHandler([this](bool wanted) { return changeHide(wanted); });
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->addWidget(text(QStringLiteral("隐藏成员手机号码"), 14, Qt::black), 1);
    layout->addWidget(hideSwitch_);
    return row;
}

QWidget *CompanyInfoEditPage::buildFactCard() {
    auto *nickName = new ClickableWidget();
    nickName->setObjectName(QStringLiteral("nickNameRow"));
    nickName->setAccessibleName(QStringLiteral("机构简称"));
    nickName->setCursor(Qt::PointingHandCursor);
    layOutFact(nickName, QStringLiteral("机构简称："), QStringLiteral("nickNameValue"), Qt::black)
        ->addWidget(arrow(devicePixelRatioF()));
    connect(nickName, &ClickableWidget::clicked, this, &CompanyInfoEditPage::editNickName);
    return factCard(QStringLiteral("companyFactCard"),
                    {
                        factRow(QStringLiteral("统一社会信用代码："), QStringLiteral("socialCreditCodeValue")),
                        factRow(QStringLiteral("机构名称："), QStringLiteral("companyNameValue")),
                        nickName,
                        factRow(QStringLiteral("负责人姓名："), QStringLiteral("corporateNameValue")),
                        factRow(QStringLiteral("负责人联系方式："), QStringLiteral("corporatePhoneValue")),
                        factRow(QStringLiteral("负责人身份证号："), QStringLiteral("corporateIdCardValue")),
                        factRow(QStringLiteral("负责人证件有效期："), QStringLiteral("corporateExpireValue")),
                    });
}

QWidget *CompanyInfoEditPage::buildAdminCard() {
    return factCard(QStringLiteral("companyAdminCard"),
                    {
                        factRow(QStringLiteral("指定超级管理员："), QStringLiteral("adminKindValue")),
                        factRow(QStringLiteral("超管姓名："), QStringLiteral("adminNameValue")),
                        factRow(QStringLiteral("身份证号："), QStringLiteral("adminIdCardValue")),
                        factRow(QStringLiteral("证件有效期："), QStringLiteral("adminExpireValue")),
                    });
}

QWidget *CompanyInfoEditPage::buildTextCard(const QString &title, const QString &name, std::function<void()> onTap) {
    auto *tappable = new ClickableWidget();
    // The card is named after its value label: "serviceAreasValue" gives "serviceAreasValueCard".
    tappable->setObjectName(name + QStringLiteral("Card"));
    tappable->setAccessibleName(title);
    tappable->setCursor(Qt::PointingHandCursor);
    Theme::fillBackground(tappable, Qt::white, QStringLiteral("border-radius: 8px;"));
    // With the page as context, the connection ends when the page is destroyed.
    connect(tappable, &ClickableWidget::clicked, this, std::move(onTap));
    auto *head = new QHBoxLayout();
    head->addWidget(text(title, 14, Qt::black), 1);
    head->addWidget(arrow(devicePixelRatioF()));
    auto *layout = new QVBoxLayout(tappable);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addLayout(head);
    layout->addWidget(text(QString(), 13, Theme::mutedText(), name));
    return tappable;
}

void CompanyInfoEditPage::showCompany() {
    const Company &company = model_->company();
    // Each name must match an object name given while building. A name with no label is skipped by
    // the check below.
    const QList<std::pair<QString, QString>> values{
        {QStringLiteral("socialCreditCodeValue"), valueOf(company.socialCreditCode)},
        {QStringLiteral("companyNameValue"), valueOf(company.companyName)},
        {QStringLiteral("nickNameValue"), shownNickName(company)},
        {QStringLiteral("corporateNameValue"), valueOf(company.corporateName)},
        {QStringLiteral("corporatePhoneValue"), valueOf(company.corporatePhone)},
        {QStringLiteral("corporateIdCardValue"), maskedIdCard(company.corporateIdCard)},
        {QStringLiteral("corporateExpireValue"), date(company.corporateIdCardExpireDate)},
        {QStringLiteral("adminKindValue"),
         company.adminIsCreator ? QStringLiteral("创建人") : QStringLiteral("负责人")},
        {QStringLiteral("adminNameValue"), valueOf(company.adminName)},
        {QStringLiteral("adminIdCardValue"), maskedIdCard(company.adminIdCard)},
        {QStringLiteral("adminExpireValue"), date(company.adminIdCardExpireDate)},
        {QStringLiteral("serviceAreasValue"), valueOf(company.serviceAreasName)},
        {QStringLiteral("descriptionValue"), valueOf(company.companyDescription)},
    };
    for (const auto &[name, value] : values) {
        // findChild searches all descendants and returns the first match, so each value name must
        // appear only once.
        if (auto *shown = findChild<QLabel *>(name)) {
            shown->setText(value);
        }
    }
    // While the switch has a change in flight, the model's value does not override the position
    // the user chose.
    if (!hideSwitch_->isChanging()) {
        // Only the string "1" counts as hidden. Any other value leaves the switch off.
        hideSwitch_->setChecked(company.isHideMobile == QStringLiteral("1"));
    }
}

// The switch moves at once; a change the server refused moves it back, without a message.
QCoro::Task<bool> CompanyInfoEditPage::changeHide(bool wanted) {
    // The copy keeps the model alive across the await even if the page is destroyed meanwhile.
    const std::shared_ptr<CompanyInfoModel> model = model_;
    QCoro::Task<bool> request = model->hidePhoneChange(wanted);
    const bool held = co_await showProgressDialog(std::move(request));
    co_return held;
}

void CompanyInfoEditPage::editNickName() {
    QPointer<CompanyInfoEditPage> self(this);
    DialogHelper::showTextInputDialog(
        this, QStringLiteral("请输入机构简称"), QStringLiteral("机构简称"), valueOf(model_->company().nickName),
        {std::make_shared<LengthLimitFormatter>(nickNameMaxLength)}, [self](const std::optional<QString> &nickName) {
            if (self && nickName) {
                // As the three edit methods fill it, Edit's fields are description, short name and
                // areas in that order. Each save sets only one of them.
                self->save(CompanyInfoModel::Edit{std::nullopt, *nickName, std::nullopt});
            }
        });
}

void CompanyInfoEditPage::editDescription() {
    QPointer<CompanyInfoEditPage> self(this);
    DialogHelper::showTextInputDialog(
        this, QStringLiteral("请输入机构简介"), QStringLiteral("机构简介"),
        valueOf(model_->company().companyDescription), {std::make_shared<LengthLimitFormatter>(descriptionMaxLength)},
        [self](const std::optional<QString> &description) {
            if (self && description) {
                self->save(CompanyInfoModel::Edit{*description, std::nullopt, std::nullopt});
            }
        });
}

void CompanyInfoEditPage::editServiceAreas() {
    AddressSelectOptions options;
    // The areas already stored are passed as the selector's starting choice.
    options.selectedAreaIds = valueOf(model_->company().serviceAreas);
    QPointer<CompanyInfoEditPage> self(this);
    showAddressSelectDialog(this, AddressModel::treesOf(service_, false), options,
                            [self](std::optional<QList<AddressInfo>> areas) {
                                if (self && areas) {
                                    self->save(CompanyInfoModel::Edit{std::nullopt, std::nullopt, *areas});
                                }
                            });
}

// A refused or lost edit is told as an error and leaves the values shown as they were.
QCoro::Task<> CompanyInfoEditPage::save(CompanyInfoModel::Edit edit) {
    // A confirmed edit that arrives while another save is running is dropped.
    if (saving_) {
        co_return;
    }
    saving_ = true;
    QPointer<CompanyInfoEditPage> self(this);
    const std::shared_ptr<CompanyInfoModel> model = model_;
    bool stored = false;
    // An exception from editCompany or from the await is shown as an error toast, and stored stays
    // false.
    try {
        QCoro::Task<bool> request = model->editCompany(std::move(edit));
        stored = co_await showProgressDialog(std::move(request));
    } catch (...) {
        BaseModel::showErrorToast(std::current_exception());
    }
    // If the page was destroyed while waiting, the coroutine returns without touching saving_.
    if (!self) {
        co_return;
    }
    saving_ = false;
    // Success shows a toast. The new values reach the labels only through the model's changed
    // signal.
    if (stored) {
        Feedback::showSuccess(QStringLiteral("更新成功"));
    }
}
