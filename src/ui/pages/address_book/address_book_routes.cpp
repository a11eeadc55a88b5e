/*
 * Registers the "addressListSelect" route, which ignores its argument and builds the member search
 * page from the address service and user model singletons. addressBookPage builds the area with a
 * new list model over the address service, plus the tab model, notices and user model taken from
 * the tab's dependencies.
 */
#include "ui/pages/address_book/address_book_routes.h"

#include "net/service/address_service.h"
#include "net/service/open_service.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/address_book/address_book_page.h"
#include "ui/pages/address_book/address_list_search_page.h"
#include "ui/pages/root/tab_dependencies.h"
#include "view_model/address_book/address_list_model.h"
#include "view_model/session/user_model.h"

void AddressBookRoutes::registerRoutes() {
    AppRouter::registerPage(QStringLiteral("addressListSelect"), [](const QVariant &) {
        return new AddressListSearchPage(AddressService::instance(), UserModel::instance());
    });
}

AddressBookPage *AddressBookRoutes::addressBookPage(const TabDependencies &dependencies) {
    // The create-panel builder is left empty, so the create entry shows the coming-soon panel, and
    // each call gets its own list model.
    return new AddressBookPage(
        AddressBookPage::Dependencies{std::make_shared<AddressListModel>(AddressService::instance()),
                                      &AddressService::instance(),
                                      &OpenService::instance(),
                                      dependencies.tabModel,
                                      dependencies.addressBookNotices,
                                      {},
                                      dependencies.userModel});
}
