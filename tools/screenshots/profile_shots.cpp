/*
 * Saves the mine area, the personal profile and the qualification prompt as different demo people.
 * signedIn signs a person in and builds the user model and a separately loaded company model,
 * bundled as SignedIn so the pages share them. shootMine places a MinePage with one entry
 * selected. shootProfile opens the profile in a right-side window and then the one-field editor
 * over it. shootPrompt uses the shared CompanySelectModel instead and opens the full tab frame on
 * the case area.
 */
#include "profile_shots.h"

#include "net/service/address_service.h"
#include "net/service/file_service.h"
#include "net/service/user_service.h"
#include "shot_support.h"
#include "support/demo_people.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/pages/profile/info_attribute_edit_page.h"
#include "ui/pages/profile/mine_page.h"
#include "ui/pages/profile/person_info_page.h"
#include "ui/pages/profile/profile_routes.h"
#include "ui/pages/root/root_routes.h"
#include "ui/pages/root/tab_page.h"
#include "view_model/organization/company_select_model.h"
#include "view_model/profile/info_model.h"
#include "view_model/root/root_tab.h"
#include "view_model/root/tab_model.h"
#include "view_model/session/user_model.h"

using namespace ShotSupport;

namespace {

// Shared ownership lets both the page and this caller hold the same models for the length of the
// shot.
struct SignedIn {
    std::shared_ptr<UserModel> user;
    std::shared_ptr<CompanySelectModel> companies;
};

// Sign-in comes first, so both models are built for the new person. The company model's loader
// asks AddressService for this person's companies, and the wait gives loadData time before the
// models are handed to the page.
SignedIn signedIn(const QString &mobile) {
    signInAs(mobile);
    auto companies = std::make_shared<CompanySelectModel>([] { return AddressService::instance().getMyCompanyData(); });
    companies->loadData();
    wait(400);
    return {std::make_shared<UserModel>(UserService::instance()), companies};
}

// The entry is selected right after the push, and the wait lets the selected entry's content load
// before saving.
void shootMine(const QString &name, const QString &mobile, QSize size, int entry) {
    const SignedIn who = signedIn(mobile);
    AppWindow app(size);
    TabModel tabs;
    auto *page = new MinePage(who.user, who.companies, &tabs, ProfileRoutes::services());
    app.stack->push(page, PageStack::Transition::none);
    page->selectEntry(entry);
    wait(1500);
    save(&app.window, name);
}

void shootProfile() {
    const SignedIn who = signedIn(DemoPeople::chenMobile);
    AppWindow app(QSize(1200, 760));
    auto model = std::make_shared<InfoModel>(UserService::instance(), FileService::instance(), who.user);
    DialogHelper::showRightWindow(new PersonInfoPage(model, who.companies, who.user), &app.window,
                                  QStringLiteral("个人信息"), 2.2);
    wait(1200);
    save(&app.window, QStringLiteral("profile_page"));
    // The editor starts from the user's current description, or from an empty string when there is
    // no user or no description. Its callback ignores the result, because only the open editor is
    // pictured.
    InfoAttributeEditPage::show(&app.window, QStringLiteral("个人简介"),
                                {model->user() ? model->user()->description.value_or(QString()) : QString(),
                                 QStringLiteral("请输入个人简介"), 100, true},
                                [](std::optional<QString>) {});
    save(&app.window, QStringLiteral("profile_edit_description"));
}

// 王建国's qualification is under review: the case area asks him to complete it.
void shootPrompt() {
    // This uses the app-wide CompanySelectModel, so it is reset and preloaded after signing in.
    // Without that, it would still hold the previous person's organizations.
    signInAs(DemoPeople::wangMobile);
    CompanySelectModel::instance()->reset();
    CompanySelectModel::instance()->preLoad();
    wait(500);
    AppWindow app(QSize(1200, 760));
    TabPage *frame = RootRoutes::tabPage();
    app.stack->push(frame, PageStack::Transition::none);
    // rootTabIndex turns RootTab::cases into the frame's tab index, so the code does not depend on
    // the tab order.
    frame->changeSelectPage(rootTabIndex(RootTab::cases));
    wait(2500);
    save(&app.window, QStringLiteral("case_area_qualification_prompt"));
}

}  // namespace

void ProfileShots::shootAll() {
    // Lin is shot twice: a wide window with bank cards and a narrow 960×720 window with the
    // e-certificate. Chen, who has no organization, is shot with settings.
    shootMine(QStringLiteral("mine_page"), DemoPeople::linMobile, QSize(1280, 820), MinePage::bankCards);
    shootMine(QStringLiteral("mine_page_narrow"), DemoPeople::linMobile, QSize(960, 720), MinePage::eCertificate);
    shootMine(QStringLiteral("mine_page_no_organization"), DemoPeople::chenMobile, QSize(1280, 820),
              MinePage::settings);
    shootProfile();
    shootPrompt();
}
