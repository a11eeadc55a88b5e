/*
 * Gathers the fields for binding a bank card and submits them through BankCardModel. Typed fields
 * are read from their text, while the bank and the area come only from their chooser dialogs and
 * are kept in chosenBank_ and chosenProvince_. form() joins both into a BankCardAddForm. submit()
 * checks that form, sends it behind a progress dialog and closes the page with true on success.
 * While a request runs, busy_ blocks both choosers and any second submit.
 */
#include "ui/pages/bank_card/bank_card_add_page.h"

#include "manager/feedback.h"
#include "ui/components/area/address_selector_dialog_page.h"
#include "ui/components/keyboard_util.h"
#include "ui/components/labelled_text_field.h"
#include "ui/components/titled_page.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/pages/bank_card/bank_organ_choose_page.h"
#include "ui/style/theme.h"
#include "util/input_type.h"
#include "util/string_utils.h"
#include "view_model/bank_card/bank_card_model.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

BankCardAddPage::BankCardAddPage(BankCardService &service, AddressService &addresses, QWidget *parent)
    : QWidget(parent), service_(service), addresses_(addresses), model_(std::make_shared<BankCardModel>(service)) {
    setObjectName(QStringLiteral("bankCardAdd"));
    Theme::fillBackground(this, Qt::white);
    holder_ = field(QStringLiteral("开户名"), QStringLiteral("请输入"));
    number_ = field(QStringLiteral("银行卡号"), QStringLiteral("请输入"));
    // Bank and area get a tap callback that opens their chooser instead of taking typed text.
    bank_ = field(QStringLiteral("开户行"), QStringLiteral("请选择"), [this] { chooseBank(); });
    branch_ = field(QStringLiteral("开户行支行名称"), QStringLiteral("请输入"));
    area_ = field(QStringLiteral("开户行支行所在地"), QStringLiteral("请选择"), [this] { chooseArea(); });
    confirm_ = new QPushButton(QStringLiteral("确认"), this);
    confirm_->setObjectName(QStringLiteral("bankCardConfirm"));
    confirm_->setFixedHeight(44);
    confirm_->setFont(Theme::font(15));
    confirm_->setCursor(Qt::PointingHandCursor);
    confirm_->setStyleSheet(Theme::filledButtonStyle(22));
    connect(confirm_, &QPushButton::clicked, this, [this] { submit(); });
    // Enter submits only from the three typed fields; the two chosen fields have no typed text to
    // finish.
    for (LabelledTextField *typed : {holder_, number_, branch_}) {
        connect(typed->field(), &QLineEdit::returnPressed, this, [this] { submit(); });
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(20, 8, 20, 20);
    layout->setSpacing(4);
    for (LabelledTextField *row : {holder_, number_, bank_, branch_, area_}) {
        layout->addWidget(row);
    }
    layout->addSpacing(28);
    layout->addWidget(confirm_);
    layout->addStretch();
}

BankCardAddPage::~BankCardAddPage() { model_->dispose(); }

OverlayDialog *BankCardAddPage::show(QWidget *context, BankCardService &service, AddressService &addresses,
                                     std::function<void(bool)> closed) {
    // A missing or non-true result counts as no card bound, so closing the window without a result
    // calls closed(false).
    return DialogHelper::showRightWindow(
        new BankCardAddPage(service, addresses), context, QStringLiteral("添加银行卡"), 2.6,
        [closed = std::move(closed)](const QVariant &result) { closed(result.isValid() && result.toBool()); });
}

// The number is typed on a number keyboard and kept in groups of four; the other texts up to 30.
LabelledTextField *BankCardAddPage::field(const QString &title, const QString &hint, std::function<void()> onTap) {
    LabelledTextField::Settings settings;
    settings.title = title;
    settings.hint = hint;
    settings.onTap = std::move(onTap);
    // The number field is recognized by its title text, so changing that title drops its number
    // keyboard and formatters.
    if (title == QStringLiteral("银行卡号")) {
        settings.inputType = InputType::number;
        settings.inputFormatters = {StringUtils::getBackFormatter(),
                                    std::make_shared<LengthLimitFormatter>(numberLength)};
    } else {
        settings.textLength = textLength;
    }
    auto *field = new LabelledTextField(LabelledTextField::Form::vertical, settings, this);
    field->field()->setAccessibleName(title);
    return field;
}

BankCardAddForm BankCardAddPage::form() const {
    // Bank and area come from the chosen values, not from their labels, so they stay empty until
    // something is chosen.
    return BankCardAddForm{holder_->text(), number_->text(), chosenBank_, branch_->text(), chosenProvince_};
}

void BankCardAddPage::chooseBank() {
    if (busy_) {
        return;
    }
    QPointer<BankCardAddPage> self(this);
    BankOrganChoosePage::show(this, service_, [self](std::optional<BankOrgan> bank) {
        // Cancelling the chooser delivers no bank and keeps the earlier choice. The QPointer drops
        // the answer if the page has closed meanwhile.
        if (self && bank) {
            self->chosenBank_ = bank;
            self->bank_->setText(bank->bankName);
        }
    });
}

void BankCardAddPage::chooseArea() {
    if (busy_) {
        return;
    }
    KeyboardUtil::closeKeyboard(this);
    AddressSelectOptions options;
    options.isSingle = true;
    options.isWithParent = true;
    QPointer<BankCardAddPage> self(this);
    showAddressSelectDialog(this, AddressModel::treesOf(addresses_, true), options,
                            [self](std::optional<QList<AddressInfo>> areas) {
                                // A cancelled or empty selection keeps the earlier area. With
                                // single selection only the first entry is used.
                                if (!self || !areas || areas->isEmpty()) {
                                    return;
                                }
                                self->chosenProvince_ = areas->first();
                                // The label shows the text that form() derives from the chosen
                                // area, so it matches what will be sent.
                                self->area_->setText(self->form().areaText());
                            });
}

QCoro::Task<> BankCardAddPage::submit() {
    if (busy_) {
        co_return;
    }
    const BankCardAddForm typed = form();
    // Only the first problem is shown, and nothing is sent while any problem remains.
    if (const std::optional<QString> problem = typed.firstProblem()) {
        Feedback::showInfo(*problem);
        co_return;
    }
    // Set before the await, so Enter, the button and both choosers are ignored until the request
    // ends.
    busy_ = true;
    QPointer<BankCardAddPage> self(this);
    QCoro::Task<bool> request = model_->add(typed.param());
    bool added = false;
    try {
        added = co_await showProgressDialog(std::move(request));
    } catch (...) {
        added = false;  // the model has told the failure
    }
    // The page may be closed while the progress dialog runs; after that nothing here may touch it.
    if (!self) {
        co_return;
    }
    busy_ = false;
    if (added) {
        // The true result reaches show()'s callback as closed(true). On failure the page stays
        // open with everything typed.
        TitledPage::close(this, true);
    }
}
