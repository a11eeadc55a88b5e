/*
 * Builds a pop-up menu of the model's organizations. Choosing an entry hands that organization to
 * the model's upSelectedCompany, but only while the model is still alive.
 */
#include "ui/dialog/company_select_dialog.h"

#include "ui/style/theme.h"
#include "view_model/organization/company_select_model.h"

#include <QMenu>
#include <QWidget>

QMenu *CompanySelectDialog::show(QWidget *page, CompanySelectModel &model, const QPoint *position) {
    model.loadData();
    if (model.companies().isEmpty()) {
        return nullptr;
    }
    auto *menu = new QMenu(page);
    menu->setObjectName(QStringLiteral("companySelectMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setStyleSheet(
        QStringLiteral("QMenu { background: white; border: 1px solid %1; padding: 4px 0; }"
                       "QMenu::item { color: black; font-size: 13px; min-height: 48px; padding: 0 24px; }"
                       "QMenu::item:selected { background: %2; color: black; }")
            .arg(Theme::css(Theme::divider()), Theme::css(Theme::rowHighlight())));
    // shared_from_this needs the model to be owned by a shared_ptr. The weak reference lets the
    // menu outlive the model without keeping it alive or touching a freed one.
    std::weak_ptr<BaseModel> weak = model.shared_from_this();
    for (const Company &company : model.companies()) {
        QAction *item = menu->addAction(company.companyName.value_or(QString()));
        QObject::connect(item, &QAction::triggered, menu, [weak, company] {
            if (auto alive = std::static_pointer_cast<CompanySelectModel>(weak.lock())) {
                alive->upSelectedCompany(company);
            }
        });
    }
    // Example: on an 800-wide page with a 200-wide menu, the menu's top-left corner sits at (580,
    // 70) in page coordinates.
    const QPoint anchor = position ? *position : QPoint(page->width() - 20 - menu->sizeHint().width(), 70);
    menu->popup(page->mapToGlobal(anchor));
    return menu;
}
