/*
 * Takes screenshots of a case in mediation: its detail page section by section, the record editor,
 * two filled-in update forms in a right-hand window, and the instalment picker. The case is
 * fetched live through MediateService and awaited synchronously with QCoro::waitFor. Every later
 * scene uses that same case, and when none is found nothing is shot. Scenes wait fixed times for
 * their pages to load before saving.
 */
#include "case_detail_shots.h"

#include "model/entity/case/external_mediation_search.h"
#include "net/service/mediate_service.h"
#include "shot_support.h"
#include "ui/components/labelled_text_field.h"
#include "ui/dialog/card_dialog.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/pages/case/case_routes.h"
#include "ui/pages/case/external_mediate_update_page.h"
#include "ui/pages/case/external_mediation_detail_page.h"
#include "ui/pages/case/installment_method_picker.h"
#include "view_model/organization/company_select_model.h"

#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>

#include <qcoro/qcorotask.h>

using namespace ShotSupport;

namespace {

// The first case in mediation of the selected organization in the given state.
QCoro::Task<std::optional<ExternalMediationInfo>> caseInMediation(ExternalMediationStatus status) {
    // When a company is selected, its id and role narrow the search; without one, both filters
    // stay unset.
    const std::optional<Company> company = CompanySelectModel::instance()->selectedCompany();
    ExternalMediationSearch search;
    search.status = CaseStatus::doing;
    search.lawyerCoId = company ? std::optional(company->id) : std::nullopt;
    search.role = company ? company->role : std::nullopt;
    std::optional<ExternalMediationInfo> found;
    try {
        // Only the first page of results is fetched, so a matching case further down the list is
        // not found.
        const ExternalMediationResponse page = co_await MediateService::instance().getExternalMediationList(1, search);
        for (const ExternalMediationInfo &info : page.content) {
            // The !found check keeps the first match in list order.
            if (!found && info.mediationStatus == status) {
                found = info;
            }
        }
    } catch (...) {
        // no picture then
    }
    // Any failure of the request leaves found empty, so the caller shoots nothing.
    co_return found;
}

void shootDetail(const ExternalMediationInfo &info) {
    AppWindow app(QSize(1200, 760));
    auto *page = new ExternalMediationDetailPage(info, CompanySelectModel::instance(), CaseRoutes::services());
    app.stack->push(page, PageStack::Transition::none);
    wait(1500);
    save(&app.window, QStringLiteral("page_case_detail_info"));
    // Each of the three sections is shown in turn, given 800 ms, and saved under its own name.
    for (const auto &[section, name] :
         {std::pair{ExternalMediationDetailPage::contacts, QStringLiteral("page_case_detail_contacts")},
          std::pair{ExternalMediationDetailPage::history, QStringLiteral("page_case_detail_history")},
          std::pair{ExternalMediationDetailPage::subsidyRule, QStringLiteral("page_case_detail_rule")}}) {
        page->showSection(section);
        wait(800);
        save(&app.window, name);
    }
    // The case info section is shown again before the record editor opens.
    page->showSection(ExternalMediationDetailPage::caseInfo);
    page->editRecord();
    wait(300);
    save(&app.window, QStringLiteral("dialog_case_record_editor"));
}

void shootUpdateForms(const ExternalMediationInfo &info) {
    // The case is copied into each scene callback, which builds its own page over the window it is
    // given.
    shoot(QStringLiteral("window_case_update_agreement"), [info](QWidget *window) {
        auto *page = new ExternalMediateUpdatePage(info, CompanySelectModel::instance(), MediateService::instance());
        DialogHelper::showRightWindow(page, window, QStringLiteral("案件更新"), 2.2);
        wait(1200);
        // The form is filled only after the page has had 1200 ms to load.
        page->setInstalmentCount(12);
        page->setPayee(0);
        page->amountField()->field()->setText(QStringLiteral("36000"));
        page->setDate(QDate(2027, 12, 31));
        wait(200);
        if (auto *scroll = page->findChild<QScrollArea *>()) {
            // Scrolls the form to half of its scroll range.
            scroll->verticalScrollBar()->setValue(scroll->verticalScrollBar()->maximum() / 2);
        }
    });
    shoot(QStringLiteral("window_case_update_repayment"), [info](QWidget *window) {
        auto *page = new ExternalMediateUpdatePage(info, CompanySelectModel::instance(), MediateService::instance());
        DialogHelper::showRightWindow(page, window, QStringLiteral("案件更新"), 2.2);
        wait(1200);
        page->setSubmitType(true);
        page->setPaymentMode(PaymentModeEnum::bank);
        page->accountField()->field()->insert(QStringLiteral("6222021234567"));
        page->setPayee(0);
        page->amountField()->field()->setText(QStringLiteral("1200.50"));
        page->setDate(QDate(2026, 12, 10));
    });
    shoot(QStringLiteral("dialog_instalment_chooser"), [](QWidget *window) {
        CardDialog *dialog = showInstallmentMethodPicker(window, {});
        // The picker is reached as a child of the returned dialog before its kind and count are
        // set.
        auto *picker = dialog->findChild<InstallmentMethodPicker *>();
        picker->selectKind(true);
        picker->clickCount(10);
    });
}

}  // namespace

void CaseDetailShots::shootAll() {
    const std::optional<ExternalMediationInfo> agreement =
        QCoro::waitFor(caseInMediation(ExternalMediationStatus::repaymentAgreement));
    // Without a case in the repayment-agreement status, no pictures are taken.
    if (!agreement) {
        return;
    }
    shootDetail(*agreement);
    shootUpdateForms(*agreement);
}
