/*
 * Saves the case area's review list, first with all states and then with the second toolbar filter
 * applied. Both pictures are taken only after settle has waited for the model and toolbar.
 */
#include "review_list_shots.h"

#include "shot_support.h"

#include "ui/pages/case/case_page.h"
#include "ui/components/counted_filter_toolbar.h"
#include "ui/pages/case/case_review_list_page.h"
#include "view_model/case/case_review_list_model.h"

#include <QPushButton>

using namespace ShotSupport;

namespace ReviewListShots {

namespace {

// Waits (at most ten seconds) for the list's answers.
void settle(CaseReviewListPage *page) {
    // This polls every 200 ms while the model is busy or the toolbar has fewer than two labels. It
    // stops after 10000 ms, which is at most 50 polls, then waits 500 ms more for painting.
    for (int waited = 0; waited < 10000 && (page->model()->isBusy() || page->toolbar()->itemTexts().size() < 2);
         waited += 200) {
        wait(200);
    }
    wait(500);
}

}  // namespace

void shootAll() {
    AppWindow app(QSize(1280, 800));
    // A null case page means the case area did not open, and then no picture is taken.
    CasePage *cases = openCaseArea(app, 2500);
    if (!cases) {
        return;
    }
    CaseReviewListPage *page = cases->reviewListPage();
    cases->setCurrentTab(4);
    settle(page);
    save(&app.window, QStringLiteral("page_case_review_list"));
    // item(1) is the second filter, the one named under review here. When it is null, the filtered
    // picture is skipped.
    if (QPushButton *underReview = page->toolbar()->item(1)) {
        underReview->click();
        settle(page);
        save(&app.window, QStringLiteral("page_case_review_list_filtered"));
    }
}

}  // namespace ReviewListShots
