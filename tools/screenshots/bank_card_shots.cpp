/*
 * Takes the bank card screenshots for the demo user, who is signed in once at the start. Each
 * braced block owns its own AppWindow, so each window is gone before the next scene opens. The
 * scenes are the list at a small size, the first card's detail, and the binding form empty,
 * filled, with its bank chooser and with a search in that chooser.
 */
#include "bank_card_shots.h"

#include "net/service/address_service.h"
#include "net/service/bank_card_service.h"
#include "shot_support.h"
#include "support/demo_people.h"
#include "ui/components/common_search_view.h"
#include "ui/components/labelled_text_field.h"
#include "ui/dialog/right_window.h"
#include "ui/pages/bank_card/bank_card_add_page.h"
#include "ui/pages/bank_card/bank_card_detail_page.h"
#include "ui/pages/bank_card/bank_card_page.h"
#include "ui/pages/bank_card/bank_organ_choose_page.h"
#include "view_model/bank_card/bank_card_model.h"

#include <QLineEdit>
#include <QPushButton>

using namespace ShotSupport;

namespace {

// Pushes the list page and waits 1200 ms for the cards to load. The page is returned so callers
// can read its model.
BankCardPage *showList(AppWindow &app) {
    auto *page = new BankCardPage(BankCardService::instance(), AddressService::instance());
    app.stack->push(page, PageStack::Transition::none);
    wait(1200);
    return page;
}

}  // namespace

void BankCardShots::shootAll() {
    signInAs(DemoPeople::linMobile);
    {
        AppWindow app(QSize(960, 640));
        showList(app);
        save(&app.window, QStringLiteral("bank_card_list"));
    }
    {
        AppWindow app(QSize(1200, 760));
        BankCardPage *list = showList(app);
        // With no cards, the detail picture is skipped.
        if (!list->model().cards().isEmpty()) {
            BankCardDetailPage::show(&app.window, list->model().cards().first(), BankCardService::instance(),
                                     [](bool) {});
            save(&app.window, QStringLiteral("bank_card_detail"));
        }
    }
    {
        AppWindow app(QSize(1200, 760));
        BankCardAddPage::show(&app.window, BankCardService::instance(), AddressService::instance(), [](bool) {});
        wait(300);
        save(&app.window, QStringLiteral("bank_card_add_empty"));
        // The form is looked up as a child because show does not hand it back.
        auto *form = app.window.findChild<BankCardAddPage *>();
        form->holderField()->setText(DemoPeople::linName);
        form->numberField()->setText(QStringLiteral("6222 0212 0200 9990 005"));  // grouped as typed
        form->branchField()->setText(QStringLiteral("中国工商银行杭州西湖支行"));
        save(&app.window, QStringLiteral("bank_card_add_filled"));
        form->chooseBank();
        wait(1200);
        // If no chooser appeared, both chooser pictures are skipped.
        if (auto *chooser = app.window.findChild<BankOrganChoosePage *>()) {
            save(&app.window, QStringLiteral("bank_card_choose_bank"));
            chooser->searchView()->field()->setText(QStringLiteral("工商"));
            chooser->searchButton()->click();
            save(&app.window, QStringLiteral("bank_card_choose_bank_search"));
        }
    }
}
