/*
 * Shows the articles of one InformationType in a pull-to-refresh list, with each row a NewsItem
 * widget set as its cell's index widget. scaffoldPagedList wires loading, pull-down and the empty
 * state. placeRows runs after every reset or insertion and adds widgets to cells that lack one.
 * When the model reports listReplaced, chooseAfterReload picks the preferred article, else the
 * remembered row. select marks the NewsItems and emits articleChosen only while active.
 */
#include "ui/pages/news/information_list.h"

#include "ui/components/refresh_list_view.h"
#include "ui/pages/news/news_item.h"
#include "ui/view_state/paged_list_scaffold.h"
#include "view_model/base/list_row_model.h"
#include "view_model/home/information_model.h"

#include <QListView>
#include <QVBoxLayout>

namespace {

// SizeHintRole makes the view reserve NewsItem::rowHeight for each cell where the widget stands.
QVariant rowData(const InformationInfo &article, int role) {
    switch (role) {
    case Qt::AccessibleTextRole:
        return article.title;
    case Qt::SizeHintRole:
        return QSize(0, NewsItem::rowHeight);
    default:
        return QVariant();
    }
}

}  // namespace

InformationList::InformationList(InformationService &service, InformationType type, QWidget *parent)
    : QWidget(parent), model_(std::make_shared<InformationModel>(service, type)),
      rows_(new ListRowModel<InformationInfo>(model_, rowData, this)), view_(new RefreshListView()) {
    setObjectName(type == InformationType::notice ? QStringLiteral("noticeInformationList")
                                                  : QStringLiteral("recommendInformationList"));
    QListView *rows = view_->listView();
    rows->setSelectionMode(QAbstractItemView::NoSelection);
    rows->setStyleSheet(QStringLiteral("QListView { outline: none; background: white; border: none; }"));

    PagedListSettings settings;
    settings.rows = rows_;
    settings.reload = [this] { model_->initData(); };
    // The pull-down's refresh result goes to tellReloadFailure along with this list and the model.
    settings.pullDown = [this] { tellReloadFailure(this, model_, model_->refresh()); };
    settings.host.emptyRetries = true;
    auto *host = scaffoldPagedList(this, model_, view_, std::move(settings));
    // After the view's own handling, which drops the widgets of the rows it resets.
    connect(rows_, &QAbstractItemModel::modelReset, this, &InformationList::placeRows);
    // After a load-more, placeRows skips cells that already have widgets, so only the new rows get
    // one.
    connect(rows_, &QAbstractItemModel::rowsInserted, this, &InformationList::placeRows);
    connect(model_.get(), &ListChangeModel::listReplaced, this, &InformationList::chooseAfterReload);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(host);
}

InformationList::~InformationList() = default;

NewsItem *InformationList::item(int row) const {
    return qobject_cast<NewsItem *>(view_->listView()->indexWidget(rows_->index(row, 0)));
}

void InformationList::setActive(bool active) {
    active_ = active;
    if (active) {
        showSelection();
    }
}

void InformationList::preferArticle(const QString &id) { preferredId_ = id; }

// Rows outside the model's list are ignored. Every existing widget is updated, so exactly one
// shows as selected.
void InformationList::select(int row) {
    if (row < 0 || row >= model_->list.size()) {
        return;
    }
    selectedRow_ = row;
    for (int each = 0; each < rows_->rowCount(); ++each) {
        if (NewsItem *news = item(each)) {
            news->setSelected(each == row);
        }
    }
    if (active_) {
        Q_EMIT articleChosen(model_->list.at(row));
    }
}

// Each article is a row of widgets standing in its cell of the list.
void InformationList::placeRows() {
    QListView *rows = view_->listView();
    for (int row = 0; row < rows_->rowCount(); ++row) {
        const QModelIndex index = rows_->index(row, 0);
        if (rows->indexWidget(index)) {
            continue;
        }
        auto *news = new NewsItem(rows_->item(row));
        news->setSelected(selectedRow_ == row);
        // The row number is captured by value, so each widget keeps selecting the row it was made
        // for.
        connect(news, &NewsItem::clicked, this, [this, row] { select(row); });
        rows->setIndexWidget(index, news);
    }
}

void InformationList::chooseAfterReload() {
    if (preferredId_) {
        // std::exchange consumes the preference, so later reloads fall back to the remembered row.
        const QString id = *std::exchange(preferredId_, std::nullopt);
        // Cleared first, so when no article has the id, none is selected. If several rows share
        // the id, each is selected in turn and the last stays.
        selectedRow_.reset();
        for (int row = 0; row < model_->list.size(); ++row) {
            if (model_->list.at(row).id == id) {
                select(row);
            }
        }
        return;
    }
    showSelection();
}

void InformationList::showSelection() {
    if (model_->list.isEmpty()) {
        return;
    }
    // The remembered row is used only while it is still in range. If row 7 was chosen and a reload
    // brings 5 articles, row 0 is chosen.
    const int row = selectedRow_ && *selectedRow_ < model_->list.size() ? *selectedRow_ : 0;
    select(row);
}
