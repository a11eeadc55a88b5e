/*
 * Takes the case area's pictures in one 1280 by 800 window: the four status tabs in turn, then the
 * in-progress tab with rows ticked, tab 4, and the repayment handle type. Each step changes one
 * setting, waits for the page to settle and saves the whole window.
 */
#include "case_shots.h"

#include "shot_support.h"

#include "ui/pages/case/case_page.h"
#include "ui/pages/case/external_mediate_list_page.h"
#include "view_model/case/external_mediation_list_model.h"

using namespace ShotSupport;

namespace CaseShots {

void shootAll() {
    AppWindow app(QSize(1280, 800));
    CasePage *cases = openCaseArea(app, 1500);
    // Without the case page nothing is shot and no file is written.
    if (!cases) {
        return;
    }
    const QStringList names{QStringLiteral("pending"), QStringLiteral("doing"), QStringLiteral("completed"),
                            QStringLiteral("reclaimed")};
    // A name's position is its tab index, so tab 0 is saved as page_case_pending and tab 3 as
    // page_case_reclaimed.
    for (int tab = 0; tab < names.size(); ++tab) {
        cases->setCurrentTab(tab);
        wait(1500);
        save(&app.window, QStringLiteral("page_case_") + names[tab]);
    }
    cases->setCurrentTab(1);
    wait(1500);
    ExternalMediateListPage *doing = cases->listPage(CaseStatus::doing);
    // Ticks at most the first three loaded rows; with two rows loaded only two are ticked.
    for (int row = 0; row < 3 && row < doing->model()->list.size(); ++row) {
        doing->model()->setSelectState(doing->model()->list[row], true);
    }
    wait(300);
    save(&app.window, QStringLiteral("page_case_doing_selected"));
    cases->setCurrentTab(4);
    wait(300);
    save(&app.window, QStringLiteral("page_case_updates_tab"));
    cases->setHandleType(CaseHandleType::repayment);
    wait(300);
    save(&app.window, QStringLiteral("page_case_repayment_handle"));
}

}  // namespace CaseShots
