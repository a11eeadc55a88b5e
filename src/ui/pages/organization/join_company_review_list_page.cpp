/*
 * Shows the application history as a grid of tiles, fed by a CompanyApplyModel through a row model
 * that turns each entry into the delegate's roles; the scaffold wraps the refreshing list with its
 * empty state. Opening a tile picks by the entry's kind: a join application opens its review page,
 * a creation request opens a placeholder panel. Either window, when closed, refreshes the model
 * through a weak reference, so the window does not keep the model alive.
 */
#include "ui/pages/organization/join_company_review_list_page.h"

#include "ui/components/card_grid_view.h"
#include "ui/components/coming_soon_panel.h"
#include "ui/components/refresh_list_view.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/pages/organization/company_join_review_page.h"
#include "ui/pages/organization/company_review_card_delegate.h"
#include "ui/pages/organization/company_review_look.h"
#include "ui/style/theme.h"
#include "ui/view_state/whole_list_scaffold.h"
#include "view_model/base/list_row_model.h"
#include "view_model/organization/company_apply_model.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QString kindText(const CompanyReviewInfo &info) {
    return info.isCreation() ? QStringLiteral("创建机构") : QStringLiteral("加入机构");
}

// A state the history does not know shows as waiting.
CompanyReviewStatus shownStatus(const CompanyReviewInfo &info) {
    return info.reviewStatus().value_or(CompanyReviewStatus::underReview);
}

// Answers each role the delegate and accessibility ask for; tooltip and accessible text join kind,
// organization name and status label with single spaces, for example 加入机构, then the name, then the
// label.
QVariant tileData(const CompanyReviewInfo &info, int role) {
    const CompanyReviewStatus status = shownStatus(info);
    switch (role) {
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return kindText(info) + QLatin1Char(' ') + info.companyName.value_or(QString()) + QLatin1Char(' ') +
               companyReviewStatusLabel(status);
    case CompanyReviewCardDelegate::kindRole:
        return kindText(info);
    case CompanyReviewCardDelegate::nameRole:
        return info.companyName.value_or(QString());
    case CompanyReviewCardDelegate::statusRole:
        return companyReviewStatusLabel(status);
    case CompanyReviewCardDelegate::statusKindRole:
        return int(CompanyReviewLook::kindOf(status));
    default:
        return QVariant();
    }
}

}  // namespace

JoinCompanyReviewListPage::JoinCompanyReviewListPage(AddressService &service, QWidget *parent)
    : QWidget(parent), service_(service), model_(std::make_shared<CompanyApplyModel>(service)),
      grid_(new CardGridView(CompanyReviewCardDelegate::unitSize)), list_(new RefreshListView(nullptr, grid_)) {
    setObjectName(QStringLiteral("joinCompanyReviewList"));
    Theme::fillBackground(this, Qt::white, QStringLiteral("border-radius: 8px;"));
    grid_->setObjectName(QStringLiteral("companyReviewGrid"));
    grid_->setAccessibleName(QStringLiteral("申请历史"));
    connect(grid_, &CardGridView::cardOpened, this, [this](int row) { openEntry(row); });

    WholeListSettings settings;
    // Rows come from model_, with tileData computing each role's value for an entry.
    settings.rows = new ListRowModel<CompanyReviewInfo>(model_, tileData, this);
    settings.delegate = new CompanyReviewCardDelegate(grid_);
    settings.host.emptyMessage = QStringLiteral("暂无数据，请先创建或加入机构");
    settings.host.emptyRetries = true;
    auto *layout = new QVBoxLayout(this);
    // With the tiles' own margins: 15 at the sides, 5 above and below.
    layout->setContentsMargins(5, 0, 5, 0);
    layout->addWidget(scaffoldWholeList(this, model_, list_, std::move(settings)));
}

OverlayDialog *JoinCompanyReviewListPage::openEntry(int row) {
    // Rejects a negative row or one past the end of the model's list and answers null.
    if (row < 0 || row >= model_->list.size()) {
        return nullptr;
    }
    const CompanyReviewInfo info = model_->list.at(row);
    if (info.isCreation()) {
        return openCreationRequest();
    }
    // A missing joinId is passed as an empty string; the review page gets a reload to run when its
    // window closes.
    return CompanyJoinReviewPage::show(this, service_, info.joinId.value_or(QString()), reloadAfterWindow());
}

OverlayDialog *JoinCompanyReviewListPage::openCreationRequest() {
    // The window's result value is ignored: any close of the placeholder reloads the history.
    return DialogHelper::showRightWindow(new ComingSoonPanel(), this, QStringLiteral("申请结果"), 2.6,
                                         [reload = reloadAfterWindow()](const QVariant &) { reload(); });
}

// The window may outlive the page: the reload holds the model only as long as the page does.
std::function<void()> JoinCompanyReviewListPage::reloadAfterWindow() const {
    return [weak = std::weak_ptr<CompanyApplyModel>(model_)] {
        if (auto model = weak.lock()) {
            model->refresh();
        }
    };
}
