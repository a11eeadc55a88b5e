#include "ui/pages/case/repayment_list_page.h"

#include "manager/feedback.h"
#include "net/service/case_service.h"
#include "ui/components/card_grid_view.h"
#include "ui/components/common_search_view.h"
#include "ui/components/counted_filter_toolbar.h"
#include "ui/components/file/save_file_picker.h"
#include "ui/components/refresh_list_view.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/pages/case/repayment_card_delegate.h"
#include "ui/pages/case/repayment_note_page.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_model_host.h"
#include "util/csv_writer.h"
#include "view_model/case/repayment_list_model.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/organization/selected_company_watcher.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int allRepayments = -1;

// "全部" with the total, then each counted state in the order delivered; only "全部(0)" before the
// first counts arrive.
QList<CountedFilterToolbar::Item> filterItems(const std::optional<RepaymentSearchCondition> &condition) {
    QList<CountedFilterToolbar::Item> items{{allRepayments, QStringLiteral("全部"), condition ? condition->total : 0}};
    if (condition) {
        for (const auto &[status, count] : condition->statusCounts) {
            items.append({int(status), repaymentStatusLabel(status), count});
        }
    }
    return items;
}

// After a reload: its failure is told while the page is still shown.
void showFailure(const QPointer<RepaymentListPage> &page, const std::weak_ptr<RepaymentListModel> &weakModel) {
    if (auto model = weakModel.lock(); model && page && page->isVisible() && model->isError()) {
        model->showErrorMessage();
    }
}

}  // namespace

RepaymentListPage::RepaymentListPage(std::function<QString()> searchText, std::function<void()> clearSearch,
                                     std::shared_ptr<CompanySelectModel> companies, QWidget *parent)
    : QWidget(parent), caseAreaSearchText_(std::move(searchText)), clearSearch_(std::move(clearSearch)),
      companies_(companies ? std::move(companies) : CompanySelectModel::instance()),
      grid_(new CardGridView(RepaymentCardDelegate::unitSize)), list_(new RefreshListView(nullptr, grid_)) {
    setObjectName(QStringLiteral("repaymentListPage"));
    Theme::fillBackground(this, Theme::areaBackground());
    std::weak_ptr<CompanySelectModel> weakCompanies = companies_;
    model_ = std::make_shared<RepaymentListModel>(
        [weakCompanies]() -> std::optional<Company> {
            const auto companies = weakCompanies.lock();
            return companies ? companies->selectedCompany() : std::nullopt;
        },
        CaseService::instance());
    rows_ = new ListRowModel<RepaymentInfo>(model_, &RepaymentCardDelegate::roleData, this);
    list_->setModel(rows_);
    list_->setItemDelegate(new RepaymentCardDelegate(rows_, list_));
    connect(grid_, &CardGridView::cardOpened, this, &RepaymentListPage::openBill);
    std::weak_ptr<RepaymentListModel> weak = model_;
    list_->bind(model_->refreshController(), [this] { pullDown(); },
                [weak] {
                    if (auto model = weak.lock()) {
                        model->loadMore();
                    }
                });
    connect(model_.get(), &BaseModel::changed, this, &RepaymentListPage::showCondition);

    ViewModelHost::Settings settings;
    settings.onRetry = [this] { reload(); };
    settings.emptyRetries = true;
    // Busy, then page 1 with the text the box starts with.
    settings.onModelReady = [this] {
        model_->refresh(true, this->searchText());
        // The case area shows another organization's repayments as a rebuild does: page 1 with the box's text.
        new SelectedCompanyWatcher(companies_, [this] { reload(); }, this);
    };
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 0);
    layout->setSpacing(8);
    layout->addWidget(createTopRow());
    layout->addWidget(new ViewModelHost(model_, list_, settings, this), 1);
}

RepaymentListPage::~RepaymentListPage() = default;

QWidget *RepaymentListPage::createTopRow() {
    auto *row = new QWidget(this);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    toolbar_ = new CountedFilterToolbar(row);
    toolbar_->setObjectName(QStringLiteral("repaymentFilterToolbar"));
    toolbar_->setItems(filterItems(std::nullopt));
    connect(toolbar_, &CountedFilterToolbar::chosen, this, &RepaymentListPage::chooseStatus);
    search_ = new CommonSearchView(QStringLiteral("请输入债务方姓名"), [this](const QString &) { reload(); }, row);
    search_->setFixedWidth(280);
    search_->setStyleSheet(QStringLiteral("#commonSearchView { background: transparent; }"));
    search_->field()->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; border: 1px solid %1;"
                                                   " border-radius: 4px; padding: 0 6px; }"
                                                   "QLineEdit:focus { border-color: %2; }")
                                        .arg(Theme::css(Theme::divider()), Theme::css(Theme::brand())));
    search_->field()->setText(caseAreaSearchText_ ? caseAreaSearchText_() : QString());
    export_ = new QPushButton(QStringLiteral("导出"), row);
    export_->setObjectName(QStringLiteral("repaymentExport"));
    export_->setCursor(Qt::PointingHandCursor);
    connect(export_, &QPushButton::clicked, this, &RepaymentListPage::exportCsv);
    layout->addWidget(toolbar_, 1);
    layout->addWidget(export_);
    layout->addWidget(search_);
    return row;
}

OverlayDialog *RepaymentListPage::billWindow() const { return bill_; }

QString RepaymentListPage::searchText() const { return search_->field()->text(); }

void RepaymentListPage::reload() {
    QPointer<RepaymentListPage> self(this);
    std::weak_ptr<RepaymentListModel> weak = model_;
    model_->refresh(false, searchText()).then([self, weak](const QList<RepaymentInfo> &) { showFailure(self, weak); });
}

void RepaymentListPage::chooseStatus(int key) {
    QPointer<RepaymentListPage> self(this);
    std::weak_ptr<RepaymentListModel> weak = model_;
    model_->filter(key == allRepayments ? std::nullopt : std::optional(RepaymentStatus(key))).then([self, weak] {
        showFailure(self, weak);
    });
}

void RepaymentListPage::pullDown() {
    search_->field()->clear();
    if (clearSearch_) {
        clearSearch_();
    }
    reload();
}

void RepaymentListPage::showCondition() { toolbar_->setItems(filterItems(model_->condition())); }

void RepaymentListPage::openBill(int row) {
    if (row < 0 || row >= rows_->rowCount()) {
        return;
    }
    auto *note = new RepaymentNotePage(rows_->item(row).caseId);
    bill_ = DialogHelper::showRightWindow(note, this, QStringLiteral("还款单"));
}

void RepaymentListPage::exportCsv() {
    const QString name = QStringLiteral("还款记录_%1.csv").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    const QString path = SaveFilePicker::pickSavePath(this, name, QStringLiteral("CSV (*.csv)"));
    if (path.isEmpty()) {
        return;
    }
    if (CsvWriter::save(path, model_->exportRows())) {
        Feedback::showSuccess(QStringLiteral("导出成功"));
    } else {
        Feedback::showError(QStringLiteral("导出失败"));
    }
}
