/*
 * Lists a debtor's contacts inside a ViewModelHost, which calls reload() once the model is ready
 * and again on retry. The MediationContactModel loads by the debtor's ID card, the ListRowModel
 * turns its items into rows, and the delegate paints them in a RefreshListView. A stacked widget
 * flips between the list and an empty view on every model change. Pull-to-refresh runs refresh(),
 * which reports its outcome to the RefreshController. In editing mode a click, Enter or the add
 * button opens the modify window, and the list reloads whenever that window closes.
 */
#include "ui/pages/case/mediation_contact_list_page.h"

#include "net/service/mediation_contact_service.h"
#include "ui/components/app_bottom_buttons.h"
#include "ui/components/refresh_list_view.h"
#include "ui/pages/case/mediation_contact_delegate.h"
#include "ui/pages/case/mediation_contact_modify_page.h"
#include "ui/style/theme.h"
#include "ui/view_state/view_model_host.h"
#include "ui/view_state/view_state_view.h"
#include "view_model/base/list_row_model.h"
#include "view_model/base/refresh_controller.h"
#include "view_model/case/mediation_contact_model.h"

#include <QKeyEvent>
#include <QListView>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

MediationContactListPage::MediationContactListPage(QString debtorIdCard, bool viewOnly, std::optional<Company> company,
                                                   MediationContactService &service, QWidget *parent)
    : QWidget(parent), debtorIdCard_(std::move(debtorIdCard)), viewOnly_(viewOnly), company_(std::move(company)),
      service_(service), model_(std::make_shared<MediationContactModel>(service)),
      rows_(new ListRowModel<MediationContactInfo>(model_, &MediationContactDelegate::roleData, this)),
      refresh_(new RefreshController()) {
    // The controller is made without a parent and then given the page, so it is destroyed together
    // with the page.
    refresh_->setParent(this);
    setObjectName(QStringLiteral("mediationContactList"));
    Theme::fillBackground(this, Qt::white);

    ViewModelHost::Settings settings;
    // The first load shows the loading view; a retry from the error view loads quietly.
    settings.onModelReady = [this] { reload(true); };
    settings.onRetry = [this] { reload(false); };  // the error view loads again quietly
    settings.emptyShowsContent = true;             // its own empty view keeps "新增联系人" at hand
    auto *host = new ViewModelHost(model_, buildContent(), settings, this);
    // Every model change picks the list or the empty view again.
    connect(model_.get(), &BaseModel::changed, this, &MediationContactListPage::showRowsOrEmpty);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(host);
}

MediationContactListPage::~MediationContactListPage() = default;

QWidget *MediationContactListPage::buildContent() {
    auto *content = new QWidget();
    buildList();
    // The empty view's action reloads behind the loading view.
    emptyView_ = ViewStateView::empty(QStringLiteral("暂无联系人信息"), QString(), nullptr, [this] { reload(true); });
    rowsOrEmpty_ = new QStackedWidget(content);
    rowsOrEmpty_->addWidget(list_);
    rowsOrEmpty_->addWidget(emptyView_);

    auto *layout = new QVBoxLayout(content);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(rowsOrEmpty_, 1);
    // The add bar exists only in editing mode; add_ stays null when view-only.
    if (!viewOnly_) {
        auto *bar = new AppBottomButton(
            QStringLiteral("新增联系人"), [this] { addContact(); }, content);
        add_ = bar->button();
        layout->addWidget(bar);
    }
    // Called after both stack pages are added, so the first state is right before any change
    // signal arrives.
    showRowsOrEmpty();
    return content;
}

void MediationContactListPage::buildList() {
    list_ = new RefreshListView();
    list_->setModel(rows_);
    // The delegate reads the same rows_ the list shows; hover highlight is on only when rows can
    // be opened.
    list_->setItemDelegate(new MediationContactDelegate(rows_, !viewOnly_, list_));
    QListView *view = list_->listView();
    view->setAccessibleName(QStringLiteral("联系人"));
    view->setStyleSheet(QStringLiteral("QListView { outline: none; background: white; }"));
    list_->bind(refresh_, [this] { refresh(); }, {});
    // The controller is told there are no further pages, since one load brings every contact.
    refresh_->loadNoData();  // every contact comes at once
    if (!viewOnly_) {
        view->setCursor(Qt::PointingHandCursor);
        connect(view, &QListView::clicked, this, [this](const QModelIndex &index) { openContact(index.row()); });
        // Enter on the current row is handled in eventFilter().
        view->installEventFilter(this);
    }
}

void MediationContactListPage::showRowsOrEmpty() {
    // No rows shows the empty view, which keeps the add bar below it.
    rowsOrEmpty_->setCurrentWidget(rows_->rowCount() == 0 ? emptyView_ : static_cast<QWidget *>(list_));
}

void MediationContactListPage::reload(bool busy) { model_->initData(debtorIdCard_, busy); }

QCoro::Task<> MediationContactListPage::refresh() {
    // The QPointer detects a page deleted during the await, and the shared_ptr copy keeps the
    // model alive until the load ends.
    QPointer<MediationContactListPage> self(this);
    const std::shared_ptr<MediationContactModel> model = model_;
    // The task is created before the co_await and runs without the loading view.
    QCoro::Task<bool> load = model->initData(debtorIdCard_, false);
    const bool loaded = co_await load;
    if (!self) {
        co_return;
    }
    if (loaded) {
        // Success or failure ends the pull-to-refresh state accordingly.
        refresh_->refreshCompleted();
    } else {
        refresh_->refreshFailed();
    }
}

void MediationContactListPage::openContact(int row) {
    // Public callers can pass any row, so view-only mode and out-of-range rows are rejected here.
    if (viewOnly_ || row < 0 || row >= rows_->rowCount()) {
        return;
    }
    openForm(rows_->item(row));
}

void MediationContactListPage::addContact() {
    if (viewOnly_) {
        return;
    }
    // A new contact has no id, so the form treats it as new; the company fields are set only when
    // a company was given.
    MediationContactInfo contact;
    if (company_) {
        contact.createCoId = company_->id;
        contact.createCoName = company_->companyName;
    }
    contact.relatedIdCard = debtorIdCard_;
    openForm(contact);
}

void MediationContactListPage::openForm(MediationContactInfo contact) {
    QPointer<MediationContactListPage> self(this);
    // The closed flag is ignored: the list reloads quietly on every close, as long as the page
    // still exists.
    MediationContactModifyPage::show(this, std::move(contact), service_, [self](bool) {
        if (self) {
            self->reload(false);
        }
    });
}

// Enter opens the current row, as a click does.
bool MediationContactListPage::eventFilter(QObject *watched, QEvent *event) {
    // Only Return or Enter with a valid current index is consumed; all other events go on to
    // QWidget.
    if (watched == list_->itemView() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QModelIndex current = list_->itemView()->currentIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()) {
            openContact(current.row());
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
