/*
 * Saves pictures of an organization's panel in the address book and of the windows it opens, each
 * from one person's view. For each view, shootAs signs the person in, pushes the address book and
 * taps the wanted organization's entry. It then opens the chosen member pages one after another
 * and, optionally, the settings. Each window is finished and waited out before the next one opens,
 * so every picture holds a single window. shootAll runs three views: an administrator and a member
 * of one organization, and the same administrator as a member of another organization.
 */
#include "organization_panel_shots.h"

#include "net/service/user_service.h"
#include "shot_support.h"
#include "support/demo_people.h"
#include "ui/dialog/overlay_dialog.h"
#include "ui/pages/address_book/address_book_page.h"
#include "ui/pages/address_book/address_book_routes.h"
#include "ui/pages/organization/company_info_page.h"
#include "ui/pages/root/tab_dependencies.h"
#include "view_model/address_book/address_book_selection.h"
#include "view_model/address_book/address_list_model.h"
#include "view_model/session/user_model.h"

using namespace ShotSupport;

namespace {

// The address book of the signed-in user with the organization's panel chosen.
CompanyInfoPage *showOrganization(AppWindow &app, const QString &companyId) {
    // Only userModel is filled in here; the address book page takes the rest of the dependencies
    // as default-constructed.
    TabDependencies dependencies;
    dependencies.userModel = std::make_shared<UserModel>(UserService::instance());
    AddressBookPage *book = AddressBookRoutes::addressBookPage(dependencies);
    app.stack->push(book, PageStack::Transition::none);
    wait(1000);
    // Organization entries are addressed by an offset from
    // AddressBookSelection::firstOrganization. For example, the organization at position 2 in the
    // model's list is tapped as firstOrganization + 2.
    const QList<AddressListItem> &organizations = book->model()->list;
    for (int position = 0; position < organizations.size(); ++position) {
        if (organizations.at(position).company.id == companyId) {
            book->tapEntry(AddressBookSelection::firstOrganization + position);
        }
    }
    wait(800);
    // The cast yields null when the panel shown is not a CompanyInfoPage, for example when no
    // entry matched companyId. shootAs then returns without saving anything.
    return qobject_cast<CompanyInfoPage *>(book->currentPanel());
}

// A null window saves nothing. Otherwise it waits, saves the whole app window with the dialog over
// it, then finishes the dialog and waits so it is gone before the next shot.
void shootWindow(AppWindow &app, OverlayDialog *window, const QString &name) {
    if (!window) {
        return;
    }
    wait(800);
    save(&app.window, name);
    window->finish();
    wait(400);
}

// The member page of each member of the panel, named after the bar it shows.
void shootMembers(AppWindow &app, CompanyInfoPage *panel, const QList<std::pair<QString, QString>> &shots) {
    for (const auto &[memberId, name] : shots) {
        // Members are matched by id and only the first match is shot. An id that is not in the
        // panel's members gives no picture for that name.
        const QList<Emp> &members = panel->members();
        for (int index = 0; index < members.size(); ++index) {
            if (members.at(index).id == memberId) {
                shootWindow(app, panel->openMember(index), name);
                break;
            }
        }
    }
}

// The organization's panel as the person sees it (saved when `panelShot` is given), the member pages of
// `memberShots`, and the settings (when `settingsShot` is given).
void shootAs(const QString &mobile, const QString &companyId, const QString &panelShot,
             const QList<std::pair<QString, QString>> &memberShots, const QString &settingsShot = QString()) {
    signInAs(mobile);
    AppWindow app(QSize(1200, 760));
    CompanyInfoPage *panel = showOrganization(app, companyId);
    if (!panel) {
        return;
    }
    if (!panelShot.isEmpty()) {
        save(&app.window, panelShot);
    }
    shootMembers(app, panel, memberShots);
    if (!settingsShot.isEmpty()) {
        shootWindow(app, panel->openSettings(), settingsShot);
    }
}

}  // namespace

void OrganizationPanelShots::shootAll() {
    using namespace DemoPeople;
    // Lin is an administrator of the committee: three member pages, each showing a different
    // bottom bar, plus the settings. Zhou is a member of the same committee: no panel picture and
    // two member pages. Lin then sees the law firm as a plain member.
    shootAs(linMobile, committeeId, QStringLiteral("panel_organization_administrator"),
            {{wangId, QStringLiteral("dialog_member_remove_and_grant")},
             {zhouId, QStringLiteral("dialog_member_remove_and_revoke")},
             {linId, QStringLiteral("dialog_member_super_administrator")}},
            QStringLiteral("dialog_company_settings"));
    shootAs(zhouMobile, committeeId, QString(),
            {{wangId, QStringLiteral("dialog_member_remove")}, {zhouId, QStringLiteral("dialog_member_leave")}});
    shootAs(linMobile, lawFirmId, QStringLiteral("panel_organization_member"),
            {{zhouId, QStringLiteral("dialog_member_no_actions")}});
}
