/*
 * Form for submitting an update to one external mediation case, either a repayment agreement or a
 * repayment. It is wrapped in a ViewModelHost that calls the model's initData when the model is
 * ready and again on retry. The form stacks a case summary, the type choice, input fields, an
 * instalment schedule preview and proof uploads. applyTitles rebuilds the input fields whenever
 * the type changes. The pickers write into paymentMode_, payeeInfo_ and repaymentInfo_, and submit
 * then validates them and sends them through the model with the uploads as annexes. A stored
 * result replaces the form with the review detail page. An unknown result starts a history check
 * and shows a notice; while the notice is up, the confirm button only checks the history again.
 */
#include "ui/pages/case/external_mediate_update_page.h"

#include "manager/feedback.h"
#include "model/entity/case/case_annex.h"
#include "ui/components/app_bottom_buttons.h"
#include "ui/components/choice_box.h"
#include "ui/components/file/multi_file_upload_view.h"
#include "ui/components/keyboard_util.h"
#include "ui/components/label_value_grid.h"
#include "ui/components/labelled_text_field.h"
#include "ui/components/my_scroll_view.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/dialog/right_window.h"
#include "ui/pages/case/case_review_detail_page.h"
#include "ui/pages/case/installment_method_picker.h"
#include "ui/pages/case/instalment_schedule_preview.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_model_host.h"
#include "util/input_type.h"
#include "util/money.h"
#include "util/string_utils.h"
#include "view_model/case/external_mediate_update_model.h"
#include "view_model/case/instalment_schedule.h"
#include "view_model/file/file_bulk_upload_controller.h"
#include "view_model/file/file_upload_progress_item_controller.h"
#include "view_model/organization/company_select_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// Cell width passed to the case summary's LabelValueGrid.
constexpr int caseCellWidth = 240;
// The longest account number accepted, applied by the account field's last formatter.
constexpr int accountMaxLength = 32;
// Passed to the amount field as its textLength.
constexpr int amountWholeDigits = 10;
// Passed to the date picker dialog as its range in years.
constexpr int datePickerYears = 10;
// The notice's text colour; the notice background uses the same colour at low alpha.
const QColor noticeColor(0xFA, 0x8C, 0x16);

QString yuan(double amount) { return StringUtils::formatYuan(amount) + QStringLiteral("元"); }

// The account field keeps only digits and spaces, goes through the shared back formatter, and is
// cut to accountMaxLength characters.
std::vector<std::shared_ptr<TextInputFormatter>> accountFormatters() {
    return {std::make_shared<CharacterFilterFormatter>([](QChar c) { return (c >= u'0' && c <= u'9') || c == u' '; }),
            StringUtils::getBackFormatter(), std::make_shared<LengthLimitFormatter>(accountMaxLength)};
}

// The amount as typed: "12." counts as "12".
std::optional<qint64> amountFen(QString text) {
    // Dropping one trailing dot lets a half-typed number such as "12." still parse. The result is
    // in fen: completedRepaymentInfo divides it by 100 to get yuan.
    if (text.endsWith(QLatin1Char('.'))) {
        text.chop(1);
    }
    return Money::parseYuan(text);
}

// True while any item is still uploading. An empty upload list gives false.
bool uploadRunning(const FileBulkUploadController *uploads) {
    for (const FileUploadProgressItemController *item : uploads->items()) {
        if (item->isUploading()) {
            return true;
        }
    }
    return false;
}

}  // namespace

// The same five fields are relabelled per type: repayment asks for method, payee, amount, date and
// proof, and an agreement asks for settlement method, payee, agreed amount, deadline and
// notarisation.
ExternalMediateUpdatePage::Titles ExternalMediateUpdatePage::titlesFor(bool repayment) {
    if (repayment) {
        return {QStringLiteral("还款方式"), QStringLiteral("收款方"), QStringLiteral("还款金额"),
                QStringLiteral("还款日期"), QStringLiteral("还款凭证")};
    }
    return {QStringLiteral("结清方式"), QStringLiteral("收款方"), QStringLiteral("协议结清额"),
            QStringLiteral("协议结清期限"), QStringLiteral("司法公证")};
}

ExternalMediateUpdatePage::ExternalMediateUpdatePage(ExternalMediationInfo info,
                                                     std::shared_ptr<CompanySelectModel> companies,
                                                     MediateService &service, QWidget *parent)
    : QWidget(parent), service_(service), info_(std::move(info)), uploads_(new FileBulkUploadController(this)) {
    setObjectName(QStringLiteral("externalMediateUpdate"));
    Theme::fillBackground(this, Theme::backdrop());
    // The model is bound to the case id, or an empty string when the case has none, and to the
    // company selected when the page is built.
    model_ =
        std::make_shared<ExternalMediateUpdateModel>(info_.caseId.value_or(QString()), companies->selectedCompany(), service);

    ViewModelHost::Settings settings;
    settings.onModelReady = [this] { model_->initData(); };
    settings.onRetry = settings.onModelReady;
    // buildForm runs as an argument here, before host_ is assigned, so nothing it calls may use
    // host_.
    host_ = new ViewModelHost(model_, buildForm(), settings, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(host_);
}

QWidget *ExternalMediateUpdatePage::buildForm() {
    AppBottomButtons::Settings buttons;
    buttons.cancelText = QStringLiteral("取消");
    buttons.confirmText = QStringLiteral("提交");
    buttons.onCancel = [this] { closeWindow(); };
    buttons.onConfirm = [this] { submit(); };
    // The buttons are created first because the scroll view takes them and showLostNotice later
    // renames the confirm button.
    buttons_ = new AppBottomButtons(buttons);

    auto *form = new MyScrollView(nullptr, QMargins(16, 16, 16, 16), buttons_);
    form->column()->setSpacing(12);
    form->addChild(buildLostNotice());
    form->addChild(caseCard());
    form->addChild(typeCard());
    form->addChild(inputCard());
    form->addChild(proofCard());
    // applyTitles must come after the type, input and proof cards exist, because it sets the
    // choice boxes, inserts fields into inputLayout_ and writes proofTitle_.
    applyTitles();
    return form;
}

QWidget *ExternalMediateUpdatePage::card(const QString &name) {
    auto *box = new QWidget();
    box->setObjectName(name);
    Theme::fillBackground(box, Qt::white, QStringLiteral("border-radius: 8px;"));
    return box;
}

QLabel *ExternalMediateUpdatePage::buildLostNotice() {
    lostNotice_ = new QLabel();
    lostNotice_->setObjectName(QStringLiteral("lostSubmissionNotice"));
    lostNotice_->setWordWrap(true);
    lostNotice_->setFont(Theme::font(13));
    QColor background = noticeColor;
    // An alpha of 26 out of 255 gives a light tint of the notice colour.
    background.setAlpha(26);
    Theme::fillBackground(
        lostNotice_, background,
        QStringLiteral("color: %1; border-radius: 8px; padding: 10px 12px;").arg(Theme::css(noticeColor)));
    // The notice stays hidden until showLostNotice is given non-empty text.
    lostNotice_->hide();
    return lostNotice_;
}

QWidget *ExternalMediateUpdatePage::caseCard() {
    QWidget *box = card(QStringLiteral("caseCard"));
    auto *grid = new LabelValueGrid(caseCellWidth, box);
    grid->addCell(QStringLiteral("案件编号："), info_.caseNo.value_or(QString()), true);
    grid->addCell(QStringLiteral("债务方："), info_.debtorName.value_or(QString()));
    grid->addCell(QStringLiteral("管辖地址："), info_.debtorDomicileArea.value_or(QString()));
    grid->addCell(QStringLiteral("调解金额："), yuan(info_.delegationAmount));
    grid->addCell(QStringLiteral("剩余调解金额："), yuan(info_.remainingMediationAmount));
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->addWidget(grid);
    return box;
}

QWidget *ExternalMediateUpdatePage::typeCard() {
    QWidget *box = card(QStringLiteral("typeCard"));
    auto *label = new QLabel(QStringLiteral("提交类型："), box);
    Theme::styleText(label, 14, Theme::black());
    agreementChoice_ = new ChoiceBox(QStringLiteral("达成还款协议"), box);
    repaymentChoice_ = new ChoiceBox(QStringLiteral("还款"), box);
    connect(agreementChoice_, &ChoiceBox::clicked, this, [this] { setSubmitType(false); });
    connect(repaymentChoice_, &ChoiceBox::clicked, this, [this] { setSubmitType(true); });
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(16, 10, 16, 10);
    layout->setSpacing(24);
    layout->addWidget(label);
    layout->addWidget(agreementChoice_);
    layout->addWidget(repaymentChoice_);
    layout->addStretch(1);
    return box;
}

QWidget *ExternalMediateUpdatePage::inputCard() {
    inputCard_ = card(QStringLiteral("inputCard"));
    inputLayout_ = new QVBoxLayout(inputCard_);
    inputLayout_->setContentsMargins(16, 4, 16, 8);
    inputLayout_->setSpacing(0);
    // The preview goes in first; applyTitles inserts the five fields above it at positions 0 to 4.
    schedule_ = new InstalmentSchedulePreview(inputCard_);
    inputLayout_->addWidget(schedule_);
    return inputCard_;
}

QWidget *ExternalMediateUpdatePage::proofCard() {
    QWidget *box = card(QStringLiteral("proofCard"));
    proofTitle_ = new QLabel(box);
    proofTitle_->setObjectName(QStringLiteral("proofTitle"));
    proofTitle_->setTextFormat(Qt::RichText);
    Theme::styleText(proofTitle_, 14, Theme::black());
    proofView_ = new MultiFileUploadView(QString(), uploads_, box);
    auto *layout = new QVBoxLayout(box);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(10);
    layout->addWidget(proofTitle_);
    layout->addWidget(proofView_);
    return box;
}

// Builds the input fields for the current kind of update; the payee, amount and date typed so
// far stay, the mode and the account start empty.
void ExternalMediateUpdatePage::applyTitles() {
    // The payee, amount and date text are saved before their fields are deleted, so a type switch
    // keeps them.
    const Titles titles = titlesFor(repayment_);
    const QString payeeText = payee_ ? payee_->text() : QString();
    const QString amountText = amount_ ? amount_->text() : QString();
    const QString dateText = date_ ? date_->text() : QString();
    // Deleting a widget also removes it from inputLayout_, and deleting a null pointer does
    // nothing.
    for (LabelledTextField *field : {mode_, account_, payee_, amount_, date_}) {
        delete field;
    }

    LabelledTextField::Settings mode;
    mode.title = titles.mode;
    mode.hint = QStringLiteral("请选择") + titles.mode;
    mode.onTap = [this] { chooseMode(); };
    mode_ = new LabelledTextField(LabelledTextField::Form::vertical, mode, inputCard_);

    LabelledTextField::Settings account;
    account.title = QStringLiteral("还款账户");
    account.showStar = false;
    account.inputFormatters = accountFormatters();
    account_ = new LabelledTextField(LabelledTextField::Form::vertical, account, inputCard_);
    QLineEdit *accountEdit = account_->field();
    // After every change, including a formatter's rewrite of the text, the cursor is put back at
    // the end.
    connect(accountEdit, &QLineEdit::textChanged, accountEdit, [accountEdit] { accountEdit->end(false); });
    // The account row is shown only for a repayment paid by bank. After a type switch paymentMode_
    // has been reset, so it starts hidden.
    account_->setVisible(repayment_ && paymentMode_ == PaymentModeEnum::bank);

    LabelledTextField::Settings payee;
    payee.title = titles.payee;
    payee.hint = QStringLiteral("请选择") + titles.payee;
    payee.onTap = [this] { choosePayee(); };
    payee_ = new LabelledTextField(LabelledTextField::Form::vertical, payee, inputCard_);
    payee_->setText(payeeText);

    LabelledTextField::Settings amount;
    amount.title = titles.amount;
    amount.inputType = InputType::decimal;
    amount.textLength = amountWholeDigits;
    amount_ = new LabelledTextField(LabelledTextField::Form::vertical, amount, inputCard_);
    amount_->setText(amountText);
    // Editing the amount recomputes the schedule, and pressing Return in it submits the form.
    connect(amount_->field(), &QLineEdit::textChanged, this, &ExternalMediateUpdatePage::refreshSchedule);
    connect(amount_->field(), &QLineEdit::returnPressed, this, &ExternalMediateUpdatePage::submit);

    LabelledTextField::Settings date;
    date.title = titles.date;
    date.hint = QStringLiteral("请选择") + titles.date;
    date.onTap = [this] { chooseDate(); };
    date.showCalendar = true;
    date_ = new LabelledTextField(LabelledTextField::Form::vertical, date, inputCard_);
    date_->setText(dateText);

    // Inserting at positions 0 to 4 keeps the order mode, account, payee, amount, date, all above
    // the schedule preview.
    int position = 0;
    for (LabelledTextField *field : {mode_, account_, payee_, amount_, date_}) {
        inputLayout_->insertWidget(position++, field);
    }
    mode_->field()->setAccessibleName(titles.mode);
    account_->field()->setAccessibleName(account.title);
    payee_->field()->setAccessibleName(titles.payee);
    amount_->field()->setAccessibleName(titles.amount);
    date_->field()->setAccessibleName(titles.date);

    agreementChoice_->setChecked(!repayment_);
    repaymentChoice_->setChecked(repayment_);
    // The red star appears only for a repayment, because checkForm demands proof only in that
    // case.
    const QString star = repayment_ ? QStringLiteral("<span style=\"color:#FF4D4F\">* </span>") : QString();
    proofTitle_->setText(star + titles.proof);
    refreshSchedule();
}

void ExternalMediateUpdatePage::setSubmitType(bool repayment) {
    // The keyboard is closed even when the chosen type is already selected; then nothing else
    // changes.
    KeyboardUtil::closeKeyboard(this);
    if (repayment == repayment_) {
        return;
    }
    // The payment mode is reset because the rebuilt mode field starts empty.
    paymentMode_.reset();
    repayment_ = repayment;
    applyTitles();
}

void ExternalMediateUpdatePage::chooseMode() {
    QPointer<ExternalMediateUpdatePage> self(this);
    if (repayment_) {
        // The QPointer lets a picker that closes after the page is destroyed do nothing.
        DialogHelper::showPaymentModelPicker(this, [self](PaymentModeEnum mode) {
            if (self) {
                self->setPaymentMode(mode);
            }
        });
        return;
    }
    // For an agreement the mode is an instalment count; a dismissed picker gives nullopt and
    // changes nothing.
    showInstallmentMethodPicker(this, [self](std::optional<int> count) {
        if (self && count) {
            self->setInstalmentCount(*count);
        }
    });
}

void ExternalMediateUpdatePage::setPaymentMode(PaymentModeEnum mode) {
    paymentMode_ = mode;
    mode_->setText(PaymentMode::label(mode));
    account_->setVisible(repayment_ && mode == PaymentModeEnum::bank);
}

void ExternalMediateUpdatePage::setInstalmentCount(int count) {
    // A count of 1 gives "一次性还款/1期" with instalment false; a count of 3 gives "分期还款/3期" with
    // instalment true.
    mode_->setText(count == 1 ? QStringLiteral("一次性还款/1期")
                              : QStringLiteral("分期还款/") + QString::number(count) + QStringLiteral("期"));
    repaymentInfo_.instalment = count != 1;
    repaymentInfo_.instalmentCount = count;
    refreshSchedule();
}

void ExternalMediateUpdatePage::choosePayee() {
    const QList<PayeeInfo> payees = model_->payees();
    // With no payees loaded, tapping the payee field does nothing.
    if (payees.isEmpty()) {
        return;
    }
    QStringList names;
    for (const PayeeInfo &payee : payees) {
        names.append(payee.companyName);
    }
    QPointer<ExternalMediateUpdatePage> self(this);
    DialogHelper::showActionList(this, names, [self](std::optional<int> index) {
        if (self && index) {
            self->setPayee(*index);
        }
    });
}

void ExternalMediateUpdatePage::setPayee(int index) {
    const QList<PayeeInfo> &payees = model_->payees();
    // An index outside the current payee list is ignored.
    if (index < 0 || index >= payees.size()) {
        return;
    }
    payeeInfo_ = payees[index];
    payee_->setText(payeeInfo_->companyName);
}

void ExternalMediateUpdatePage::chooseDate() {
    QPointer<ExternalMediateUpdatePage> self(this);
    DialogHelper::showDatePickerDialog(this, datePickerYears, [self](std::optional<QDate> date) {
        if (self && date) {
            self->setDate(*date);
        }
    });
}

void ExternalMediateUpdatePage::setDate(const QDate &date) {
    // The date is kept as ISO text and also as its day of month; a date on the 15th sets
    // instalmentDate to 15.
    const QString text = date.toString(QStringLiteral("yyyy-MM-dd"));
    date_->setText(text);
    repaymentInfo_.agreedRepaymentDate = text;
    repaymentInfo_.instalmentDate = date.day();
    refreshSchedule();
}

void ExternalMediateUpdatePage::refreshSchedule() {
    // This returns without doing anything until both the preview and the amount field exist.
    if (!schedule_ || !amount_) {
        return;
    }
    const std::optional<qint64> fen = amountFen(amount_->text());
    const QDate deadline = QDate::fromString(repaymentInfo_.agreedRepaymentDate.value_or(QString()), Qt::ISODate);
    // A schedule is shown only for an agreement split into more than one instalment, with a
    // positive amount and a valid deadline. For example, 3 instalments and an amount that parses
    // to 100000 fen compute a schedule from that amount, 3, the day of month, the deadline and
    // today.
    if (repayment_ || !repaymentInfo_.instalment || repaymentInfo_.instalmentCount <= 1 || !fen || *fen <= 0 ||
        !deadline.isValid()) {
        schedule_->setSchedule(std::nullopt);
        return;
    }
    schedule_->setSchedule(InstalmentSchedule::compute(*fen, repaymentInfo_.instalmentCount,
                                                       repaymentInfo_.instalmentDate, deadline,
                                                       QDate::currentDate()));
}

bool ExternalMediateUpdatePage::checkForm() {
    const Titles titles = titlesFor(repayment_);
    // A repayment also needs a picked payment mode, not only text in the mode field.
    if (mode_->text().isEmpty() || (repayment_ && !paymentMode_)) {
        Feedback::showError(QStringLiteral("请选择") + titles.mode);
        return false;
    }
    // The payee must be both picked from the list and shown in the field.
    if (!payeeInfo_ || payee_->text().isEmpty()) {
        Feedback::showError(QStringLiteral("请选择") + titles.payee);
        return false;
    }
    // A zero amount is never meant: it is refused like an empty one.
    const std::optional<qint64> fen = amountFen(amount_->text());
    if (!fen || *fen <= 0) {
        Feedback::showError(QStringLiteral("请输入") + titles.amount);
        return false;
    }
    if (date_->text().isEmpty()) {
        Feedback::showError(QStringLiteral("请选择") + titles.date);
        return false;
    }
    // A running upload gives an info message rather than an error, since waiting is enough.
    if (uploadRunning(uploads_)) {
        Feedback::showInfo(QStringLiteral("正在上传") + titles.proof + QStringLiteral("，请稍后再试"));
        return false;
    }
    // Proof is required only for a repayment.
    if (repayment_ && uploads_->uploadInfoList().isEmpty()) {
        Feedback::showInfo(QStringLiteral("请上传") + titles.proof);
        return false;
    }
    return true;
}

RepaymentInfo ExternalMediateUpdatePage::completedRepaymentInfo() const {
    RepaymentInfo info = repaymentInfo_;
    // The fen value becomes yuan; 12345 fen gives 123.45. checkForm has already made sure the
    // amount is positive.
    const double amount = double(amountFen(amount_->text()).value_or(0)) / 100.0;
    // The date and amount go into the repayment fields or the agreement fields, depending on the
    // type.
    if (repayment_) {
        info.repaymentDate = date_->text();
        info.repaymentAmount = amount;
        info.paymentBankCardNo = account_->text();
    } else {
        info.agreedRepaymentDate = date_->text();
        info.agreedRepaymentAmount = amount;
    }
    // A payment mode is sent only with a repayment.
    info.paymentMode = repayment_ ? paymentMode_ : std::nullopt;
    // payeeInfo_ is dereferenced without a check; checkForm has made sure it is set.
    info.repaymentChannel = payeeInfo_->repaymentChannel;
    info.repaymentCompanyId = payeeInfo_->companyId;
    info.repaymentCompanyName = payeeInfo_->companyName;
    return info;
}

void ExternalMediateUpdatePage::submit() {
    // Clicks are ignored while a send is running and after the review page has replaced the form.
    if (submitting_ || review_) {
        return;
    }
    // send is a coroutine started without being awaited, so submit returns at its first
    // suspension.
    send();
}

QCoro::Task<> ExternalMediateUpdatePage::send() {
    QPointer<ExternalMediateUpdatePage> self(this);
    // The buttons stay disabled through the whole send, and stay so after a stored result.
    setBlocked(true);
    // While an earlier submission's outcome is unknown, the confirm button only runs a requested
    // history check and never submits again.
    if (model_->hasLostSubmission()) {
        co_await checkLostSubmission(true);
        if (self) {
            setBlocked(false);
        }
        co_return;
    }
    if (!checkForm()) {
        setBlocked(false);
        co_return;
    }
    const ExternalMediationStatus type =
        repayment_ ? ExternalMediationStatus::repayment : ExternalMediationStatus::repaymentAgreement;
    const CaseAnnexSubtype subtype = repayment_ ? CaseAnnexSubtype::externalMediationRepayment
                                                : CaseAnnexSubtype::externalMediationNotarization;
    QList<CaseAnnex> annexes;
    for (const FileUploadInfo &upload : uploads_->uploadInfoList()) {
        annexes.append(CaseAnnex::ofUpload(upload, subtype));
    }
    // The shared_ptr copy keeps the model alive until the coroutine finishes.
    const std::shared_ptr<ExternalMediateUpdateModel> model = model_;
    ExternalMediateUpdateModel::SubmitResult result;
    try {
        QCoro::Task<ExternalMediateUpdateModel::SubmitResult> request =
            model->submit(annexes, info_.caseNo, type, completedRepaymentInfo());
        result = co_await showProgressDialog(std::move(request));
    } catch (...) {
        result.outcome = ExternalMediateUpdateModel::Outcome::refused;  // nothing may leave this task
    }
    // If the page was destroyed during the request, nothing more is touched.
    if (!self) {
        co_return;
    }
    switch (result.outcome) {
    // A stored result shows its review, which replaces the form while the buttons stay disabled.
    case ExternalMediateUpdateModel::Outcome::stored:
        Feedback::showSuccess(QStringLiteral("更新成功"));
        showReview(result.reviewId.value_or(QString()));
        co_return;
    case ExternalMediateUpdateModel::Outcome::refused:
        setBlocked(false);
        co_return;
    // An unknown outcome runs an automatic check, which can show the review or a notice but cannot
    // clear the lost-submission state.
    case ExternalMediateUpdateModel::Outcome::unknown:
        Feedback::showError(QStringLiteral("网络异常，提交结果未知，正在核对更新记录"));
        co_await checkLostSubmission(false);
        if (self) {
            setBlocked(false);
        }
        co_return;
    }
}

// After a lost answer: looks in the case's history for the entry the submission created. Found, it
// was stored and its review is shown. Not found, nothing is known yet (a slow server may still
// store it): the form asks the user to check again, and only when a check the user asked for
// still finds nothing may the form be sent again.
QCoro::Task<> ExternalMediateUpdatePage::checkLostSubmission(bool requested) {
    QPointer<ExternalMediateUpdatePage> self(this);
    const std::shared_ptr<ExternalMediateUpdateModel> model = model_;
    std::optional<QString> found;
    bool failed = false;
    try {
        QCoro::Task<std::optional<QString>> request = model->findLostSubmission();
        found = co_await showProgressDialog(std::move(request));
    } catch (...) {
        // A failed check is kept apart from "not found", so the notice can ask for a retry
        // instead.
        failed = true;
    }
    if (!self) {
        co_return;
    }
    // A found entry clears the notice and opens its review as if the send had succeeded.
    if (found) {
        showLostNotice(QString());
        Feedback::showSuccess(QStringLiteral("更新成功"));
        showReview(*found);
        co_return;
    }
    if (failed) {
        showLostNotice(QStringLiteral("无法核对上次提交的结果，请检查网络后点“核对提交结果”重试。"));
        co_return;
    }
    // An automatic check that finds nothing keeps the lost-submission state and asks the user to
    // check again later.
    if (!requested) {
        showLostNotice(
            QStringLiteral("上次提交的结果未知：更新记录中暂未找到这次提交，服务器可能仍在处理。"
                           "请稍后点“核对提交结果”再次核对。"));
        co_return;
    }
    // Only a check the user asked for that still finds nothing clears the lost state, so the next
    // "提交" sends the form again.
    model->forgetLostSubmission();
    showLostNotice(QString());
    Feedback::showInfo(QStringLiteral("再次核对仍未找到上次提交，可以重新提交"));
}

// The notice of a submission whose outcome is unknown; while it shows, "提交" only checks the history.
void ExternalMediateUpdatePage::showLostNotice(const QString &text) {
    lostNotice_->setText(text);
    // Empty text hides the notice and restores the button's "提交" label.
    lostNotice_->setVisible(!text.isEmpty());
    QPushButton *confirm = buttons_->confirmButton();
    confirm->setText(text.isEmpty() ? QStringLiteral("提交") : QStringLiteral("核对提交结果"));
    confirm->setAccessibleDescription(text);
}

void ExternalMediateUpdatePage::setBlocked(bool blocked) {
    // submitting_ follows the blocked state; submit ignores clicks while it is set.
    submitting_ = blocked;
    // buttons_ is checked for null before use.
    if (buttons_) {
        buttons_->setEnabled(!blocked);
    }
}

void ExternalMediateUpdatePage::showReview(const QString &reviewId) {
    // submitting_ is cleared, but review_ is now set, so submit still refuses clicks.
    submitting_ = false;
    review_ = new CaseReviewDetailPage(reviewId, service_, this);
    // The form's host is hidden, and the review page is added to this page's layout in its place.
    host_->hide();
    layout()->addWidget(review_);
}

void ExternalMediateUpdatePage::closeWindow() {
    // Finishes the enclosing RightWindow if there is one; otherwise nothing happens.
    if (RightWindow *window = RightWindow::of(this)) {
        window->finish();
    }
}
