/*
 * Saves pictures of the join-organization flows for several demo people, each signed in through
 * signInAs before its window is built. Panels that belong in the address book's right column are
 * wrapped by inAddressBook before they are pushed. Searching goes through search, which fills the
 * field, triggers the search and waits for results. shootHistoryOf saves an application history
 * and then the result window of each entry that has a review status.
 */
#include "organization_shots.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/service/address_service.h"
#include "net/service/open_service.h"
#include "shot_support.h"
#include "support/demo_people.h"
#include "ui/components/common_search_view.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/pages/organization/apply_manager_page.h"
#include "ui/pages/organization/join_company_page.h"
#include "ui/pages/organization/join_company_review_list_page.h"
#include "ui/pages/organization/organ_search_page.h"
#include "ui/pages/organization/organization_search_list.h"
#include "ui/style/theme.h"
#include "view_model/organization/company_apply_model.h"

#include <QLineEdit>
#include <QVBoxLayout>

using namespace ShotSupport;

namespace {

// A panel of the address book as its right column shows it: on the area's grey, with a margin.
QWidget *inAddressBook(QWidget *panel) {
    // The column becomes the pushed page, and its layout parents the panel, so the panel lives as
    // long as the column does.
    auto *column = new QWidget();
    column->setObjectName(QStringLiteral("addressBookColumn"));
    Theme::fillBackground(column, Theme::areaBackground());
    auto *layout = new QVBoxLayout(column);
    layout->setContentsMargins(20, 20, 20, 20);
    layout->addWidget(panel);
    return column;
}

// Setting the text alone does not search; list->search() is called explicitly, then the wait gives
// the results time to arrive before the caller saves.
void search(OrganizationSearchList *list, const QString &text) {
    list->searchView()->field()->setText(text);
    list->search();
    wait(800);
}

void shootJoinPanel() {
    signInAs(DemoPeople::chenMobile);
    AppWindow app(QSize(1000, 700));
    auto *panel = new JoinCompanyPage(AddressService::instance(), OpenService::instance());
    app.stack->push(inAddressBook(panel), PageStack::Transition::none);
    wait(300);
    // This is saved before any search, so the panel shows its state without results.
    save(&app.window, QStringLiteral("panel_join_company_empty"));
    search(panel->search(), QStringLiteral("调解"));
    save(&app.window, QStringLiteral("panel_join_company_results"));
}

void shootSearchPage() {
    signInAs(DemoPeople::chenMobile);
    AppWindow app(QSize(1000, 700));
    auto *page = new OrganSearchPage(AddressService::instance(), OpenService::instance(), true);
    app.stack->push(page, PageStack::Transition::none);
    search(page->search(), QStringLiteral("杭州"));
    save(&app.window, QStringLiteral("page_organ_search"));
}

// The history of the user, then the result window of each of its join applications.
void shootHistoryOf(const QString &mobile, const QString &name) {
    signInAs(mobile);
    AppWindow app(QSize(1200, 760));
    auto *history = new JoinCompanyReviewListPage(AddressService::instance());
    app.stack->push(inAddressBook(history), PageStack::Transition::none);
    wait(800);
    save(&app.window, QStringLiteral("panel_application_history_") + name);
    // A copy of the model's list is iterated, so the row indices stay fixed while the result
    // windows open and close.
    const QList<CompanyReviewInfo> entries = history->model()->list;
    for (int row = 0; row < entries.size(); ++row) {
        const std::optional<CompanyReviewStatus> status = entries[row].reviewStatus();
        // Creation entries and entries with no review status are skipped. Only the remaining
        // entries get a result window.
        if (entries[row].isCreation() || !status) {
            continue;
        }
        OverlayDialog *window = history->openEntry(row);
        wait(800);
        // The file name carries the person's name and the numeric status. For example, a status
        // that converts to 1 for "wang" gives dialog_application_result_wang_1.
        save(&app.window, QStringLiteral("dialog_application_result_%1_%2").arg(name).arg(int(*status)));
        window->finish();
        wait(500);
    }
}

void shootApplyManager() {
    signInAs(DemoPeople::wangMobile);
    AppWindow app(QSize(1200, 760));
    // Wang applies to become manager of the gongshu organization. The dialog is shown over the
    // bare window, with no page pushed first.
    ApplyManagerPage::show(&app.window, AddressService::instance(), DemoPeople::gongshuId);
    wait(1200);
    save(&app.window, QStringLiteral("dialog_apply_manager"));
}

}  // namespace

void OrganizationShots::shootAll() {
    shootJoinPanel();
    shootSearchPage();
    shootHistoryOf(DemoPeople::chenMobile, QStringLiteral("chen"));
    shootHistoryOf(DemoPeople::wangMobile, QStringLiteral("wang"));
    shootApplyManager();
}
