#include "ui/pages/case/case_review_list_page.h"

#include "ui/components/card_grid_view.h"
#include "ui/components/counted_filter_toolbar.h"
#include "ui/components/refresh_list_view.h"
#include "ui/pages/case/case_review_card_delegate.h"
#include "ui/pages/case/case_review_detail_page.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_model_host.h"
#include "view_model/base/list_row_model.h"
#include "view_model/case/case_review_list_model.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/organization/selected_company_watcher.h"

#include <QPointer>
#include <QVBoxLayout>

namespace {

constexpr int pageMargin = 16;
constexpr int toolbarHeight = 48;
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
            items[0].count += count.count;
        }
    }
    return items;
}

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
      companies_(std::move(companies)), toolbar_(new CountedFilterToolbar(this)),
      grid_(new CardGridView(CaseReviewCardDelegate::unitSize)),
      list_(new RefreshListView(nullptr, grid_)) {
    setObjectName(QStringLiteral("caseReviewList"));
    toolbar_->setObjectName(QStringLiteral("caseReviewFilterToolbar"));
    toolbar_->setFixedHeight(toolbarHeight);
    toolbar_->setContentsMargins(4, 0, 0, 0);
    toolbar_->setItems(filterItems({}));
    grid_->setObjectName(QStringLiteral("caseReviewGrid"));
    grid_->setAccessibleName(QStringLiteral("提交更新"));
    Theme::fillBackground(this, Theme::areaBackground());
    std::weak_ptr<CompanySelectModel> weakCompanies = companies_;
    model_ = std::make_shared<CaseReviewListModel>(
        [weakCompanies]() -> std::optional<Company> {
            auto companies = weakCompanies.lock();
            return companies ? companies->selectedCompany() : std::nullopt;
        },
        service);
    grid_->setModel(new ListRowModel<CaseReviewItemData>(model_, cardData, this));
    grid_->setItemDelegate(new CaseReviewCardDelegate(grid_));

    std::weak_ptr<CaseReviewListModel> weak = model_;
    list_->bind(
        model_->refreshController(), [this] { reloadWithSearchText(); },
        [weak] {
            if (auto model = weak.lock(); model && !model->list.isEmpty()) {
                model->loadMore();
            }
        });
    connect(grid_, &CardGridView::cardOpened, this, &CaseReviewListPage::openReview);
    connect(toolbar_, &CountedFilterToolbar::chosen, this, [this](int key) {
        model_->setFilterValue(key == allReviews ? std::nullopt : std::optional(CaseReviewStatus(key)));
        reloadClearingSearch();
    });
    connect(model_.get(), &BaseModel::changed, this, [this] { toolbar_->setItems(filterItems(model_->counts())); });

    ViewModelHost::Settings settings;
    settings.onRetry = [this] { reloadWithSearchText(); };
    settings.emptyRetries = true;
    settings.onModelReady = [this] {
        if (clearSearch_) {
            clearSearch_();
        }
        reload(QString(), true);
        new SelectedCompanyWatcher(companies_, [this] { reloadClearingSearch(); }, this);
    };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(pageMargin, 0, pageMargin, pageMargin);
    layout->setSpacing(0);
    layout->addWidget(toolbar_);
    layout->addWidget(new ViewModelHost(model_, list_, settings, this), 1);
}

void CaseReviewListPage::reloadWithSearchText() { reload(searchText_ ? searchText_() : QString()); }

void CaseReviewListPage::reloadClearingSearch() {
    if (clearSearch_) {
        clearSearch_();
    }
    reload(QString());
}

void CaseReviewListPage::reload(const QString &keyword, bool init) {
    QPointer<CaseReviewListPage> self(this);
    std::weak_ptr<CaseReviewListModel> weak = model_;
    model_->refresh(init, keyword).then([self, weak](const QList<CaseReviewItemData> &) {
        if (auto model = weak.lock(); self && self->isVisible() && model && model->isError()) {
            model->showErrorMessage();
        }
    });
}

// Another organization (or another role in it) shows its own updates; the answers for the
// previous one are dropped by the model.
void CaseReviewListPage::openReview(int row) {
    if (row < 0 || row >= model_->list.size() || !model_->list[row].id) {
        return;
    }
    std::weak_ptr<CaseReviewListModel> weak = model_;
    CaseReviewDetailPage::show(this, model_->list[row].id, [weak] {
        if (auto model = weak.lock()) {
            model->refresh(false, QString());
        }
    });
}
