#include "repayment_shots.h"

#include "shot_support.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "ui/pages/case/repayment_list_page.h"
#include "view_model/case/repayment_list_model.h"
#include "view_model/organization/company_select_model.h"

using namespace ShotSupport;

void RepaymentShots::shootAll() {
    StorageManager::putObject(StorageKeys::user, signInDemoUser());
    AppWindow app(QSize(1280, 800));
    CompanySelectModel::instance()->preLoad();
    wait(500);
    auto *page = new RepaymentListPage([] { return QString(); }, [] {});
    app.stack->push(page, PageStack::Transition::none);
    wait(1500);
    save(&app.window, QStringLiteral("page_repayment_list"));
    // A settled agreement's bill, which lists its repayments.
    page->model()->filter(RepaymentStatus::repaid);
    wait(1500);
    page->openBill(0);
    wait(1500);
    save(&app.window, QStringLiteral("page_repayment_bill"));
}
