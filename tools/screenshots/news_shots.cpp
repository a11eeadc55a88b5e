/*
 * Saves three pictures of the news page. It stores the demo user as the signed-in user, then
 * pushes a NewsListPage and saves the recommended list. If that list holds the demo user's liked
 * article, it selects the article and saves again. Last, it switches to the second tab and saves
 * the notices.
 */
#include "news_shots.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/service/information_service.h"
#include "shot_support.h"
#include "support/demo_people.h"
#include "ui/pages/news/information_list.h"
#include "ui/pages/news/news_list_page.h"
#include "view_model/home/information_model.h"

#include <QTabBar>

using namespace ShotSupport;

namespace {

// The row of the article, if the list holds it.
std::optional<int> rowOf(const InformationList &list, const QString &id) {
    // This is a linear scan of the list's model, and it returns the first row whose id matches.
    // When no row matches it returns nullopt, and the caller then skips the liked-article picture
    // without failing.
    const QList<InformationInfo> &articles = list.model()->list;
    for (int row = 0; row < articles.size(); ++row) {
        if (articles.at(row).id == id) {
            return row;
        }
    }
    return std::nullopt;
}

}  // namespace

void NewsShots::shootAll() {
    StorageManager::putObject(StorageKeys::user, signInDemoUser());
    AppWindow app(QSize(1280, 820));
    auto *page = new NewsListPage(InformationService::instance());
    app.stack->push(page, PageStack::Transition::none);
    wait(1500);
    save(&app.window, QStringLiteral("page_news_list"));

    // Tab 0 is the recommended list; the notices tab is index 1, which is switched to below.
    InformationList *recommended = page->list(0);
    if (const std::optional<int> row = rowOf(*recommended, DemoPeople::likedArticleId)) {
        recommended->select(*row);
        wait(1500);
        save(&app.window, QStringLiteral("page_news_article_liked"));
    }
    page->tabs()->setCurrentIndex(1);
    wait(1500);
    save(&app.window, QStringLiteral("page_news_notices"));
}
