/*
 * Wires the organization search: a submitted box and a reload search from page 1 through model_, a
 * pull repeats the search with the current text, and the first load asks for an empty text so the
 * list opens on the no-result view. OrganizationRowDelegate draws the rows from the roles that
 * rowData supplies. A tap on a row, the delegate's button and Enter on the current row all end in
 * emitForRow, which turns a row number into organizationChosen or applyRequested. When rows carry
 * the apply button, a plain tap emits nothing.
 */
#include "ui/pages/organization/organization_search_list.h"

#include "ui/components/common_search_view.h"
#include "ui/components/refresh_list_view.h"
#include "ui/pages/organization/organization_row_delegate.h"
#include "ui/view_state/paged_list_scaffold.h"
#include "view_model/base/list_row_model.h"
#include "view_model/organization/search_organization_model.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QVBoxLayout>

namespace {

// Answers the list model for one hit. Accessibility and tooltip get one line: for name "X" and id
// "42" with the join panel's label it is "X 机构ID：42", plus " 申请加入" when rows carry the button. The
// delegate's two custom roles get the raw name and id, and any other role gets an empty QVariant.
QVariant rowData(const OrganizationItem &item, int role, const OrganizationRowDelegate &delegate, bool applies) {
    // A hit without a company name gets an empty name in every text.
    const QString name = item.companyName.value_or(QString());
    switch (role) {
    case Qt::AccessibleTextRole:
    case Qt::ToolTipRole:
        return name + QLatin1Char(' ') + delegate.idLine(item.id) +
               (applies ? QLatin1Char(' ') + OrganizationRowDelegate::applyText() : QString());
    case OrganizationRowDelegate::nameRole:
        return name;
    case OrganizationRowDelegate::idRole:
        return item.id;
    default:
        return QVariant();
    }
}

}  // namespace

OrganizationSearchList::OrganizationSearchList(AddressService &addresses, OpenService &open, const Settings &settings,
                                               QWidget *parent)
    : QWidget(parent), model_(std::make_shared<SearchOrganizationModel>(addresses, open, settings.signedIn)),
      searchView_(new CommonSearchView(
          QStringLiteral("机构名称/机构ID"), [this](const QString &) { search(); }, this)),
      list_(new RefreshListView()),
      delegate_(new OrganizationRowDelegate(settings.idLabel, settings.withApplyButton, this)),
      withApplyButton_(settings.withApplyButton) {
    setObjectName(QStringLiteral("organizationSearchList"));
    searchView_->field()->setAccessibleName(QStringLiteral("机构名称/机构ID"));
    QListView *rows = list_->listView();
    rows->setObjectName(QStringLiteral("organizationRows"));
    rows->setAccessibleName(QStringLiteral("机构"));
    rows->setStyleSheet(QStringLiteral("QListView { outline: none; background: white; }"));
    rows->setCursor(Qt::PointingHandCursor);
    // The filter lets eventFilter see Enter before the list view handles the key.
    rows->installEventFilter(this);
    // A tap on the row body goes through as a choice and the delegate's button as an application,
    // both through the same bounds check in emitForRow.
    connect(rows, &QListView::clicked, this, [this](const QModelIndex &index) { emitForRow(index.row(), false); });
    connect(delegate_, &OrganizationRowDelegate::applyClicked, this,
            [this](const QModelIndex &index) { emitForRow(index.row(), true); });

    // Copied into locals so the row lambda does not capture this; the delegate and the row model
    // are both given this widget as parent.
    const OrganizationRowDelegate *delegate = delegate_;
    const bool applies = withApplyButton_;
    PagedListSettings scaffold;
    scaffold.rows = new ListRowModel<OrganizationItem>(
        model_,
        [delegate, applies](const OrganizationItem &item, int role) { return rowData(item, role, *delegate, applies); },
        this);
    scaffold.delegate = delegate_;
    // Reload and a submitted box pass true and a pull passes false, so only an explicit search
    // starts over from page 1 behind the busy view.
    scaffold.reload = [this] { search(); };
    scaffold.pullDown = [this] { model_->refresh(false, searchText()); };
    // Nothing is searched before the user asks: the list starts empty on the no-result view.
    scaffold.firstLoad = [this] { model_->refresh(false, QString()); };
    scaffold.host.emptyMessage = QStringLiteral("无查询结果");
    scaffold.host.emptyImage = QStringLiteral("assets/images/未搜索到相关内容.svg");

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(searchView_);
    layout->addWidget(scaffoldPagedList(this, model_, list_, std::move(scaffold)), 1);
}

QString OrganizationSearchList::searchText() const { return searchView_->field()->text(); }

void OrganizationSearchList::search() { model_->refresh(true, searchText()); }

// Row numbers outside model_->list are dropped, so a stale index does nothing. The item is copied,
// so the signal carries a value of its own.
void OrganizationSearchList::emitForRow(int row, bool apply) {
    if (row < 0 || row >= model_->list.size()) {
        return;
    }
    const OrganizationItem organization = model_->list.at(row);
    if (apply) {
        Q_EMIT applyRequested(organization);
    } else if (!withApplyButton_) {
        Q_EMIT organizationChosen(organization);
    }
}

// Enter on a row does what its tap (or its button) does.
bool OrganizationSearchList::eventFilter(QObject *watched, QEvent *event) {
    if (watched == list_->listView() && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        const QModelIndex current = list_->listView()->currentIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()) {
            // Enter follows the panel's mode: it applies when rows have the button and chooses
            // otherwise. Returning true keeps the list from also acting on the key.
            emitForRow(current.row(), withApplyButton_);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}
