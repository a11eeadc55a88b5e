/*
 * Holds the frame's area table: one entry per side-bar position, with its label, its icon name,
 * the two flags and a builder that makes the area's first page from the shared dependencies. The
 * table is a function-local static, built on the first call and returned by reference. Both
 * rootTabEntry and the frame index it by rootTabIndex, so the order of the entries must follow
 * that index.
 */
#include "ui/pages/root/root_tab_table.h"

#include "net/service/address_service.h"
#include "net/service/app_version_service.h"
#include "net/service/case_service.h"
#include "net/service/information_service.h"
#include "net/service/system_service.h"
#include "ui/pages/address_book/address_book_page.h"
#include "ui/pages/address_book/address_book_routes.h"
#include "ui/pages/case/case_page.h"
#include "ui/pages/case/case_routes.h"
#include "ui/pages/home/home_page.h"
#include "ui/pages/message/message_page.h"
#include "ui/pages/profile/profile_routes.h"

namespace {

// The message service comes from the dependencies; the other services come from their singletons.
QWidget *buildHomePage(const TabDependencies &dependencies) {
    return new HomePage(dependencies.companies, dependencies.tabModel,
                        HomeModel::Services{*dependencies.messages, CaseService::instance(), SystemService::instance(),
                                            AppVersionService::instance(), InformationService::instance()});
}

// After the case page is built, ProfileRoutes lays the qualification prompt over it, using the
// same dependencies, so their tabModel must already be set.
QWidget *buildCasePage(const TabDependencies &dependencies) {
    auto *page = new CasePage(dependencies.companies, dependencies.tabModel, CaseRoutes::services());
    ProfileRoutes::layQualificationPromptOver(page, dependencies);
    return page;
}

// Needs dependencies.addressBookNotices, which the frame sets before it calls the builders.
QWidget *buildMessagePage(const TabDependencies &dependencies) {
    return new MessagePage(dependencies.unread, *dependencies.messages, AddressService::instance(),
                           dependencies.addressBookNotices);
}

}  // namespace

// Only the case and address-book areas reload the organizations when selected, and only the case
// area is watermarked.
const std::array<RootTabEntry, rootTabCount> &rootTabTable() {
    static const std::array<RootTabEntry, rootTabCount> table = {
        // The home page reloads the organizations itself whenever it becomes current.
        RootTabEntry{RootTab::home, QStringLiteral("首页"), QStringLiteral("icon_tab_home"), false, false,
                     buildHomePage},
        RootTabEntry{RootTab::cases, QStringLiteral("案件"), QStringLiteral("icon_tab_case"), true, true,
                     buildCasePage},
        RootTabEntry{RootTab::addressList, QStringLiteral("通讯录"), QStringLiteral("icon_tab_address"), true, false,
                     AddressBookRoutes::addressBookPage},
        RootTabEntry{RootTab::message, QStringLiteral("消息"), QStringLiteral("icon_tab_news"), false, false,
                     buildMessagePage},
        RootTabEntry{RootTab::mine, QStringLiteral("我的"), QStringLiteral("icon_tab_mine"), false, false,
                     ProfileRoutes::minePage},
    };
    return table;
}

// at() throws std::out_of_range for an index outside the array instead of reading past it.
const RootTabEntry &rootTabEntry(RootTab tab) { return rootTabTable().at(size_t(rootTabIndex(tab))); }
