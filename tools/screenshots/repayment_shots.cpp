#include "repayment_shots.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/service/case_service.h"
#include "shot_support.h"
#include "ui/components/counted_filter_toolbar.h"
#include "ui/pages/case/repayment_list_page.h"
#include "view_model/case/repayment_list_model.h"
#include "view_model/organization/company_select_model.h"

#include <QPushButton>

using namespace ShotSupport;

void RepaymentShots::shootAll() {
    StorageManager::putObject(StorageKeys::user, signInDemoUser());
    AppWindow app(QSize(1280, 800));
    CompanySelectModel::instance()->preLoad();
    wait(500);
    auto *page =
        new RepaymentListPage([] { return QString(); }, [] {}, CompanySelectModel::instance(), CaseService::instance());
    app.stack->push(page, PageStack::Transition::none);
    wait(1500);
    save(&app.window, QStringLiteral("page_repayment_list"));
    // A settled agreement's bill, which lists its repayments.
    // Chosen in the toolbar, as a user does, so that the picture shows the filter in red.
    for (int i = 0; i < page->toolbar()->itemCount(); ++i) {
        if (page->toolbar()->item(i)->text().startsWith(QStringLiteral("已结清"))) {
            page->toolbar()->choose(i);
        }
    }
    wait(1500);
    page->openBill(0);
    wait(1500);
    save(&app.window, QStringLiteral("page_repayment_bill"));
}
