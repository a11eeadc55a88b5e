/*
 * Shows the pending membership applications of one organization in a pull-to-refresh list.
 * ApplyListModel holds the applications, and ListRowModel exposes them to the QListView through
 * rowData. After every reset or insert, placeRows sets an EmpApplyRow widget into each cell. The
 * row buttons lead to approve, or to askToRefuse and then refuse; each sends the decision through
 * the model under the progress dialog, guarded by deciding_, then refreshes. reload serves the
 * first load and retries, while reloadQuietly serves pull-down and notices.
 */
#include "ui/pages/organization/apply_manager_page.h"

#include "manager/feedback.h"
#include "ui/components/refresh_list_view.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/dialog/right_window.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/organization/emp_apply_row.h"
#include "ui/style/theme.h"
#include "ui/view_state/paged_list_scaffold.h"
#include "view_model/address_book/address_book_notices.h"
#include "view_model/base/list_row_model.h"
#include "view_model/organization/apply_list_model.h"

#include <QListView>
#include <QPointer>
#include <QVBoxLayout>

namespace {

// The cell's visible content is its index widget, so rows only supply accessible text and size. A
// name of "A" with no mobile gives "A " with a trailing space. The width of 0 leaves the width to
// the view.
QVariant rowData(const EmpApplyItem &application, int role) {
    switch (role) {
    case Qt::AccessibleTextRole:
        return application.employeeName.value_or(QString()) + QLatin1Char(' ') + application.mobile.value_or(QString());
    case Qt::SizeHintRole:
        return QSize(0, EmpApplyRow::rowHeight + EmpApplyRow::rowGap);
    default:
        return QVariant();
    }
}

}  // namespace

ApplyManagerPage::ApplyManagerPage(AddressService &service, std::optional<QString> companyId, QWidget *parent)
    : QWidget(parent), companyId_(companyId.value_or(QString())), model_(std::make_shared<ApplyListModel>(service)),
      list_(new RefreshListView()) {
    setObjectName(QStringLiteral("applyManagerPage"));
    Theme::fillBackground(this, Theme::backdrop());
    QListView *rows = list_->listView();
    rows->setObjectName(QStringLiteral("applyRows"));
    rows->setAccessibleName(QStringLiteral("新的成员"));
    // No selection, because rows act only through their own buttons.
    rows->setSelectionMode(QAbstractItemView::NoSelection);
    rows->setStyleSheet(QStringLiteral("QListView { outline: none; background: transparent; }"));

    PagedListSettings settings;
    settings.rows = new ListRowModel<EmpApplyItem>(model_, rowData, this);
    settings.reload = [this] { reload(); };
    settings.pullDown = [this] { reloadQuietly(); };
    settings.host.emptyMessage = QStringLiteral("暂无新成员申请加入机构");
    settings.host.emptyRetries = true;
    // The first load and the retry both run reload, so both show the busy state.
    settings.firstLoad = settings.reload;
    // The row model is kept before settings is moved into scaffoldPagedList, after which
    // settings.rows is not read again.
    QAbstractItemModel *items = settings.rows;
    auto *host = scaffoldPagedList(this, model_, list_, std::move(settings));
    // After the view's own handling, which drops the widgets of the rows it resets.
    connect(items, &QAbstractItemModel::modelReset, this, &ApplyManagerPage::placeRows);
    connect(items, &QAbstractItemModel::rowsInserted, this, &ApplyManagerPage::placeRows);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 16, 16, 4);
    layout->addWidget(host);
}

OverlayDialog *ApplyManagerPage::show(QWidget *context, AddressService &service, std::optional<QString> companyId,
                                      std::function<void()> closed) {
    // The closed callback ignores the window's result value and is skipped when empty.
    return DialogHelper::showRightWindow(new ApplyManagerPage(service, std::move(companyId)), context,
                                         QStringLiteral("新的成员"), 2.6,
                                         [closed = std::move(closed)](const QVariant &) {
                                             if (closed) {
                                                 closed();
                                             }
                                         });
}

// Page 1 behind the busy view: the first load and the retry of the error and empty views.
void ApplyManagerPage::reload() { model_->refresh(true, companyId_); }

// Each application is a row of widgets standing in its cell of the list.
void ApplyManagerPage::placeRows() {
    QListView *rows = list_->listView();
    QAbstractItemModel *items = rows->model();
    for (int row = 0; row < items->rowCount(); ++row) {
        const QModelIndex index = items->index(row, 0);
        // rowsInserted reruns over every row, so cells that already hold a widget are skipped.
        // Rows beyond model_->list, where the item model counts more rows than the list holds, are
        // skipped as well.
        if (rows->indexWidget(index) || row >= model_->list.size()) {
            continue;
        }
        // A copy of the application, so both lambdas keep it after the list is refreshed.
        const EmpApplyItem application = model_->list.at(row);
        auto *widget = new EmpApplyRow(application);
        connect(widget, &EmpApplyRow::approveClicked, this, [this, application] { approve(application); });
        connect(widget, &EmpApplyRow::refuseClicked, this, [this, application] { askToRefuse(application); });
        rows->setIndexWidget(index, widget);
    }
}

// Unlike reload this calls refresh(false), and its result goes to tellReloadFailure together with
// the page and the model.
void ApplyManagerPage::reloadQuietly() { tellReloadFailure(this, model_, model_->refresh(false, companyId_)); }

void ApplyManagerPage::followNotices(AddressBookNotices &notices) {
    connect(&notices, &AddressBookNotices::applicationFiled, this, &ApplyManagerPage::reloadQuietly);
}

QCoro::Task<> ApplyManagerPage::approve(EmpApplyItem application) {
    // A click while another decision is running is dropped.
    if (deciding_) {
        co_return;
    }
    deciding_ = true;
    // The QPointer tells whether the page was destroyed during the await. If it was, the coroutine
    // returns without touching members, and deciding_ is left as it is.
    QPointer<ApplyManagerPage> self(this);
    QCoro::Task<bool> decision = model_->handleApply(application.id, true, QString());
    const bool approved = co_await showProgressDialog(std::move(decision));
    if (!self) {
        co_return;
    }
    deciding_ = false;
    // A failed approval shows nothing here, and the list stays as it was.
    if (approved) {
        model_->refresh(false, companyId_);
        Feedback::showSuccess(QStringLiteral("通过审核"));
    }
}

void ApplyManagerPage::askToRefuse(const EmpApplyItem &application) {
    // Checked before the dialog opens. refuse checks again, because a decision may start while the
    // dialog is open.
    if (deciding_) {
        return;
    }
    QPointer<ApplyManagerPage> self(this);
    DialogHelper::showTextInputDialog(this, QStringLiteral("请填写拒绝理由"), QStringLiteral("拒绝理由"), QString(), {},
                                      [self, application](const std::optional<QString> &reason) {
                                          // refuse runs only when the page still exists and a
                                          // reason came back.
                                          if (self && reason) {
                                              self->refuse(application, *reason);
                                          }
                                      });
}

QCoro::Task<> ApplyManagerPage::refuse(EmpApplyItem application, QString reason) {
    if (deciding_) {
        co_return;
    }
    deciding_ = true;
    QPointer<ApplyManagerPage> self(this);
    QCoro::Task<bool> decision = model_->handleApply(application.id, false, reason);
    const bool refused = co_await showProgressDialog(std::move(decision));
    if (!self) {
        co_return;
    }
    deciding_ = false;
    // A failed refusal shows an error and keeps the page open.
    if (!refused) {
        Feedback::showError(QStringLiteral("拒绝出错"));
        co_return;
    }
    model_->refresh(false, companyId_);
    Feedback::showSuccess(QStringLiteral("已拒绝"));
    // Unlike an approval, a successful refusal closes whatever holds the page.
    closeHolder();
}

void ApplyManagerPage::closeHolder() {
    // Inside a right window, the window finishes. Otherwise the page is popped only when it is the
    // top of a stack that can pop.
    if (RightWindow *window = RightWindow::of(this)) {
        window->finish();
        return;
    }
    PageStack *stack = PageStack::of(this);
    if (stack && stack->canPop() && stack->top() == this) {
        stack->pop();
    }
}
