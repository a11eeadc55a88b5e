/*
 * Hosts the organization search with its apply buttons and turns an apply request into a join
 * request run under the progress dialog. On success it shows a notice and, half a second later,
 * pops the page-stack entry holding this panel; on failure it shows the model's error message when
 * there is one. The applying_ flag drops any click that arrives while a request is running.
 */
#include "ui/pages/organization/join_company_page.h"

#include "manager/feedback.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/navigation/page_stack.h"
#include "ui/pages/organization/organization_search_list.h"
#include "ui/style/theme.h"
#include "view_model/address_book/address_list_model.h"

#include <QPointer>
#include <QTimer>
#include <QVBoxLayout>

namespace {

// The pause between the success notice and closing the page.
constexpr int closeDelayMs = 500;

}  // namespace

JoinCompanyPage::JoinCompanyPage(AddressService &addresses, OpenService &open, QWidget *parent)
    : QWidget(parent), addresses_(addresses),
      search_(new OrganizationSearchList(addresses, open, OrganizationSearchList::Settings{true, true})) {
    setObjectName(QStringLiteral("joinCompanyPage"));
    Theme::fillBackground(this, Qt::white, QStringLiteral("border-radius: 8px;"));
    connect(search_, &OrganizationSearchList::applyRequested, this,
            [this](const OrganizationItem &organization) { apply(organization); });
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 8, 0, 8);
    layout->addWidget(search_);
}

// Each application has its own throw-away model, whose error carries the failure's message.
QCoro::Task<> JoinCompanyPage::apply(OrganizationItem organization) {
    if (applying_) {
        co_return;
    }
    applying_ = true;
    // The page may be destroyed while the dialog waits; self then turns null and the coroutine
    // ends without touching any member.
    QPointer<JoinCompanyPage> self(this);
    const auto model = std::make_shared<AddressListModel>(addresses_);
    QCoro::Task<bool> join = model->joinCompany(organization.id);
    const bool joined = co_await showProgressDialog(std::move(join));
    if (!self) {
        co_return;
    }
    applying_ = false;
    if (joined) {
        Feedback::showSuccess(QStringLiteral("申请成功！"));
        QTimer::singleShot(closeDelayMs, this, &JoinCompanyPage::closeHoldingPage);
    } else if (model->viewStateError()) {
        Feedback::showError(model->viewStateError()->message);
    }
}

void JoinCompanyPage::closeHoldingPage() {
    PageStack *stack = PageStack::of(this);
    QWidget *top = stack ? stack->top() : nullptr;
    // Pops only when this panel is the top page or lies inside it, so a page pushed above it in
    // the meantime is not closed instead.
    if (stack && stack->canPop() && top && (top == this || top->isAncestorOf(this))) {
        stack->pop();
    }
}
