/*
 * Saves the review detail dialog in four states, plus the review badge and the instalment schedule
 * on their own. For each state, reviewIdOf asks the mediation service for the first page of
 * reviews in that state, optionally limited to the selected organization. shootDetail blocks on
 * that lookup and opens the detail dialog for the id it returns. The badges and the schedule are
 * laid out on white holder widgets that live on the stack and are saved directly.
 */
#include "review_shots.h"

#include "net/service/mediate_service.h"
#include "shot_support.h"
#include "ui/pages/case/case_review_badge.h"
#include "ui/pages/case/case_review_detail_page.h"
#include "ui/pages/case/instalment_schedule_preview.h"
#include "ui/style/theme.h"
#include "view_model/organization/company_select_model.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace ShotSupport;

namespace {

// The first review of the selected organization in this state, preferring one of the given stage.
QCoro::Task<QString> reviewIdOf(CaseReviewStatus status, QString preferredStage) {
    // When an organization is selected, the search is limited to its id. When none is selected,
    // lawyerCoId stays empty.
    const std::optional<Company> company = CompanySelectModel::instance()->selectedCompany();
    CaseReviewSearch search;
    search.lawyerCoId = company ? std::optional(company->id) : std::nullopt;
    search.reviewStatus = status;
    QString chosen;
    try {
        const QList<CaseReviewItemData> items =
            co_await MediateService::instance().getExternalMediationReviewList(1, search);
        for (const CaseReviewItemData &item : items) {
            // The first item with an id is kept until an item in the preferred stage is found,
            // which replaces it and ends the loop. For example, with [A "还款", B "达成还款协议"] and
            // "达成还款协议" preferred, A is taken first, then B replaces it. If no stage matches, A
            // stays.
            if (item.id && (chosen.isEmpty() || item.caseStage == preferredStage)) {
                chosen = *item.id;
                if (item.caseStage == preferredStage) {
                    break;
                }
            }
        }
    } catch (...) {
        // the picture then shows the page's error view
    }
    co_return chosen;
}

void shootDetail(const QString &name, CaseReviewStatus status, const QString &preferredStage) {
    // waitFor blocks until the coroutine finishes, so the window is built only once the id is
    // known.
    const QString reviewId = QCoro::waitFor(reviewIdOf(status, preferredStage));
    AppWindow app(QSize(1200, 900));
    CaseReviewDetailPage::show(&app.window, reviewId, MediateService::instance());
    wait(800);
    save(&app.window, name);
}

QLabel *caption(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    Theme::styleText(label, 12, Theme::tertiaryText());
    return label;
}

void shootBadges() {
    QWidget gallery;
    gallery.setObjectName(QStringLiteral("badgeGallery"));
    Theme::fillBackground(&gallery, Qt::white);
    auto *grid = new QGridLayout(&gallery);
    grid->setContentsMargins(24, 24, 24, 24);
    grid->setHorizontalSpacing(24);
    grid->setVerticalSpacing(16);
    // Captions fill column 0 and each state takes a further column, so the four states fill
    // columns 1 to 4. The stretch placed on column 5 keeps the badges to the left.
    grid->addWidget(caption(QStringLiteral("列表 (70 × 24, 12)"), &gallery), 0, 0);
    grid->addWidget(caption(QStringLiteral("更新记录 (54 × 18, 10)"), &gallery), 1, 0);
    const CaseReviewStatus states[] = {CaseReviewStatus::underReview, CaseReviewStatus::passed,
                                       CaseReviewStatus::rejected, CaseReviewStatus::cancelled};
    int column = 1;
    for (CaseReviewStatus status : states) {
        grid->addWidget(new CaseReviewBadge(status, 70, 24, 12, &gallery), 0, column, Qt::AlignLeft);
        grid->addWidget(new CaseReviewBadge(status, 54, 18, 10, &gallery), 1, column, Qt::AlignLeft);
        ++column;
    }
    grid->setColumnStretch(column, 1);
    gallery.resize(620, 120);
    gallery.show();
    save(&gallery, QStringLiteral("component_review_badges"));
}

void shootSchedule() {
    QWidget holder;
    holder.setObjectName(QStringLiteral("scheduleHolder"));
    Theme::fillBackground(&holder, Qt::white);
    auto *layout = new QVBoxLayout(&holder);
    layout->setContentsMargins(24, 24, 24, 24);
    auto *fits = new InstalmentSchedulePreview(&holder);
    // The two schedules are captioned as 5 instalments that settle in time and 15 instalments that
    // go past the settlement deadline.
    fits->setSchedule(InstalmentSchedule::compute(1000000, 5, 31, QDate(2027, 12, 31), QDate(2026, 12, 14)));
    auto *late = new InstalmentSchedulePreview(&holder);
    late->setSchedule(InstalmentSchedule::compute(1000050, 15, 20, QDate(2027, 9, 30), QDate(2026, 12, 14)));
    layout->addWidget(caption(QStringLiteral("5 期，按期结清"), &holder));
    layout->addWidget(fits);
    layout->addWidget(caption(QStringLiteral("15 期，超出结清期限"), &holder));
    layout->addWidget(late);
    layout->addStretch(1);
    holder.resize(520, 760);
    holder.show();
    save(&holder, QStringLiteral("component_instalment_schedule"));
}

}  // namespace

void ReviewShots::shootAll() {
    // Each state names a preferred case stage. When that state's first page has no review in that
    // stage, the first review with an id is used.
    shootDetail(QStringLiteral("dialog_review_detail_under_review"), CaseReviewStatus::underReview,
                QStringLiteral("达成还款协议"));
    shootDetail(QStringLiteral("dialog_review_detail_passed"), CaseReviewStatus::passed, QStringLiteral("还款"));
    shootDetail(QStringLiteral("dialog_review_detail_rejected"), CaseReviewStatus::rejected,
                QStringLiteral("达成还款协议"));
    shootDetail(QStringLiteral("dialog_review_detail_cancelled"), CaseReviewStatus::cancelled, QStringLiteral("还款"));
    shootBadges();
    shootSchedule();
}
