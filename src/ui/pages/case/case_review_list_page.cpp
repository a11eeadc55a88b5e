/*
 * Wires the review list page: a CountedFilterToolbar above a card grid inside a pull-to-refresh
 * list, all driven by one CaseReviewListModel. Choosing a filter sets the model's filter and
 * reloads with the search cleared. Each model change rebuilds the toolbar items from the model's
 * counts. scaffoldPagedList receives the row adapter and the reload callbacks. Opening a card
 * shows the detail side window and refreshes the list once it closes.
 */
#include "ui/pages/case/case_review_list_page.h"

#include "ui/components/card_grid_view.h"
#include "ui/components/counted_filter_toolbar.h"
#include "ui/components/refresh_list_view.h"
#include "ui/pages/case/case_review_card_delegate.h"
#include "ui/pages/case/case_review_detail_page.h"
#include "ui/style/theme.h"
#include "ui/view_state/paged_list_scaffold.h"
#include "view_model/base/list_row_model.h"
#include "view_model/case/case_review_list_model.h"
#include "view_model/organization/company_provider.h"
#include "view_model/organization/company_select_model.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int pageMargin = 16;
constexpr int toolbarHeight = 48;
// Toolbar key for the item without a state filter; the chosen handler maps it back to nullopt.
constexpr int allReviews = -1;

QString filterLabel(CaseReviewStatus status) {
    switch (status) {
    case CaseReviewStatus::underReview:
        return QStringLiteral("审核中");
    case CaseReviewStatus::passed:
        return QStringLiteral("审核通过");
    case CaseReviewStatus::rejected:
        return QStringLiteral("审核不通过");
    case CaseReviewStatus::cancelled:
        break;
    }
    return QStringLiteral("已取消");
}

// "全部" first with the sum of the counts that have a state, then each counted state in the order given.
QList<CountedFilterToolbar::Item> filterItems(const QList<CaseReviewCountInfo> &counts) {
    QList<CountedFilterToolbar::Item> items{{allReviews, QStringLiteral("全部"), 0}};
    for (const CaseReviewCountInfo &count : counts) {
        if (count.status) {
            items.append({int(*count.status), filterLabel(*count.status), count.count});
            // Each counted state also adds to item 0, so counts 3 and 5 give "全部" a count of 8.
            items[0].count += count.count;
        }
    }
    return items;
}

// Maps a list item to the roles the card delegate reads. Display, tooltip and accessible text
// share one combined line of debtor, stage and status badge.
QVariant cardData(const CaseReviewItemData &item, int role) {
    switch (role) {
    case Qt::DisplayRole:
    case Qt::ToolTipRole:
    case Qt::AccessibleTextRole:
        return CaseReviewCardDelegate::debtorLine(item.debtorName.value_or(QString())) + QLatin1Char(' ') +
               CaseReviewCardDelegate::stageLine(item.caseStage) + QLatin1Char(' ') +
               caseReviewStatusBadgeLabel(item.reviewStatus);
    case CaseReviewCardDelegate::debtorRole:
        return item.debtorName.value_or(QString());
    case CaseReviewCardDelegate::stageRole:
        return item.caseStage;
    case CaseReviewCardDelegate::statusRole:
        // A missing status gives an invalid QVariant rather than a number.
        return item.reviewStatus ? QVariant(int(*item.reviewStatus)) : QVariant();
    default:
        return QVariant();
    }
}

}  // namespace

CaseReviewListPage::CaseReviewListPage(std::function<QString()> searchText, std::function<void()> clearSearch,
                                       std::shared_ptr<CompanySelectModel> companies, MediateService &service,
                                       QWidget *parent)
    : QWidget(parent), searchText_(std::move(searchText)), clearSearch_(std::move(clearSearch)),
      companies_(std::move(companies)), service_(service), toolbar_(new CountedFilterToolbar(this)),
      grid_(new CardGridView(CaseReviewCardDelegate::unitSize)),
      list_(new RefreshListView(nullptr, grid_)) {
    setObjectName(QStringLiteral("caseReviewList"));
    toolbar_->setObjectName(QStringLiteral("caseReviewFilterToolbar"));
    toolbar_->setFixedHeight(toolbarHeight);
    toolbar_->setContentsMargins(4, 0, 0, 0);
    // Starts with "全部" alone at zero until the model reports counts.
    toolbar_->setItems(filterItems({}));
    grid_->setObjectName(QStringLiteral("caseReviewGrid"));
    grid_->setAccessibleName(QStringLiteral("提交更新"));
    Theme::fillBackground(this, Theme::areaBackground());
    // The model starts on the currently selected company and is created before any connection to
    // it is made.
    model_ = std::make_shared<CaseReviewListModel>(selectedCompanyOf(companies_), service);
    grid_->setItemDelegate(new CaseReviewCardDelegate(grid_));
    connect(grid_, &CardGridView::cardOpened, this, &CaseReviewListPage::openReview);
    connect(toolbar_, &CountedFilterToolbar::chosen, this, [this](int key) {
        // Any filter change reloads from the first page and empties the search box.
        model_->setFilterValue(key == allReviews ? std::nullopt : std::optional(CaseReviewStatus(key)));
        reloadClearingSearch();
    });
    // Rebuilds the toolbar on every model change, not only when the counts differ.
    connect(model_.get(), &BaseModel::changed, this, [this] { toolbar_->setItems(filterItems(model_->counts())); });

    PagedListSettings settings;
    settings.rows = new ListRowModel<CaseReviewItemData>(model_, cardData, this);
    settings.reload = [this] { reloadWithSearchText(); };
    // The first load clears the search and passes init as true.
    settings.firstLoad = [this] {
        if (clearSearch_) {
            clearSearch_();
        }
        reload(QString(), true);
    };
    settings.companies = companies_;
    settings.onOrganizationChanged = [this] { reloadClearingSearch(); };
    settings.host.emptyRetries = true;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(pageMargin, 0, pageMargin, pageMargin);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(scaffoldPagedList(this, model_, list_, std::move(settings)), 1);
}

// Without a search function, the page reloads with no text.
void CaseReviewListPage::reloadWithSearchText() { reload(searchText_ ? searchText_() : QString()); }

void CaseReviewListPage::reloadClearingSearch() {
    if (clearSearch_) {
        clearSearch_();
    }
    reload(QString());
}

void CaseReviewListPage::reload(const QString &keyword, bool init) {
    // The result of refresh is passed to tellReloadFailure together with the page and the model.
    tellReloadFailure(this, model_, model_->refresh(init, keyword));
}

void CaseReviewListPage::openReview(int row) {
    // Rows out of range, or rows without an id, open nothing.
    if (row < 0 || row >= model_->list.size() || !model_->list[row].id) {
        return;
    }
    // A weak pointer keeps the close callback from holding the model alive. If the model is gone
    // when the window closes, nothing is refreshed.
    std::weak_ptr<CaseReviewListModel> weak = model_;
    CaseReviewDetailPage::show(this, model_->list[row].id, service_, [weak] {
        if (auto model = weak.lock()) {
            // Reloads without a keyword and not as a first load; the search box itself is left as
            // it is.
            model->refresh(false, QString());
        }
    });
}
