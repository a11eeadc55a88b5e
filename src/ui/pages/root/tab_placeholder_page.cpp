/*
 * Builds a placeholder area page: a white 56-pixel header with the bold title and, when a company
 * model is given, an organization chip on the right. Below the header, on the highlighted
 * background, a centred label shows the title followed by "页面建设中". The page keeps its own shared
 * reference to the company model in companies_, and the same reference is also passed to the chip.
 */
#include "ui/pages/root/tab_placeholder_page.h"

#include "ui/components/organization_chip.h"
#include "ui/style/theme.h"
#include "view_model/organization/company_select_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

TabPlaceholderPage::TabPlaceholderPage(const QString &title, std::shared_ptr<CompanySelectModel> companies,
                                       QWidget *parent)
    : QWidget(parent), companies_(std::move(companies)) {
    setObjectName(QStringLiteral("areaPage"));
    Theme::fillBackground(this, Theme::rowHighlight());

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("areaHeader"));
    Theme::fillBackground(header, Qt::white,
                          QStringLiteral("border-bottom: 1px solid %1;").arg(Theme::css(Theme::divider())));
    header->setFixedHeight(56);
    auto *titleLabel = new QLabel(title, header);
    titleLabel->setObjectName(QStringLiteral("areaTitle"));
    titleLabel->setFont(Theme::font(17, true));
    titleLabel->setStyleSheet(QStringLiteral("color: black;"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(24, 0, 24, 0);
    headerLayout->addWidget(titleLabel);
    headerLayout->addStretch();
    // Without a model the header holds only the title.
    if (companies_) {
        headerLayout->addWidget(new OrganizationChip(companies_, header));
    }

    auto *placeholder = new QLabel(title + QStringLiteral("页面建设中"), this);
    placeholder->setAlignment(Qt::AlignCenter);
    Theme::styleText(placeholder, 14, Theme::faintText());

    // The header keeps its fixed 56 pixels, and the placeholder's stretch of 1 takes the rest of
    // the height.
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(placeholder, 1);
}
