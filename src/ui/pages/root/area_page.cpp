/*
 * Builds a placeholder area page: a white 56-pixel header holding the bold title and, when a
 * company model is given, a rounded organization button on the right, above a centred "under
 * construction" label that fills the rest. Clicking the button opens the company selection dialog.
 * The button's text is set once at construction and again on every changed signal of the model,
 * both through showSelection. Without a model no button is made, and showSelection is neither
 * connected nor called.
 */
#include "ui/pages/root/area_page.h"

#include "ui/dialog/company_select_dialog.h"
#include "ui/style/app_images.h"
#include "ui/style/theme.h"
#include "view_model/organization/company_select_model.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

AreaPage::AreaPage(const QString &title, std::shared_ptr<CompanySelectModel> companies, QWidget *parent)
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
    // organization_ is only created inside this branch, and showSelection dereferences both it and
    // companies_, so the connect and the first call must stay inside the branch too.
    if (companies_) {
        auto *chip = organization_ = new QPushButton(header);
        chip->setObjectName(QStringLiteral("organizationChip"));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(QStringLiteral("QPushButton { color: %1; background: %2; border: none;"
                                           " border-radius: 14px; padding: 6px 14px; font-size: 13px; }"
                                           "QPushButton:hover { background: %3; }")
                                .arg(Theme::css(Theme::black()), Theme::css(Theme::rowHighlight()),
                                     Theme::css(Theme::hover())));
        chip->setIcon(QIcon(AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_down.svg"), QSize(14, 14),
                                              Theme::mutedText(), devicePixelRatioF())));
        // Right-to-left direction puts the arrow icon after the text instead of before it.
        chip->setLayoutDirection(Qt::RightToLeft);
        connect(chip, &QPushButton::clicked, this, [this] { CompanySelectDialog::show(this, *companies_); });
        connect(companies_.get(), &BaseModel::changed, this, &AreaPage::showSelection);
        headerLayout->addWidget(chip);
        // Fills the text now rather than leaving the button blank until the model's first change.
        showSelection();
    }

    // The label reads the title followed by "页面建设中".
    auto *placeholder = new QLabel(title + QStringLiteral("页面建设中"), this);
    placeholder->setAlignment(Qt::AlignCenter);
    Theme::styleText(placeholder, 14, Theme::faintText());

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(placeholder, 1);
}

void AreaPage::showSelection() {
    // With no selected company the button reads "请先加入机构"; a selected company without a name gives
    // an empty text.
    const auto &selected = companies_->selectedCompany();
    organization_->setText(selected ? selected->companyName.value_or(QString()) : QStringLiteral("请先加入机构"));
}
