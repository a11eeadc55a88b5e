#pragma once

#include <QWidget>

#include <functional>
#include <memory>
#include <optional>

class CardGridView;
class CaseReviewListModel;
class CompanySelectModel;
class CountedFilterToolbar;
class MediateService;
class RefreshListView;

// The submitted updates of the selected organization: the filter toolbar over a pull-to-refresh
// grid of cards. The search text lives in the case area's search box, reached through the two
// functions the page is given.
class CaseReviewListPage : public QWidget {
    Q_OBJECT
public:
    CaseReviewListPage(std::function<QString()> searchText, std::function<void()> clearSearch,
                       std::shared_ptr<CompanySelectModel> companies, MediateService &service,
                       QWidget *parent = nullptr);

    std::shared_ptr<CaseReviewListModel> model() const { return model_; }
    CountedFilterToolbar *toolbar() const { return toolbar_; }
    CardGridView *grid() const { return grid_; }
    RefreshListView *list() const { return list_; }

    // Reloads the first page with the text of the search box, as the case area does on a rebuild.
    void reloadWithSearchText();
    // Empties the search box and reloads the first page without a text.
    void reloadClearingSearch();
    // Opens the card's review in the side window; the list reloads when it closes.
    void openReview(int row);

private:
    // The first load shows the busy state.
    void reload(const QString &keyword, bool init = false);

    std::function<QString()> searchText_;
    std::function<void()> clearSearch_;
    std::shared_ptr<CompanySelectModel> companies_;
    MediateService &service_;
    std::shared_ptr<CaseReviewListModel> model_;
    CountedFilterToolbar *toolbar_;
    CardGridView *grid_;
    RefreshListView *list_;
};
