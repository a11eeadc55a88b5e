#include "ui/pages/root/root_tab_table.h"

#include "net/service/app_version_service.h"
#include "net/service/case_service.h"
#include "net/service/mediate_service.h"
#include "net/service/system_service.h"
#include "ui/pages/case/case_page.h"
#include "ui/pages/home/home_page.h"
#include "ui/pages/message/message_page.h"
#include "ui/pages/root/tab_placeholder_page.h"

namespace {

// An area whose own page is still to come: its title, and the organization chip where the
// area works for an organization.
std::function<QWidget *(const TabDependencies &)> placeholder(const QString &title, bool withOrganization) {
    return [title, withOrganization](const TabDependencies &dependencies) -> QWidget * {
        return new TabPlaceholderPage(title, withOrganization ? dependencies.companies : nullptr);
    };
}

QWidget *buildHomePage(const TabDependencies &dependencies) {
    return new HomePage(dependencies.companies, dependencies.tabModel,
                        HomeModel::Services{*dependencies.messages, CaseService::instance(), SystemService::instance(),
                                            AppVersionService::instance()});
}

QWidget *buildCasePage(const TabDependencies &dependencies) {
    return new CasePage(dependencies.companies, dependencies.tabModel, MediateService::instance(),
                        CaseService::instance());
}

QWidget *buildMessagePage(const TabDependencies &dependencies) {
    return new MessagePage(dependencies.unread, *dependencies.messages);
}

}  // namespace

const std::array<RootTabEntry, rootTabCount> &rootTabTable() {
    static const std::array<RootTabEntry, rootTabCount> table = {
        // The home page reloads the organizations itself whenever it becomes current.
        RootTabEntry{RootTab::home, QStringLiteral("首页"), QStringLiteral("icon_tab_home"), false, false,
                     buildHomePage},
        RootTabEntry{RootTab::cases, QStringLiteral("案件"), QStringLiteral("icon_tab_case"), true, true,
                     buildCasePage},
        RootTabEntry{RootTab::addressList, QStringLiteral("通讯录"), QStringLiteral("icon_tab_address"), true, false,
                     placeholder(QStringLiteral("通讯录"), true)},
        RootTabEntry{RootTab::message, QStringLiteral("消息"), QStringLiteral("icon_tab_news"), false, false,
                     buildMessagePage},
        RootTabEntry{RootTab::mine, QStringLiteral("我的"), QStringLiteral("icon_tab_mine"), false, false,
                     placeholder(QStringLiteral("我的"), false)},
    };
    return table;
}

const RootTabEntry &rootTabEntry(RootTab tab) { return rootTabTable().at(size_t(rootTabIndex(tab))); }
