#pragma once

#include "model/entity/home/information_info.h"

#include <QWidget>

#include <array>
#include <optional>

class InformationList;
class InformationService;
class NewsDetailPage;
class QStackedWidget;
class QTabBar;

// "热门资讯": at the left a column of fixed width with the tabs "推荐" and "公告" over their lists
// (each made when its tab is first shown and kept), at the right the reading pane. The pane shows
// the chosen article of the current tab, the first recommended one when the page opens.
class NewsListPage : public QWidget {
    Q_OBJECT
public:
    // With `article`, the page opens on it instead of the first recommended article.
    explicit NewsListPage(InformationService &service, std::optional<InformationInfo> article = std::nullopt,
                          QWidget *parent = nullptr);

    static constexpr int listColumnWidth = 400;
    static const QStringList tabTitles;

    // The route's argument: none, or the article to open (an InformationInfo).
    static NewsListPage *fromArgument(const QVariant &argument, InformationService &service);
    static bool acceptsArgument(const QVariant &argument);

    QTabBar *tabs() const { return tabs_; }
    // The list of a tab; none until the tab was first shown.
    InformationList *list(int tab) const { return lists_.at(size_t(tab)); }
    NewsDetailPage *detail() const { return detail_; }

private:
    void showTab(int tab);
    InformationList *buildList(int tab);

    InformationService &service_;
    QTabBar *tabs_;
    QStackedWidget *listStack_;
    std::array<InformationList *, 2> lists_{};
    NewsDetailPage *detail_;
};
