/*
 * Finds a seeded debtor who has contacts and shoots the contact list and the contact form around
 * that debtor. shootAll signs in the demo user, preloads companies and waits before
 * debtorWithContacts reads the selected company, then reuses that one debtor for every shot. The
 * modify shots are taken only when the debtor has a matching entry. The custom relation shot fills
 * a new form and drives the relation chooser with a synthetic key press.
 */
#include "contact_shots.h"

#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "model/entity/case/external_mediation_search.h"
#include "net/service/mediate_service.h"
#include "net/service/mediation_contact_service.h"
#include "shot_support.h"
#include "ui/components/labelled_text_field.h"
#include "ui/dialog/action_list_dialog.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/pages/case/mediation_contact_list_page.h"
#include "ui/pages/case/mediation_contact_modify_page.h"
#include "ui/style/theme.h"
#include "view_model/organization/company_select_model.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QVBoxLayout>

#include <qcoro/qcorotask.h>

using namespace ShotSupport;

namespace {

// A debtor's id card with the contacts fetched for it; the default has an empty id card and no
// contacts.
struct ShotDebtor {
    QString idCard;
    QList<MediationContactInfo> contacts;
};

// Among the committee's cases in mediation, the debtor with the most contacts.
QCoro::Task<ShotDebtor> debtorWithContacts() {
    // Declared outside the try, so a failure part way through still returns the best debtor found
    // so far.
    ShotDebtor best;
    const std::optional<Company> company = CompanySelectModel::instance()->selectedCompany();
    ExternalMediationSearch search;
    search.status = CaseStatus::doing;
    search.lawyerCoId = company ? std::optional(company->id) : std::nullopt;
    search.role = company ? company->role : std::nullopt;
    try {
        const ExternalMediationResponse page = co_await MediateService::instance().getExternalMediationList(1, search);
        // Contacts are fetched one debtor at a time, and each request is awaited before the next
        // one starts.
        for (const ExternalMediationInfo &info : page.content) {
            // A case without a debtor id card is looked up with an empty string.
            const QString idCard = info.debtorIdCard.value_or(QString());
            const QList<MediationContactInfo> contacts =
                co_await MediationContactService::instance().contactList(idCard);
            // Only a strictly larger count replaces the best, so on a tie the earlier debtor
            // stays; with counts 1, 0, 2, 4 the best is the third debtor after three rounds and
            // the fourth after four.
            if (contacts.size() > best.contacts.size()) {
                best = ShotDebtor{idCard, contacts};
            }
            // Three contacts are enough: with counts 1, 3 the loop stops at the second debtor and
            // fetches no more.
            if (best.contacts.size() >= 3) {
                break;
            }
        }
    } catch (...) {
        // the pictures then show the empty list
    }
    co_return best;
}

// Returns the first contact whose isSelf equals self, or nullopt when none does, an empty list
// included.
std::optional<MediationContactInfo> contactWhere(const QList<MediationContactInfo> &contacts, bool self) {
    for (const MediationContactInfo &contact : contacts) {
        if (contact.isSelf == self) {
            return contact;
        }
    }
    return std::nullopt;
}

// The view-only list as the case detail shows it, on a white card.
void showViewOnly(QWidget *window, const QString &idCard) {
    // The card is parented to the shot window and placed by fixed geometry, 640 by 300 at (40,
    // 80), rather than through a layout.
    auto *card = new QWidget(window);
    card->setObjectName(QStringLiteral("contactShotCard"));
    Theme::fillBackground(card, Qt::white, QStringLiteral("border-radius: 8px;"));
    card->setGeometry(40, 80, 640, 300);
    auto *layout = new QVBoxLayout(card);
    layout->setContentsMargins(0, 8, 0, 8);
    // The list gets true here and false in the editing window shot.
    layout->addWidget(new MediationContactListPage(idCard, true, CompanySelectModel::instance()->selectedCompany(),
                                                    MediationContactService::instance(), card));
    card->show();
}

MediationContactInfo newContactOf(const QString &idCard) {
    MediationContactInfo contact;
    const std::optional<Company> company = CompanySelectModel::instance()->selectedCompany();
    // Company id and name are set only while a company is selected, while the related id card is
    // always set.
    if (company) {
        contact.createCoId = company->id;
        contact.createCoName = company->companyName;
    }
    contact.relatedIdCard = idCard;
    return contact;
}

void openCustomRelation(QWidget *window, const QString &idCard) {
    MediationContactModifyPage::show(window, newContactOf(idCard), MediationContactService::instance());
    // The form is looked up after 600 ms; if none is found, nothing is filled.
    wait(600);
    auto *page = window->findChild<MediationContactModifyPage *>();
    if (!page) {
        return;
    }
    page->nameField()->setText(QStringLiteral("钱小满"));
    page->phoneField()->setText(QStringLiteral("13700001111"));
    // Focus comes first, then a space key press is sent straight to the field; sendEvent delivers
    // it synchronously, so any chooser it opens can be found on the next line.
    page->relationField()->field()->setFocus();
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QCoreApplication::sendEvent(page->relationField()->field(), &space);
    if (auto *sheet = window->findChild<ActionListDialog *>()) {
        // Picks the last relation, index size minus one, after which the code looks for the
        // customRelation line edit to fill.
        sheet->finish(int(MediationContactModifyPage::relations().size()) - 1);
    }
    if (auto *edit = window->findChild<QLineEdit *>(QStringLiteral("customRelation"))) {
        edit->setText(QStringLiteral("表哥"));
    }
}

}  // namespace

void ContactShots::shootAll() {
    // The stored user and the preloaded companies must be in place before debtorWithContacts reads
    // the selected company, hence the 500 ms wait.
    StorageManager::putObject(StorageKeys::user, signInDemoUser());
    CompanySelectModel::instance()->preLoad();
    wait(500);
    // Blocks until the search ends; every shot below reuses this one debtor.
    const ShotDebtor debtor = QCoro::waitFor(debtorWithContacts());

    shoot(QStringLiteral("page_contacts_view_only"), [&debtor](QWidget *window) {
        showViewOnly(window, debtor.idCard);
        wait(800);
    });
    shoot(QStringLiteral("dialog_contacts_editing"), [&debtor](QWidget *window) {
        DialogHelper::showRightWindow(new MediationContactListPage(debtor.idCard, false, CompanySelectModel::instance()->selectedCompany(),
                                                     MediationContactService::instance()), window,
                                      QStringLiteral("联系人管理"), 2.2);
        wait(800);
    });
    shoot(QStringLiteral("dialog_contact_add"),
          [&debtor](QWidget *window) { MediationContactModifyPage::show(window, newContactOf(debtor.idCard), MediationContactService::instance()); });
    // Taken only when the debtor has a contact that is not their own entry; otherwise no file is
    // written under that name.
    if (const auto contact = contactWhere(debtor.contacts, false)) {
        shoot(QStringLiteral("dialog_contact_modify"),
              [&contact](QWidget *window) { MediationContactModifyPage::show(window, *contact, MediationContactService::instance()); });
    }
    if (const auto self = contactWhere(debtor.contacts, true)) {
        shoot(QStringLiteral("dialog_contact_modify_self"),
              [&self](QWidget *window) { MediationContactModifyPage::show(window, *self, MediationContactService::instance()); });
    }
    shoot(QStringLiteral("dialog_contact_custom_relation"),
          [&debtor](QWidget *window) { openCustomRelation(window, debtor.idCard); });
}
