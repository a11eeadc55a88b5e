/*
 * Builds the hand-on page: a card holding the case numbers as wrapping chips in a fixed-height
 * scroll area and a mediator field, above a save button. All of it sits inside a ViewModelHost
 * around an ExternalMediationDelayOrDistributeModel. Once the model is ready, or on retry, the
 * members of the selected organization are loaded; tapping the field lists their names, and the
 * pick is kept in chosen_. save sends the case ids and the chosen member under a progress dialog,
 * and on success closes the RightWindow with true, which show turns into the argument of the
 * closed callback.
 */
#include "ui/pages/case/distribute_case_page.h"

#include "manager/feedback.h"
#include "ui/components/app_bottom_buttons.h"
#include "ui/components/h_divider.h"
#include "ui/components/labelled_text_field.h"
#include "ui/components/wrap_layout.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/dialog/right_window.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_model_host.h"
#include "view_model/organization/company_select_model.h"

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QVBoxLayout>

namespace {

constexpr int chipSpacing = 8;

// The chip shows the case number, the second element of each pair; its object name ties it to its
// stylesheet.
QLabel *caseNumberChip(const QString &caseNo, QWidget *parent) {
    auto *chip = new QLabel(caseNo, parent);
    chip->setObjectName(QStringLiteral("caseNumberChip"));
    chip->setFont(Theme::font(12));
    chip->setStyleSheet(QStringLiteral("QLabel#caseNumberChip { color: %1; background: %2; border-radius: 4px;"
                                       " padding: 4px 10px; }")
                            .arg(Theme::css(Theme::black()), Theme::css(Theme::backdrop())));
    return chip;
}

QLabel *cardTitle(QWidget *parent) {
    auto *title = new QLabel(QStringLiteral("案件编号"), parent);
    title->setObjectName(QStringLiteral("caseNumberTitle"));
    Theme::styleText(title, 14, Qt::black, true);
    return title;
}

// Keeps the order of the numbers; only the ids, the first element of each pair, go to the model.
QStringList caseIdsOf(const DistributeCasePage::CaseNumbers &numbers) {
    QStringList ids;
    for (const auto &number : numbers) {
        ids.append(number.first);
    }
    return ids;
}

}  // namespace

DistributeCasePage::DistributeCasePage(CaseNumbers caseNumbers, std::shared_ptr<CompanySelectModel> companies,
                                       CaseServices services, QWidget *parent)
    : QWidget(parent), caseNumbers_(std::move(caseNumbers)), companies_(std::move(companies)),
      model_(std::make_shared<ExternalMediationDelayOrDistributeModel>(services.mediate, services.addresses)) {
    setObjectName(QStringLiteral("distributeCase"));
    Theme::fillBackground(this, Theme::backdrop());

    ViewModelHost::Settings settings;
    settings.onModelReady = [this] { loadMembers(); };
    // A retry runs the same member load as the first time the model is ready.
    settings.onRetry = settings.onModelReady;
    auto *host = new ViewModelHost(model_, buildContent(), settings, this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(host);
}

OverlayDialog *DistributeCasePage::show(QWidget *context, CaseNumbers caseNumbers, std::function<void(bool)> closed,
                                        std::shared_ptr<CompanySelectModel> companies, CaseServices services) {
    // The page is created without a parent and handed to showRightWindow to host.
    auto *page = new DistributeCasePage(std::move(caseNumbers), std::move(companies), services);
    return DialogHelper::showRightWindow(page, context, QStringLiteral("案件转派"), 2.6,
                                         [closed = std::move(closed)](const QVariant &result) {
                                             if (closed) {
                                                 // Anything but a valid result that converts to true
                                                 // gives false, and an empty callback is skipped.
                                                 closed(result.isValid() && result.toBool());
                                             }
                                         });
}

QWidget *DistributeCasePage::buildContent() {
    auto *content = new QWidget();
    save_ = new AppBottomButton(
        QStringLiteral("保存"), [this] { save(); }, content, true);
    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(16, 16, 16, 16);
    layout->setSpacing(16);
    layout->addWidget(buildCard());
    layout->addWidget(save_);
    layout->addStretch(1);
    return content;
}

QWidget *DistributeCasePage::buildCard() {
    auto *card = new QWidget();
    card->setObjectName(QStringLiteral("caseNumberCard"));
    Theme::fillBackground(card, Qt::white, QStringLiteral("border-radius: 8px;"));

    LabelledTextField::Settings settings;
    settings.title = QStringLiteral("调解员");
    settings.hint = QStringLiteral("请选择调解员");
    settings.showStar = false;
    settings.onTap = [this] { chooseMember(); };
    mediator_ = new LabelledTextField(LabelledTextField::Form::vertical, settings, card);
    mediator_->field()->setAccessibleName(settings.title);

    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(16, 12, 16, 4);
    layout->setSpacing(8);
    layout->addWidget(cardTitle(card));
    layout->addWidget(buildCaseNumberBand());
    layout->addWidget(new HDivider(card));
    layout->addWidget(mediator_);
    return card;
}

QScrollArea *DistributeCasePage::buildCaseNumberBand() {
    auto *chips = new QWidget();
    chips->setObjectName(QStringLiteral("caseNumberChips"));
    auto *wrap = new WrapLayout(chipSpacing, chips);
    wrap->setContentsMargins(0, 0, 0, 0);
    for (const auto &number : caseNumbers_) {
        // Chips appear in the order the case numbers were given.
        wrap->addWidget(caseNumberChip(number.second, chips));
    }
    band_ = new QScrollArea();
    band_->setObjectName(QStringLiteral("caseNumberBand"));
    band_->setWidget(chips);
    // With a resizable widget, the chips wrap to the band's width. The horizontal bar is off, so
    // many chips scroll vertically within the fixed height.
    band_->setWidgetResizable(true);
    band_->setFrameShape(QFrame::NoFrame);
    band_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    band_->setFixedHeight(bandHeight);
    band_->viewport()->setAutoFillBackground(false);
    chips->setAutoFillBackground(false);
    return band_;
}

void DistributeCasePage::loadMembers() {
    const std::optional<Company> &company = companies_->selectedCompany();
    // With no selected organization, the model is asked without an id.
    model_->getAllPerson(company ? std::optional(company->id) : std::nullopt);
}

void DistributeCasePage::chooseMember() {
    const QList<UserInfo> members = model_->members();
    // Nothing opens while the member list is empty, for example before the load has finished.
    if (members.isEmpty()) {
        return;
    }
    QStringList names;
    for (const UserInfo &member : members) {
        // Members without a name show as empty entries, which keeps each entry's position equal to
        // its member's index.
        names.append(member.employeeName.value_or(QString()));
    }
    QPointer<DistributeCasePage> self(this);
    DialogHelper::showActionList(this, names, [self, members](std::optional<int> index) {
        // The page may be gone by the time the sheet answers; a missing or out-of-range index
        // changes nothing.
        if (!self || !index || *index < 0 || *index >= members.size()) {
            return;
        }
        self->chosen_ = members[*index];
        self->mediator_->setText(members[*index].employeeName.value_or(QString()));
    });
}

QCoro::Task<> DistributeCasePage::save() {
    // Saving needs both a chosen member and text shown in the field.
    if (!chosen_ || mediator_->text().isEmpty()) {
        Feedback::showError(QStringLiteral("请选择调解员"));
        co_return;
    }
    QPointer<DistributeCasePage> self(this);
    // This copy of the shared pointer keeps the model alive across the await, even if the page is
    // destroyed meanwhile.
    const std::shared_ptr<ExternalMediationDelayOrDistributeModel> model = model_;
    bool handedOn = false;
    try {
        // The request is made before the await: GCC 12 destroys temporaries inside a co_await twice.
        QCoro::Task<bool> handOn = model->distributionCase(caseIdsOf(caseNumbers_), *chosen_);
        handedOn = co_await showProgressDialog(std::move(handOn));
    } catch (...) {
        handedOn = false;  // the model shows its own failures; nothing may leave this task
    }
    // The page may have closed during the request; only a success on a live page shows the message
    // and closes the window.
    if (!self || !handedOn) {
        co_return;
    }
    Feedback::showSuccess(QStringLiteral("转派成功"));
    closeWindow(true);
}

void DistributeCasePage::closeWindow(bool handedOn) {
    if (RightWindow *window = RightWindow::of(this)) {
        // Nothing happens when the page is not inside a RightWindow.
        window->finish(QVariant(handedOn));
    }
}
