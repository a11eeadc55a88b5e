/*
 * Builds the repayment page: a top row with a counted state filter, the export button and a search
 * box, above a paged card grid that scaffoldPagedList sets up. RepaymentListModel does the loading
 * and filtering. Its changed signal refreshes the toolbar counts, and changes to the model, its
 * loading state or the refresh footer recompute whether export is allowed. Search, pull-down and
 * state choice each call the model and report a failed reload through tellReloadFailure. exportCsv
 * first loads the remaining pages, then writes the model's export rows through CsvWriter.
 */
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
#include "ui/view_state/paged_list_scaffold.h"
#include "util/csv_writer.h"
#include "view_model/base/list_row_model.h"
#include "view_model/case/repayment_list_model.h"
#include "view_model/organization/company_provider.h"
#include "view_model/organization/company_select_model.h"

#include <QDate>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// This is the toolbar key of the "全部" item. Other items use the int value of their
// RepaymentStatus, and chooseStatus maps this key back to no filter.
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

}  // namespace

// The initializers rely on the member order in the header. model_ reads companies_ after it is
// moved in, rows_ wraps model_, and list_ wraps grid_, so reordering these members would hand them
// unset values.
RepaymentListPage::RepaymentListPage(std::function<QString()> searchText, std::function<void()> clearSearch,
                                     std::shared_ptr<CompanySelectModel> companies, CaseService &service,
                                     QWidget *parent)
    : QWidget(parent), caseAreaSearchText_(std::move(searchText)), clearSearch_(std::move(clearSearch)),
      companies_(std::move(companies)), service_(service),
      model_(std::make_shared<RepaymentListModel>(selectedCompanyOf(companies_), service)),
      rows_(new ListRowModel<RepaymentInfo>(model_, &RepaymentCardDelegate::roleData, this)),
      grid_(new CardGridView(RepaymentCardDelegate::unitSize)), list_(new RefreshListView(nullptr, grid_)) {
    setObjectName(QStringLiteral("repaymentListPage"));
    Theme::fillBackground(this, Theme::areaBackground());
    connect(grid_, &CardGridView::cardOpened, this, &RepaymentListPage::openBill);
    connect(model_.get(), &BaseModel::changed, this, &RepaymentListPage::showCondition);
    connect(model_.get(), &BaseModel::changed, this, &RepaymentListPage::updateExportButton);
    connect(model_.get(), &ListChangeModel::loadingChanged, this, &RepaymentListPage::updateExportButton);
    // A later page failing shows only in the refresh footer, so footer changes must also recompute
    // the export button.
    connect(model_->refreshController(), &RefreshController::changed, this, &RepaymentListPage::updateExportButton);

    PagedListSettings settings;
    settings.rows = rows_;
    // The delegate is parented to list_, and it reads rows_, which belongs to this page.
    settings.delegate = new RepaymentCardDelegate(rows_, list_);
    settings.reload = [this] { reload(); };
    settings.pullDown = [this] { pullDown(); };
    // Busy, then page 1 with the text the box starts with.
    settings.firstLoad = [this] { model_->refresh(true, this->searchText()); };
    // Another organization's repayments show as a rebuild does: page 1 with the box's text.
    settings.companies = companies_;
    settings.host.emptyRetries = true;
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 0);
    layout->setSpacing(8);
    layout->addWidget(createTopRow());
    layout->addWidget(scaffoldPagedList(this, model_, list_, std::move(settings)), 1);
    // Sets the button's first state from the model before any of the signals above have fired.
    updateExportButton();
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
    // The typed text passed in is ignored: reload reads the same field through searchText().
    search_ = new CommonSearchView(QStringLiteral("请输入债务方姓名"), [this](const QString &) { reload(); }, row);
    search_->setFixedWidth(280);
    search_->setStyleSheet(QStringLiteral("#commonSearchView { background: transparent; }"));
    search_->field()->setStyleSheet(QStringLiteral("QLineEdit { background: white; color: black; border: 1px solid %1;"
                                                   " border-radius: 4px; padding: 0 6px; }"
                                                   "QLineEdit:focus { border-color: %2; }")
                                        .arg(Theme::css(Theme::divider()), Theme::css(Theme::brand())));
    // The box starts with the case area's text, or empty when no callback was given.
    search_->field()->setText(caseAreaSearchText_ ? caseAreaSearchText_() : QString());
    export_ = new QPushButton(QStringLiteral("导出"), row);
    export_->setObjectName(QStringLiteral("repaymentExport"));
    export_->setCursor(Qt::PointingHandCursor);
    export_->setFixedHeight(32);
    export_->setMinimumWidth(88);
    export_->setFont(Theme::font(14));
    export_->setStyleSheet(Theme::outlinedButtonStyle(Theme::brand(), Theme::brand(), 4) +
                           QStringLiteral("QPushButton:disabled { color: #BBBBBB; border-color: #DDDDDD; }"));
    connect(export_, &QPushButton::clicked, this, [this] { exportCsv(); });
    layout->addWidget(toolbar_, 1);
    layout->addWidget(export_);
    layout->addWidget(search_);
    return row;
}

OverlayDialog *RepaymentListPage::billWindow() const { return bill_; }

QString RepaymentListPage::searchText() const { return search_->field()->text(); }

void RepaymentListPage::reload() { tellReloadFailure(this, model_, model_->refresh(false, searchText())); }

void RepaymentListPage::chooseStatus(int key) {
    tellReloadFailure(this, model_,
                      model_->filter(key == allRepayments ? std::nullopt : std::optional(RepaymentStatus(key))));
}

void RepaymentListPage::pullDown() {
    // The field is cleared before reload, so the reload sends an empty text. clearSearch_ lets the
    // case area clear its own copy as well.
    search_->field()->clear();
    if (clearSearch_) {
        clearSearch_();
    }
    reload();
}

void RepaymentListPage::showCondition() { toolbar_->setItems(filterItems(model_->condition())); }

void RepaymentListPage::openBill(int row) {
    // A row outside the current rows is ignored, and no window opens.
    if (row < 0 || row >= rows_->rowCount()) {
        return;
    }
    auto *note = new RepaymentNotePage(rows_->item(row).caseId, service_);
    // bill_ is a QPointer, so it becomes null once the window is destroyed.
    bill_ = DialogHelper::showRightWindow(note, this, QStringLiteral("还款单"));
}

// Only a list that answers for the current filter, whole and without failure, may be written out.
void RepaymentListPage::updateExportButton() {
    // export_ is null until createTopRow runs. While exporting_ is set, exportCsv controls the
    // button, so model signals must not re-enable it during the load.
    if (!export_ || exporting_) {
        return;
    }
    const bool footerFailed = model_->refreshController()->footer() == RefreshController::Footer::failed;
    export_->setEnabled(!model_->isBusy() && !model_->isError() && !model_->isLoading() && !footerFailed &&
                        !model_->list.isEmpty());
}

QCoro::Task<> RepaymentListPage::exportCsv() {
    // A direct call to this public method while export is not allowed does nothing.
    if (!export_->isEnabled()) {
        co_return;
    }
    // The file name carries today's date in yyyyMMdd form.
    const QString name = QStringLiteral("还款记录_%1.csv").arg(QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
    const QString path = SaveFilePicker::pickSavePath(this, name, QStringLiteral("CSV (*.csv)"));
    // An empty path ends the export before any page is loaded.
    if (path.isEmpty()) {
        co_return;
    }
    // The page may be destroyed while the load is awaited, and self checks for that. The local
    // shared_ptr keeps the model alive for loadRemainingPages and for exportRows afterwards.
    QPointer<RepaymentListPage> self(this);
    const std::shared_ptr<RepaymentListModel> model = model_;
    exporting_ = true;
    export_->setEnabled(false);
    export_->setText(QStringLiteral("加载中…"));
    // The progress callback may run after the page is gone, so it checks self before touching the
    // button.
    QCoro::Task<bool> loading = model->loadRemainingPages([self](qsizetype rows) {
        if (self) {
            self->export_->setText(QStringLiteral("已加载 %1 条").arg(rows));
        }
    });
    const bool whole = co_await loading;
    if (!self) {
        co_return;
    }
    // exporting_ is cleared first, because updateExportButton returns early while it is set.
    exporting_ = false;
    export_->setText(QStringLiteral("导出"));
    updateExportButton();
    // If not every page loaded, nothing is written, so a file never holds only part of the filter.
    if (!whole) {
        Feedback::showError(QStringLiteral("还款记录未能全部加载，未导出"));
        co_return;
    }
    const QList<QStringList> rows = model->exportRows();
    if (CsvWriter::save(path, rows)) {
        // The first row is not counted, so 51 rows report 50 records.
        Feedback::showSuccess(QStringLiteral("已导出 %1 条还款记录").arg(rows.size() - 1));
    } else {
        Feedback::showError(QStringLiteral("导出失败"));
    }
}
