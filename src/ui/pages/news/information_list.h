#pragma once

#include "model/entity/home/information_info.h"
#include "model/entity/home/information_type.h"

#include <QWidget>

#include <memory>
#include <optional>

class InformationModel;
class InformationService;
class NewsItem;
class RefreshListView;
template <typename T>
class ListRowModel;

// The articles of one kind behind a pull-to-refresh list, loaded as soon as the list is made. The
// list remembers the chosen row: while it is active, every reload shows that row's article again
// (the first row's while none is chosen), and so does becoming active.
class InformationList : public QWidget {
    Q_OBJECT
public:
    InformationList(InformationService &service, InformationType type, QWidget *parent = nullptr);
    ~InformationList() override;

    InformationModel *model() const { return model_.get(); }
    RefreshListView *view() const { return view_; }
    NewsItem *item(int row) const;
    std::optional<int> selectedRow() const { return selectedRow_; }

    void setActive(bool active);
    // The article the first load chooses; when the list does not hold it, the load chooses none.
    void preferArticle(const QString &id);
    void select(int row);

Q_SIGNALS:
    void articleChosen(const InformationInfo &article);

private:
    void placeRows();
    void showSelection();
    void chooseAfterReload();

    std::shared_ptr<InformationModel> model_;
    ListRowModel<InformationInfo> *rows_;
    RefreshListView *view_;
    std::optional<int> selectedRow_;
    std::optional<QString> preferredId_;
    bool active_ = false;
};
