/*
 * Builds the news page: an app bar with a back action, a fixed-width column with the tab bar over
 * a stack of lists, a divider, and the detail pane. buildList makes a tab's InformationList on
 * first use, keeps it in lists_ at the tab's index and wires its articleChosen signal to the
 * detail pane. showTab switches the stack and keeps only the shown list active. fromArgument and
 * acceptsArgument let the router open the page either plainly or on a given article.
 */
#include "ui/pages/news/news_list_page.h"

#include "ui/components/my_app_bar.h"
#include "ui/components/v_divider.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/news/information_list.h"
#include "ui/pages/news/news_detail_page.h"
#include "ui/style/theme.h"

#include <QHBoxLayout>
#include <QStackedWidget>
#include <QTabBar>
#include <QVBoxLayout>

namespace {

// Indexed by the same tab number as tabTitles and lists_, so all three must keep the same order
// and length.
constexpr InformationType tabTypes[] = {InformationType::recommend, InformationType::notice};

}  // namespace

const QStringList NewsListPage::tabTitles{QStringLiteral("推荐"), QStringLiteral("公告")};

NewsListPage::NewsListPage(InformationService &service, std::optional<InformationInfo> article, QWidget *parent)
    : QWidget(parent), service_(service), tabs_(new QTabBar()), listStack_(new QStackedWidget()),
      detail_(new NewsDetailPage(service)) {
    setObjectName(QStringLiteral("newsListPage"));
    Theme::fillBackground(this, Qt::white);
    tabs_->setObjectName(QStringLiteral("newsTabs"));
    tabs_->setExpanding(true);
    tabs_->setDrawBase(false);
    tabs_->setFont(Theme::font(15));
    // arg fills %1 to %4 in order: muted text for unselected tabs, black for the selected one, the
    // brand colour for its underline, and the divider colour for the underline of every other tab.
    tabs_->setStyleSheet(QStringLiteral("QTabBar::tab { padding: 10px 16px; color: %1; border: none;"
                                        " border-bottom: 2px solid %4; background: white; }"
                                        "QTabBar::tab:selected { color: %2; border-bottom: 2px solid %3; }")
                             .arg(Theme::css(Theme::mutedText()), Theme::css(Theme::black()),
                                  Theme::css(Theme::brand()), Theme::css(Theme::divider())));
    for (const QString &title : tabTitles) {
        tabs_->addTab(title);
    }

    auto *column = new QWidget();
    column->setObjectName(QStringLiteral("newsListColumn"));
    column->setFixedWidth(listColumnWidth);
    auto *columnLayout = new QVBoxLayout(column);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    columnLayout->addWidget(tabs_);
    columnLayout->addWidget(listStack_, 1);

    auto *body = new QHBoxLayout();
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    body->addWidget(column);
    body->addWidget(new VDivider());
    body->addWidget(detail_, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Back pops only when the page sits in a PageStack. Anywhere else the button does nothing.
    layout->addWidget(new MyAppBar(QStringLiteral("热门资讯"), [this] {
        if (PageStack *stack = PageStack::of(this)) {
            stack->pop();
        }
    }));
    layout->addLayout(body, 1);

    // The pane shows the starting article at once. The recommend list is built ahead of
    // showTab(0), which then finds it built, and is told to prefer that article's id.
    if (article) {
        detail_->showArticle(*article);
        buildList(0)->preferArticle(article->id);
    }
    showTab(0);
    // Connected only after showTab(0), so currentChanged emitted while the tabs were being added
    // never reaches showTab. The first tab is therefore set up exactly once.
    connect(tabs_, &QTabBar::currentChanged, this, &NewsListPage::showTab);
}

NewsListPage *NewsListPage::fromArgument(const QVariant &argument, InformationService &service) {
    // Requires the exact type rather than mere convertibility, so any other variant opens the
    // plain page.
    if (argument.canConvert<InformationInfo>() && argument.typeId() == qMetaTypeId<InformationInfo>()) {
        return new NewsListPage(service, argument.value<InformationInfo>());
    }
    return new NewsListPage(service);
}

bool NewsListPage::acceptsArgument(const QVariant &argument) {
    // An absent or null argument, or an InformationInfo, is accepted. Any other type is refused.
    return !argument.isValid() || argument.isNull() || argument.typeId() == qMetaTypeId<InformationInfo>();
}

InformationList *NewsListPage::buildList(int tab) {
    // lists_.at throws for a tab outside 0..1 before tabTypes[tab] is read.
    if (!lists_.at(size_t(tab))) {
        auto *list = new InformationList(service_, tabTypes[tab]);
        connect(list, &InformationList::articleChosen, detail_, &NewsDetailPage::showArticle);
        listStack_->addWidget(list);
        lists_.at(size_t(tab)) = list;
    }
    return lists_.at(size_t(tab));
}

void NewsListPage::showTab(int tab) {
    InformationList *shown = buildList(tab);
    // Every other built list is deactivated before the shown one is activated; lists not yet built
    // are skipped.
    for (InformationList *list : lists_) {
        if (list && list != shown) {
            list->setActive(false);
        }
    }
    listStack_->setCurrentWidget(shown);
    shown->setActive(true);
}
