/*
 * Shoots the case filter window for two status groups and the distribute window, each through
 * shoot with a callback that builds the window on the given parent. The filter shots wait for the
 * area wheels to fill, then step them to named places. The distribute shot first fetches the first
 * page of in-progress cases for the selected company and blocks on it with QCoro::waitFor.
 */
#include "case_window_shots.h"

#include "model/entity/case/external_mediation_search.h"
#include "net/service/mediate_service.h"
#include "shot_support.h"
#include "ui/components/area/area_wheel.h"
#include "ui/components/area/area_wheel_chooser.h"
#include "ui/components/labelled_text_field.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/pages/case/case_filter_dialog.h"
#include "ui/pages/case/case_routes.h"
#include "ui/pages/case/distribute_case_page.h"
#include "view_model/organization/company_select_model.h"

#include <algorithm>

#include <qcoro/qcorotask.h>

using namespace ShotSupport;

namespace {

// Text that is not in the list gives indexOf -1, which is clamped to 0, so the wheel steps to its
// first item rather than to a negative index.
int indexOfText(const QStringList &items, const QString &text) { return std::max(0, int(items.indexOf(text))); }

// Waits for the wheels, then turns them to the named province, city and district.
void turnWheelsTo(CaseFilterDialog *filter, const QString &province, const QString &city, const QString &district) {
    // Polls up to 50 times at 200 ms, about 10 seconds, for the province items; if they never
    // arrive it steps anyway, and each lookup then yields index 0.
    for (int round = 0; round < 50 && filter->chooser()->provinceWheel()->items().isEmpty(); ++round) {
        wait(200);
    }
    AreaWheelChooser *chooser = filter->chooser();
    // Each wheel's items are read only after the wheel before it has stepped, so the city and
    // district are looked up in whatever lists are present at that moment.
    chooser->provinceWheel()->step(indexOfText(chooser->provinceWheel()->items(), province));
    chooser->cityWheel()->step(indexOfText(chooser->cityWheel()->items(), city));
    chooser->districtWheel()->step(indexOfText(chooser->districtWheel()->items(), district));
}

// Returns at most count cases, from the first page only and in page order, skipping entries with
// no case id and using an empty number where the case number is missing; count 14 on a page of 20
// with two id-less entries keeps the first 14 that have an id.
QCoro::Task<DistributeCasePage::CaseNumbers> casesInMediation(int count) {
    DistributeCasePage::CaseNumbers numbers;
    const std::optional<Company> company = CompanySelectModel::instance()->selectedCompany();
    ExternalMediationSearch search;
    search.status = CaseStatus::doing;
    // Without a selected company both company filters stay unset, and the search is limited by
    // status alone.
    search.lawyerCoId = company ? std::optional(company->id) : std::nullopt;
    search.role = company ? company->role : std::nullopt;
    // A failed request leaves numbers empty instead of ending the run.
    try {
        const ExternalMediationResponse page = co_await MediateService::instance().getExternalMediationList(1, search);
        for (const ExternalMediationInfo &info : page.content) {
            if (numbers.size() < count && info.caseId) {
                numbers.append({*info.caseId, info.caseNo.value_or(QString())});
            }
        }
    } catch (...) {
        // the picture then shows an empty band
    }
    co_return numbers;
}

}  // namespace

void CaseWindowShots::shootAll() {
    shoot(QStringLiteral("dialog_case_filter_doing"), [](QWidget *window) {
        const CaseSearchCondition condition{QStringLiteral("赵建华"), std::nullopt, std::nullopt};
        OverlayDialog *dialog = showCaseFilterDialog(window, CaseStatus::doing, condition,
                                                     AreaListModel::fullTreeOf(CaseRoutes::services().addresses), {});
        turnWheelsTo(dialog->findChild<CaseFilterDialog *>(), QStringLiteral("浙江省"), QStringLiteral("杭州市"),
                     QStringLiteral("西湖区"));
    });
    shoot(QStringLiteral("dialog_case_filter_pending"), [](QWidget *window) {
        OverlayDialog *dialog = showCaseFilterDialog(window, CaseStatus::pending, {},
                                                     AreaListModel::fullTreeOf(CaseRoutes::services().addresses), {});
        // Empty names match no item unless some item is empty, so all three wheels step to index
        // 0.
        turnWheelsTo(dialog->findChild<CaseFilterDialog *>(), QString(), QString(), QString());
    });
    shoot(QStringLiteral("dialog_case_distribute"), [](QWidget *window) {
        // waitFor blocks here until the list arrives, so the window opens with its numbers already
        // known.
        const DistributeCasePage::CaseNumbers numbers = QCoro::waitFor(casesInMediation(14));
        DistributeCasePage::show(window, numbers, {}, CompanySelectModel::instance(), CaseRoutes::services());
        wait(800);
    });
}
