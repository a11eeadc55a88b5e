/*
 * Wraps the organization search as a standalone page under an app bar. Choosing an organization
 * pops the page with its id, while the bar's back action pops it with no value. The search gets
 * the signed-in flag and the id label 机构ID:.
 */
#include "ui/pages/organization/organ_search_page.h"

#include "ui/components/common_search_view.h"
#include "ui/components/my_app_bar.h"
#include "ui/navigation/app_router.h"
#include "ui/pages/organization/organization_search_list.h"
#include "ui/style/theme.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QVBoxLayout>

OrganSearchPage::OrganSearchPage(AddressService &addresses, OpenService &open, bool signedIn, QWidget *parent)
    : QWidget(parent),
      search_(new OrganizationSearchList(
          addresses, open, OrganizationSearchList::Settings{signedIn, false, QStringLiteral("机构ID:")})) {
    setObjectName(QStringLiteral("organSearchPage"));
    Theme::fillBackground(this, Theme::areaBackground());
    connect(search_, &OrganizationSearchList::organizationChosen, this,
            [this](const OrganizationItem &organization) { Navigator::pop(this, organization.id); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(new MyAppBar(
        QStringLiteral("机构查询"), [this] { Navigator::pop(this); }, this));
    auto *body = new QVBoxLayout();
    body->setContentsMargins(16, 16, 16, 16);
    body->addWidget(search_);
    layout->addLayout(body, 1);
}

// Clearing the focus first lets a click on the page background end editing in the search field;
// the base handler still receives the event.
void OrganSearchPage::mousePressEvent(QMouseEvent *event) {
    search_->searchView()->field()->clearFocus();
    QWidget::mousePressEvent(event);
}
