/*
 * Takes the screenshots of the registration page and of the address book against demo data. Each
 * scene builds its own AppWindow, pushes one page onto its stack without a transition, waits a
 * fixed number of milliseconds for data to load and saves the window under a picture name. The
 * address book and member search scenes first sign in as a demo user; registration instead removes
 * the stored user.
 */
#include "address_book_shots.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/service/address_service.h"
#include "net/service/user_service.h"
#include "shot_support.h"
#include "support/demo_people.h"
#include "ui/components/common_search_view.h"
#include "ui/pages/address_book/address_book_page.h"
#include "ui/pages/address_book/address_book_routes.h"
#include "ui/pages/address_book/address_list_search_page.h"
#include "ui/pages/root/tab_dependencies.h"
#include "ui/pages/session/register_page.h"
#include "ui/pages/session/session_routes.h"
#include "view_model/session/user_model.h"

#include <QLineEdit>

using namespace ShotSupport;

namespace {

void shootRegistration() {
    StorageManager::remove(StorageKeys::user);
    AppWindow app(QSize(1200, 760));
    app.stack->push(SessionRoutes::registerPage(), PageStack::Transition::none);
    wait(600);
    save(&app.window, QStringLiteral("page_register_landscape"));
    // The portrait picture reuses the loaded page. The window is resized, the stack is given the
    // new rect by hand, and the picture is saved at once without another wait.
    app.window.resize(600, 900);
    app.stack->setGeometry(app.window.rect());
    save(&app.window, QStringLiteral("page_register_portrait"));
}

void shootAddressBook(const QString &mobile, const QString &name) {
    signInAs(mobile);
    AppWindow app(QSize(1200, 760));
    TabDependencies dependencies;
    // Only the user model is set on the dependencies; the rest stay as default-constructed.
    dependencies.userModel = std::make_shared<UserModel>(UserService::instance());
    app.stack->push(AddressBookRoutes::addressBookPage(dependencies), PageStack::Transition::none);
    wait(800);
    save(&app.window, name);
}

void shootMemberSearch() {
    signInAs(DemoPeople::linMobile);
    AppWindow app(QSize(1200, 760));
    auto *page =
        new AddressListSearchPage(AddressService::instance(), std::make_shared<UserModel>(UserService::instance()));
    app.stack->push(page, PageStack::Transition::none);
    wait(300);
    save(&app.window, QStringLiteral("page_member_search_empty"));
    // The first search runs with the field still empty and is saved as the all picture. The second
    // runs after text is typed and is saved as the name picture.
    page->search();
    wait(1200);
    save(&app.window, QStringLiteral("page_member_search_all"));
    page->searchView()->field()->setText(QStringLiteral("林"));
    page->search();
    wait(1200);
    save(&app.window, QStringLiteral("page_member_search_name"));
}

}  // namespace

// Registration runs first, and every later scene signs in on its own before opening its page.
void AddressBookShots::shootAll() {
    shootRegistration();
    shootAddressBook(DemoPeople::linMobile, QStringLiteral("page_address_book_organizations"));
    shootAddressBook(DemoPeople::chenMobile, QStringLiteral("page_address_book_no_organization"));
    shootMemberSearch();
}
