/*
 * Builds the detail page of one case: a column of section buttons switches a stacked widget
 * between case information, contacts, update history and subsidy rule, with an action bar below. A
 * ViewModelHost wraps the content, asks the ExternalMediationInfoModel to load when it is ready or
 * on retry, and every change of the model is rendered again through showDetail. The actions open
 * side windows or a centred dialog, or run coroutines that await the model behind a progress
 * dialog and then pop the page or reload the model. The coroutines keep their own copy of the
 * model pointer, and QPointer tells them whether the page or the dialog was destroyed while they
 * waited.
 */
#include "ui/pages/case/external_mediation_detail_page.h"

#include "manager/feedback.h"
#include "ui/components/counted_text_edit.h"
#include "ui/components/my_app_bar.h"
#include "ui/dialog/card_dialog.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/case/case_info_section.h"
#include "ui/pages/case/external_mediate_update_history_page.h"
#include "ui/pages/case/external_mediate_update_page.h"
#include "ui/pages/case/mediation_contact_list_page.h"
#include "ui/pages/case/subsidy_rule_section.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_model_host.h"
#include "view_model/case/external_mediation_info_model.h"
#include "view_model/organization/company_select_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Titles in the order of the Section enum: the button at index i shows section i + 1, and the
// stacked widget holds the sections in the same order.
const QStringList &sectionTitles() {
    static const QStringList titles{QStringLiteral("案件信息"), QStringLiteral("联系信息"), QStringLiteral("更新记录"),
                                    QStringLiteral("补贴规则")};
    return titles;
}

// Unchecked buttons sit on the backdrop colour; only the checked one, the current section, is
// filled with the brand colour and white text.
QString sectionButtonStyle() {
    return QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 6px;"
                          " padding: 10px 12px; }"
                          "QPushButton:checked { background: %3; color: white; }")
        .arg(Theme::css(Theme::backdrop()), Theme::css(Theme::pictureCodeText()), Theme::css(Theme::brand()));
}

// Character limit given to the record editor's counted text edit.
constexpr int recordMaxLength = 100;

}  // namespace

// The initializer of model_ reads companies_, which works only because companies_ is declared
// before model_ in the class; reordering those members would dereference an empty pointer.
ExternalMediationDetailPage::ExternalMediationDetailPage(ExternalMediationInfo listCase,
                                                         std::shared_ptr<CompanySelectModel> companies,
                                                         CaseServices services, QWidget *parent)
    : QWidget(parent), companies_(std::move(companies)), services_(services),
      model_(std::make_shared<ExternalMediationInfoModel>(companies_->selectedCompany(), std::move(listCase),
                                                          services.mediate)) {
    setObjectName(QStringLiteral("externalMediationDetail"));
    Theme::fillBackground(this, Theme::backdrop());

    ViewModelHost::Settings settings;
    // Retrying runs the same first load as when the model becomes ready.
    settings.onModelReady = [this] { model_->loadData(true); };
    settings.onRetry = settings.onModelReady;
    // buildContent runs here, before the change signal is connected, so sections_, the sections
    // and actionBar_ all exist by the time showDetail first runs.
    auto *host = new ViewModelHost(model_, buildContent(), settings, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new MyAppBar(QStringLiteral("案件详情"), [this] { closePage(); }, this));
    layout->addWidget(host, 1);
    // showDetail runs on every change, including ones that leave no detail, and handles that case
    // itself.
    connect(model_.get(), &BaseModel::changed, this, &ExternalMediationDetailPage::showDetail);
}

// The router's check: only arguments that can convert to an ExternalMediationInfo are accepted.
bool ExternalMediationDetailPage::acceptsArgument(const QVariant &argument) {
    return argument.canConvert<ExternalMediationInfo>();
}

QWidget *ExternalMediationDetailPage::fromArgument(const QVariant &argument,
                                                   std::shared_ptr<CompanySelectModel> companies,
                                                   CaseServices services) {
    // Meant to follow acceptsArgument; for an argument that cannot convert, QVariant::value gives
    // a default-constructed ExternalMediationInfo.
    return new ExternalMediationDetailPage(argument.value<ExternalMediationInfo>(), std::move(companies), services);
}

// The sections are added in Section order, so the stacked index is always section - 1.
// contactHolder_ stays empty until showContacts puts a contact list in it.
QWidget *ExternalMediationDetailPage::buildContent() {
    auto *content = new QWidget();
    sections_ = new QStackedWidget(content);
    caseInfo_ = new CaseInfoSection(sections_);
    contactHolder_ = new QWidget(sections_);
    auto *contactLayout = new QVBoxLayout(contactHolder_);
    contactLayout->setContentsMargins(0, 0, 0, 0);
    history_ = new ExternalMediateUpdateHistoryPage(model_, sections_);
    subsidyRule_ = new SubsidyRuleSection(sections_);
    sections_->addWidget(caseInfo_);
    sections_->addWidget(contactHolder_);
    sections_->addWidget(history_);
    sections_->addWidget(subsidyRule_);

    auto *row = new QHBoxLayout();
    row->setContentsMargins(12, 12, 12, 12);
    row->setSpacing(12);
    row->addWidget(buildSectionButtons(), 0, Qt::AlignTop);
    row->addWidget(sections_, 1);

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addLayout(row, 1);
    layout->addWidget(buildActionBar());
    // Opens on case information; this needs sectionButtons_ to be filled already, which
    // buildSectionButtons did when the row was built.
    showSection(caseInfo);
    return content;
}

QWidget *ExternalMediationDetailPage::buildSectionButtons() {
    auto *column = new QWidget();
    column->setObjectName(QStringLiteral("sectionButtons"));
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (int index = 0; index < sectionTitles().size(); ++index) {
        auto *button = new QPushButton(sectionTitles()[index], column);
        button->setCheckable(true);
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(Theme::font(14));
        button->setStyleSheet(sectionButtonStyle());
        button->setMinimumWidth(104);
        // The third button (index 2), for example, opens section 3, history.
        const int section = index + 1;
        connect(button, &QPushButton::clicked, this, [this, section] { showSection(section); });
        sectionButtons_.append(button);
        layout->addWidget(button);
    }
    return column;
}

QWidget *ExternalMediationDetailPage::buildActionBar() {
    actionBar_ = new QWidget();
    actionBar_->setObjectName(QStringLiteral("detailActions"));
    Theme::fillBackground(actionBar_, Qt::white);
    auto *layout = new QHBoxLayout(actionBar_);
    layout->setContentsMargins(14, 8, 14, 8);
    layout->setSpacing(12);
    // The order of this list is the left-to-right order of the buttons.
    const QList<QPair<QString, std::function<void()>>> actions{
        {QStringLiteral("退单"), [this] { giveBack(); }},
        {QStringLiteral("提交更新"), [this] { openUpdate(); }},
        {QStringLiteral("编辑调解记录"), [this] { editRecord(); }},
        {QStringLiteral("联系人管理"), [this] { openContacts(); }},
    };
    for (const auto &[text, action] : actions) {
        auto *button = new QPushButton(text, actionBar_);
        button->setObjectName(QStringLiteral("detailAction"));
        button->setCursor(Qt::PointingHandCursor);
        button->setFont(Theme::font(14));
        button->setMinimumHeight(40);
        // The give-back button is picked out by its text, so changing that text in the list
        // without changing it here would give it the filled style.
        button->setStyleSheet(text == QStringLiteral("退单")
                                  ? Theme::outlinedButtonStyle(Theme::brand(), Theme::brand(), 20)
                                  : Theme::filledButtonStyle(20));
        connect(button, &QPushButton::clicked, this, action);
        layout->addWidget(button, 1);
    }
    // Stays hidden until showDetail has a detail whose case is not completed.
    actionBar_->hide();
    return actionBar_;
}

// Looks the button up by its visible text: the first match wins, and nullptr comes back when no
// button has that text.
QPushButton *ExternalMediationDetailPage::actionButton(const QString &text) const {
    for (QPushButton *button : actionBar_->findChildren<QPushButton *>()) {
        if (button->text() == text) {
            return button;
        }
    }
    return nullptr;
}

void ExternalMediationDetailPage::showSection(int section) {
    // Values out of range go to the nearest section: 0 becomes caseInfo (1) and 7 becomes
    // subsidyRule (4).
    section_ = std::clamp(section, int(caseInfo), int(subsidyRule));
    sections_->setCurrentIndex(section_ - 1);
    for (int index = 0; index < sectionButtons_.size(); ++index) {
        // Clicking an already checked button would uncheck it; resetting every button here leaves
        // exactly the current one checked.
        sectionButtons_[index]->setChecked(index + 1 == section_);
    }
}

void ExternalMediationDetailPage::showDetail() {
    const std::optional<ExternalMediationInfo> &detail = model_->detail();
    // Both sections receive the optional as it is, so they also see when there is no detail.
    caseInfo_->setDetail(detail);
    subsidyRule_->setRule(detail ? detail->mediateRuleEntity : std::nullopt);
    // The contact list is only created once a detail exists; a missing debtor ID card counts as an
    // empty string.
    if (detail) {
        showContacts(detail->debtorIdCard.value_or(QString()));
    }
    // Shown only when there is a detail and its case is not completed.
    actionBar_->setVisible(detail && detail->mediationStatus != ExternalMediationStatus::completed);
}

void ExternalMediationDetailPage::showContacts(const QString &debtorIdCard) {
    // Skipping the rebuild for the same ID card keeps the list as it is across repeated model
    // changes; clearing contactsIdCard_ forces a rebuild.
    if (contacts_ && contactsIdCard_ == debtorIdCard) {
        return;
    }
    // Frees the previous list, which also takes it out of the holder's layout; on the first call
    // contacts_ is null and the delete does nothing.
    delete contacts_;
    contactsIdCard_ = debtorIdCard;
    contacts_ = new MediationContactListPage(debtorIdCard, true, model_->company(), services_.contacts,
                                             contactHolder_);
    contactHolder_->layout()->addWidget(contacts_);
}

QCoro::Task<> ExternalMediationDetailPage::giveBack() {
    // The page may be destroyed while the request is awaited, and the local model copy keeps the
    // model alive until the coroutine ends.
    QPointer<ExternalMediationDetailPage> self(this);
    const std::shared_ptr<ExternalMediationInfoModel> model = model_;
    bool givenBack = false;
    try {
        QCoro::Task<bool> request = model->giveUpCase();
        // The progress dialog stays up while the request runs and yields its boolean result.
        givenBack = co_await showProgressDialog(std::move(request));
    } catch (...) {
        // An exception counts the same as a refusal.
        givenBack = false;  // the model shows its own failures
    }
    // Nothing is done when the page is gone or the case was not given back.
    if (!self || !givenBack) {
        co_return;
    }
    // The page is popped first, then the success toast is shown.
    closePage();
    Feedback::showSuccess(QStringLiteral("退单成功"));
}

OverlayDialog *ExternalMediationDetailPage::openUpdate() {
    const std::optional<ExternalMediationInfo> &detail = model_->detail();
    // No side window opens before the detail has loaded; the caller gets nullptr.
    if (!detail) {
        return nullptr;
    }
    QPointer<ExternalMediationDetailPage> self(this);
    // The update page gets its own copy of the detail. The model reloads only when the window ends
    // with a valid true result; any other result, or a page already destroyed, leaves the model
    // untouched.
    return DialogHelper::showRightWindow(new ExternalMediateUpdatePage(*detail, companies_, services_.mediate), this,
                                         QStringLiteral("案件更新"), 2.2, [self](const QVariant &result) {
                                             if (self && result.isValid() && result.toBool()) {
                                                 self->model_->loadData(false);
                                             }
                                         });
}

OverlayDialog *ExternalMediationDetailPage::openContacts() {
    const std::optional<ExternalMediationInfo> &detail = model_->detail();
    // Without a detail, the list opens for an empty ID card.
    const QString idCard = detail ? detail->debtorIdCard.value_or(QString()) : QString();
    QPointer<ExternalMediationDetailPage> self(this);
    return DialogHelper::showRightWindow(new MediationContactListPage(idCard, false, model_->company(), services_.contacts), this,
                                         QStringLiteral("联系人管理"), 2.2, [self](const QVariant &) {
                                             // The view-only list beside shows what was changed.
                                             if (self && self->contacts_) {
                                                 // Clearing the remembered ID card defeats the
                                                 // same-card check in showContacts, so the inline
                                                 // list is rebuilt.
                                                 self->contactsIdCard_.clear();
                                                 self->showContacts(self->model_->detail()
                                                                        ? self->model_->detail()->debtorIdCard.value_or(
                                                                              QString())
                                                                        : QString());
                                             }
                                         });
}

// The confirm action refuses empty text and leaves the dialog open; otherwise it hands the text to
// saveRecord with a QPointer to the dialog, so saveRecord can tell whether the dialog was closed
// while it waited.
CardDialog *ExternalMediationDetailPage::editRecord() {
    const std::optional<ExternalMediationInfo> &detail = model_->detail();
    auto *body = new QWidget();
    auto *title = new QLabel(QStringLiteral("调解记录"), body);
    title->setObjectName(QStringLiteral("dialogTitle"));
    title->setAlignment(Qt::AlignCenter);
    Theme::styleText(title, 16, Theme::black(), true);
    // The editor takes at most recordMaxLength characters.
    auto *editor = new CountedTextEdit(recordMaxLength, 15, body);
    editor->setHint(QStringLiteral("请输入调解记录"));
    if (detail && detail->mediateRecord) {
        editor->setText(detail->mediateRecord->content.value_or(QString()));
    }
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(20, 12, 20, 0);
    layout->setSpacing(10);
    layout->addWidget(title);
    layout->addWidget(editor, 1);

    QPointer<ExternalMediationDetailPage> self(this);
    CardDialog *dialog = DialogHelper::showCenterDialog(
        body, this,
        [self, editor](CardDialog *card) {
            const QString text = editor->text();
            if (text.isEmpty()) {
                Feedback::showInfo(QStringLiteral("请输入调解记录"));
                return;
            }
            // The page may have been destroyed while the dialog was open; the text is then
            // dropped.
            if (self) {
                self->saveRecord(QPointer<CardDialog>(card), text);
            }
        },
        360, 280);
    // Focus is set after the dialog is shown, so typing goes straight into the editor.
    editor->edit()->setFocus();
    return dialog;
}

// Touches no member of the page after the await; it uses only the model copy and the guarded
// dialog.
QCoro::Task<> ExternalMediationDetailPage::saveRecord(QPointer<CardDialog> dialog, QString text) {
    const std::shared_ptr<ExternalMediationInfoModel> model = model_;
    bool saved = false;
    try {
        QCoro::Task<bool> request = model->updateRemark(text);
        saved = co_await showProgressDialog(std::move(request));
    } catch (...) {
        saved = false;  // the model shows its own failures
    }
    if (!saved) {
        co_return;  // the dialog stays with the text typed
    }
    Feedback::showSuccess(QStringLiteral("编辑成功"));
    // Reloads the model so the sections show the new record, then closes the dialog if it still
    // exists.
    model->loadData(false);
    if (dialog) {
        dialog->finish();
    }
}

void ExternalMediationDetailPage::closePage() {
    // Pops only when the page sits in a PageStack; otherwise nothing happens.
    if (PageStack *stack = PageStack::of(this)) {
        stack->pop();
    }
}
