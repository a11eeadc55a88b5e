/*
 * Edits one contact in a form card of name, phone and relation fields plus sex and reachability
 * choices, with bottom buttons below. show() puts the page in a right-hand window and tells the
 * caller, through a bool, whether it closed after a change. save() and remove() run model requests
 * behind a progress dialog, busy_ blocks overlapping actions, and success ends the window with
 * closeWindow(true). The debtor's own entry (isSelf) locks name, relation and sex and saves only
 * the phone and reachability through modifySelf(). A new contact starts with "未验证" and a single
 * "添加" button; an existing other contact gets "删除" and "保存".
 */
#include "ui/pages/case/mediation_contact_modify_page.h"

#include "manager/feedback.h"
#include "net/service/mediation_contact_service.h"
#include "ui/components/app_bottom_buttons.h"
#include "ui/components/h_divider.h"
#include "ui/components/input_formatter_binding.h"
#include "ui/components/keyboard_util.h"
#include "ui/components/labelled_text_field.h"
#include "ui/dialog/center_alert.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/dialog/right_window.h"
#include "ui/pages/case/mediation_contact_choice.h"
#include "ui/style/theme.h"
#include "util/input_type.h"
#include "view_model/case/mediation_contact_model.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Field length limits: names up to 10 characters, phones up to 11.
constexpr int nameLength = 10;
constexpr int phoneLength = 11;
const QString selfRelation = QStringLiteral("本人");
const QString customRelation = QStringLiteral("自定义");
const QString unverified = QStringLiteral("未验证");

// Labels follow the order of contactConnectChoices(), so the options show in that order.
QStringList connectLabels() {
    QStringList labels;
    for (const auto &choice : contactConnectChoices()) {
        labels.append(choice.second);
    }
    return labels;
}

// A code with no matching choice shows as "未验证".
QString connectLabelOf(const QString &code) {
    for (const auto &choice : contactConnectChoices()) {
        if (choice.first == code) {
            return choice.second;
        }
    }
    return unverified;
}

LabelledTextField *formField(const QString &title, QWidget *parent, LabelledTextField::Settings settings) {
    settings.title = title;
    auto *field = new LabelledTextField(LabelledTextField::Form::horizontal, std::move(settings), parent);
    // The screen-reader name of the input is its title.
    field->field()->setAccessibleName(title);
    return field;
}

// The edit has no parent; CenterAlert receives it as its content view. Input is cut at
// customRelationLength.
QLineEdit *customRelationEdit() {
    auto *edit = new QLineEdit();
    edit->setObjectName(QStringLiteral("customRelation"));
    edit->setAccessibleName(QStringLiteral("与联系人关系"));
    edit->setPlaceholderText(QStringLiteral("请输入自定义关系名称"));
    edit->setFont(Theme::font(13));
    edit->setStyleSheet(QStringLiteral("QLineEdit { border: none; border-bottom: 1px solid %1; padding: 6px 0; }")
                            .arg(Theme::css(Theme::divider())));
    Theme::setHintColor(edit, Theme::hintText());
    InputFormatterBinding::attach(
        edit, {std::make_shared<LengthLimitFormatter>(MediationContactModifyPage::customRelationLength)});
    return edit;
}

// Space, Return and Enter count as activation, and only on a key press.
bool isActivationKey(const QEvent *event) {
    if (event->type() != QEvent::KeyPress) {
        return false;
    }
    const int key = static_cast<const QKeyEvent *>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter;
}

}  // namespace

MediationContactModifyPage::MediationContactModifyPage(MediationContactInfo contact, MediationContactService &service,
                                                       QWidget *parent)
    : QWidget(parent), contact_(std::move(contact)), model_(std::make_shared<MediationContactModel>(service)) {
    setObjectName(QStringLiteral("mediationContactModify"));
    Theme::fillBackground(this, Theme::backdrop());
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *body = new QVBoxLayout();
    body->setContentsMargins(16, 16, 16, 16);
    body->addWidget(buildCard());
    layout->addLayout(body);
    layout->addStretch(1);
    layout->addWidget(buildButtons());
    fillFields();
}

// The model is disposed here; save() and remove() hold their own shared_ptr copies while they
// await.
MediationContactModifyPage::~MediationContactModifyPage() { model_->dispose(); }

OverlayDialog *MediationContactModifyPage::show(QWidget *context, MediationContactInfo contact,
                                                MediationContactService &service, std::function<void(bool)> closed) {
    // The title is taken before the contact is moved into the page.
    const QString title = windowTitle(contact);
    auto *page = new MediationContactModifyPage(std::move(contact), service);
    return DialogHelper::showRightWindow(page, context, title, 2.6,
                                         [closed = std::move(closed)](const QVariant &result) {
                                             if (closed) {
                                                 // Any result that is not a valid true value reports
                                                 // false to the caller.
                                                 closed(result.isValid() && result.toBool());
                                             }
                                         });
}

QString MediationContactModifyPage::windowTitle(const MediationContactInfo &contact) {
    return isNew(contact) ? QStringLiteral("添加联系人") : QStringLiteral("修改联系人");
}

bool MediationContactModifyPage::isNew(const MediationContactInfo &contact) {
    // Example: an empty or missing id on a non-self contact is new; the debtor's own entry never
    // counts as new, even without an id.
    return (!contact.id || contact.id->isEmpty()) && !contact.isSelf;
}

const QStringList &MediationContactModifyPage::relations() {
    // Built once; choosing the last entry asks for a typed relation instead of taking the text.
    static const QStringList offered{QStringLiteral("父母亲"), QStringLiteral("配偶"), QStringLiteral("兄弟姐妹"),
                                     QStringLiteral("非亲属"), customRelation};
    return offered;
}

QWidget *MediationContactModifyPage::buildCard() {
    auto *card = new QWidget();
    card->setObjectName(QStringLiteral("contactCard"));
    Theme::fillBackground(card, Qt::white, QStringLiteral("border-radius: 8px;"));
    const bool self = contact_.isSelf;

    LabelledTextField::Settings name;
    name.textLength = nameLength;
    // The debtor's own name and relation are shown but disabled.
    name.enabled = !self;
    name_ = formField(QStringLiteral("联系人姓名"), card, name);

    LabelledTextField::Settings phone;
    phone.inputType = InputType::phone;
    phone.textLength = phoneLength;
    phone_ = formField(QStringLiteral("联系人电话"), card, phone);

    LabelledTextField::Settings relation;
    relation.hint = QStringLiteral("请选择与债务人关系");
    relation.textLength = customRelationLength;
    relation.enabled = !self;
    // A click opens the chooser; the event filter installed next does the same from the keyboard.
    relation.onTap = [this] { chooseRelation(); };
    relation_ = formField(QStringLiteral("与债务人关系"), card, relation);
    relation_->field()->installEventFilter(this);

    if (self) {
        // Locked fields are greyed so they read as fixed.
        for (LabelledTextField *locked : {name_, relation_}) {
            locked->field()->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::mutedText())));
        }
    }

    sex_ = new MediationContactChoice(QStringLiteral("性别"), {QStringLiteral("男"), QStringLiteral("女")}, card);
    // Only sex is locked among the choices; reachability and phone stay editable for the debtor.
    sex_->setLocked(self);
    connect_ = new MediationContactChoice(QStringLiteral("是否可联"), connectLabels(), card);

    for (LabelledTextField *field : {name_, phone_}) {
        // Return in the name or phone field saves, as the save button does.
        connect(field->field(), &QLineEdit::returnPressed, this, [this] { save(); });
    }

    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 4, 16, 4);
    layout->setSpacing(0);
    const QList<QWidget *> rows{name_, phone_, relation_, sex_, connect_};
    for (QWidget *row : rows) {
        // A divider goes between rows, never above the first.
        if (row != rows.first()) {
            layout->addWidget(new HDivider(card));
        }
        layout->addWidget(row);
    }
    return card;
}

QWidget *MediationContactModifyPage::buildButtons() {
    // New contacts and the debtor's own entry get a single button, so neither can be deleted here;
    // delete_ stays null for them.
    if (isNew(contact_) || contact_.isSelf) {
        auto *bar = new AppBottomButton(
            isNew(contact_) ? QStringLiteral("添加") : QStringLiteral("保存"), [this] { save(); }, this);
        save_ = bar->button();
        return bar;
    }
    AppBottomButtons::Settings settings;
    settings.cancelText = QStringLiteral("删除");
    settings.confirmText = QStringLiteral("保存");
    settings.onCancel = [this] { remove(); };
    settings.onConfirm = [this] { save(); };
    auto *bar = new AppBottomButtons(settings, this);
    save_ = bar->confirmButton();
    delete_ = bar->cancelButton();
    return bar;
}

void MediationContactModifyPage::fillFields() {
    if (isNew(contact_)) {
        // A new form only presets reachability; the other fields and sex start empty.
        connect_->choose(unverified);
        return;
    }
    name_->setText(contact_.name.value_or(QString()));
    phone_->setText(contact_.phone.value_or(QString()));
    const QString relation = contact_.relationship.value_or(QString());
    // The debtor's entry with no stored relationship shows "本人".
    relation_->setText(contact_.isSelf && relation.isEmpty() ? selfRelation : relation);
    // A stored sex that matches neither option leaves sex unchosen, and missingEntry() then asks
    // for it.
    sex_->choose(contact_.sex.value_or(QString()));
    connect_->choose(connectLabelOf(contact_.isConnect));
}

// The relation field opens its chooser from the keyboard as well as on a click.
bool MediationContactModifyPage::eventFilter(QObject *watched, QEvent *event) {
    // The key is consumed so the field does not act on it as well.
    if (watched == relation_->field() && isActivationKey(event)) {
        chooseRelation();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void MediationContactModifyPage::chooseRelation() {
    // Does nothing for the debtor's own entry or while a request runs.
    if (contact_.isSelf || busy_) {
        return;
    }
    KeyboardUtil::closeKeyboard(this);
    QPointer<MediationContactModifyPage> self(this);
    DialogHelper::showActionList(this, relations(), [self](std::optional<int> index) {
        // The page may close while the list is open, and a cancelled or out-of-range answer
        // changes nothing.
        if (!self || !index || *index < 0 || *index >= relations().size()) {
            return;
        }
        if (relations().at(*index) == customRelation) {
            self->askCustomRelation();
            return;
        }
        self->relation_->setText(relations().at(*index));
    });
}

void MediationContactModifyPage::askCustomRelation() {
    QLineEdit *edit = customRelationEdit();
    QPointer<MediationContactModifyPage> self(this);
    QPointer<QLineEdit> typed(edit);
    CenterAlert::Options options;
    options.title = QStringLiteral("与联系人关系");
    options.cancel = QStringLiteral("取消");
    options.confirmText = QStringLiteral("确定");
    options.contentView = edit;
    options.confirmCallback = [self, typed] {
        if (self && typed) {
            self->takeCustomRelation(typed->text());
        }
    };
    CenterAlert *alert = CenterAlert::show(this, options);
    // When the alert's confirm button is found, Return in the edit clicks it.
    if (auto *confirm = alert->findChild<QPushButton *>(QStringLiteral("alertConfirm"))) {
        connect(edit, &QLineEdit::returnPressed, confirm, &QPushButton::click);
    }
    edit->setFocus();
}

void MediationContactModifyPage::takeCustomRelation(const QString &typed) {
    // Surrounding spaces are dropped; "本人" is refused with an error, and an empty entry leaves the
    // field unchanged.
    const QString relation = typed.trimmed();
    if (relation == selfRelation) {
        Feedback::showError(QStringLiteral("自定义关系不能为本人"));
        return;
    }
    if (!relation.isEmpty()) {
        relation_->setText(relation);
    }
}

// Reports the first empty entry in form order: name, phone, relation, sex. Reachability is not
// checked, because connectCode() falls back to "0".
std::optional<QString> MediationContactModifyPage::missingEntry() const {
    if (name_->text().isEmpty()) {
        return QStringLiteral("请输入联系人姓名");
    }
    if (phone_->text().isEmpty()) {
        return QStringLiteral("请输入联系人电话");
    }
    if (relation_->text().isEmpty()) {
        return QStringLiteral("请选择与债务人关系");
    }
    if (sex_->chosen().isEmpty()) {
        return QStringLiteral("请选择性别");
    }
    return std::nullopt;
}

QString MediationContactModifyPage::connectCode() const {
    for (const auto &choice : contactConnectChoices()) {
        if (choice.second == connect_->chosen()) {
            return choice.first;
        }
    }
    return QStringLiteral("0");
}

MediationContactInfo MediationContactModifyPage::edited() const {
    // Starts from the loaded contact so id, ID card and company fields are sent back unchanged.
    MediationContactInfo contact = contact_;
    contact.name = name_->text();
    contact.phone = phone_->text();
    contact.relationship = relation_->text();
    contact.sex = sex_->chosen();
    contact.isConnect = connectCode();
    return contact;
}

QCoro::Task<> MediationContactModifyPage::save() {
    if (busy_) {
        co_return;
    }
    // Validation fails before busy_ is set, so the user can correct the entry and save again.
    if (const std::optional<QString> missing = missingEntry()) {
        Feedback::showError(*missing);
        co_return;
    }
    busy_ = true;
    QPointer<MediationContactModifyPage> self(this);
    const std::shared_ptr<MediationContactModel> model = model_;
    // Taken before the await, so the success message matches the contact as it was opened.
    const bool added = isNew(contact_);
    bool saved = false;
    try {
        // The request is made before the await: GCC 12 destroys temporaries inside a co_await twice.
        QCoro::Task<bool> request =
            contact_.isSelf ? model->modifySelf(contact_.idCard.value_or(QString()), connectCode(), phone_->text())
                            : model->modify(edited());
        saved = co_await showProgressDialog(std::move(request));
    } catch (...) {
        saved = false;  // the model shows its own failures; nothing may leave this task
    }
    // After the await the page may be gone; then nothing more is touched.
    if (!self) {
        co_return;
    }
    // busy_ is cleared on failure as well, so the user can try again.
    busy_ = false;
    if (!saved) {
        co_return;
    }
    Feedback::showSuccess(added ? QStringLiteral("新增成功") : QStringLiteral("修改成功"));
    closeWindow(true);
}

QCoro::Task<> MediationContactModifyPage::remove() {
    // A contact without an id cannot be deleted, so nothing happens.
    if (busy_ || !contact_.id) {
        co_return;
    }
    busy_ = true;
    QPointer<MediationContactModifyPage> self(this);
    const std::shared_ptr<MediationContactModel> model = model_;
    bool deleted = false;
    try {
        QCoro::Task<bool> request = model->deleteContact(*contact_.id);
        deleted = co_await showProgressDialog(std::move(request));
    } catch (...) {
        deleted = false;
    }
    if (!self) {
        co_return;
    }
    busy_ = false;
    if (deleted) {
        closeWindow(true);
    }
}

void MediationContactModifyPage::closeWindow(bool changed) {
    // Finishes only when the page sits in a RightWindow; otherwise nothing closes.
    if (RightWindow *window = RightWindow::of(this)) {
        window->finish(QVariant(changed));
    }
}
