/*
 * A chip button that shows the selected company of a shared CompanySelectModel. Each changed
 * signal of the model redraws the text through showSelection(); a click runs the no-organization
 * action when the list is empty and one is set, and otherwise opens CompanySelectDialog.
 */
#include "ui/components/organization_chip.h"

#include "ui/dialog/company_select_dialog.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "view_model/organization/company_select_model.h"

// The shared pointer keeps the model alive for as long as the chip holds it.
OrganizationChip::OrganizationChip(std::shared_ptr<CompanySelectModel> companies, QWidget *parent)
    : QPushButton(parent), companies_(std::move(companies)) {
    setObjectName(QStringLiteral("organizationChip"));
    setCursor(Qt::PointingHandCursor);
    setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none;"
                                 " border-radius: 14px; padding: 6px 14px; font-size: 13px; }"
                                 "QPushButton:hover { background: %3; }")
                      .arg(Theme::css(Theme::black()), Theme::css(Theme::rowHighlight()), Theme::css(Theme::hover())));
    setIcon(QIcon(AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_right.svg"), QSize(14, 14),
                                    Theme::mutedText(), devicePixelRatioF())));
    // Right-to-left layout puts the icon after the text, so the arrow follows the name.
    setLayoutDirection(Qt::RightToLeft);
    connect(this, &QPushButton::clicked, this, &OrganizationChip::onClicked);
    // The chip is the context object, so the connection ends when the chip is destroyed.
    connect(companies_.get(), &BaseModel::changed, this, &OrganizationChip::showSelection);
    showSelection();
}

void OrganizationChip::setActionWithoutOrganizations(std::function<void()> action) {
    actionWithoutOrganizations_ = std::move(action);
}

void OrganizationChip::showSelection() {
    const auto &selected = companies_->selectedCompany();
    // No selection, no name and an empty name all lead to the placeholder text.
    const QString name = selected ? selected->companyName.value_or(QString()) : QString();
    setText(name.isEmpty() ? QStringLiteral("请先加入机构") : name);
    // The accessible name follows whatever text is shown, placeholder included.
    setAccessibleName(text());
}

void OrganizationChip::onClicked() {
    // Without an action set, an empty list still opens the dialog.
    if (companies_->companies().isEmpty() && actionWithoutOrganizations_) {
        actionWithoutOrganizations_();
    } else {
        CompanySelectDialog::show(this, *companies_);
    }
}
