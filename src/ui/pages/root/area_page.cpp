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
    setAttribute(Qt::WA_StyledBackground, true);
    setStyleSheet(QStringLiteral("#areaPage { background: #F7F7F7; }"));

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("areaHeader"));
    header->setAttribute(Qt::WA_StyledBackground, true);
    header->setStyleSheet(QStringLiteral("#areaHeader { background: white; border-bottom: 1px solid #EDEDED; }"));
    header->setFixedHeight(56);
    auto *titleLabel = new QLabel(title, header);
    titleLabel->setObjectName(QStringLiteral("areaTitle"));
    titleLabel->setFont(Theme::font(17, true));
    titleLabel->setStyleSheet(QStringLiteral("color: black;"));
    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(24, 0, 24, 0);
    headerLayout->addWidget(titleLabel);
    headerLayout->addStretch();
    if (companies_) {
        auto *chip = organization_ = new QPushButton(header);
        chip->setObjectName(QStringLiteral("organizationChip"));
        chip->setCursor(Qt::PointingHandCursor);
        chip->setStyleSheet(QStringLiteral("QPushButton { color: #333333; background: #F7F7F7; border: none;"
                                           " border-radius: 14px; padding: 6px 14px; font-size: 13px; }"
                                           "QPushButton:hover { background: #EFEFEF; }"));
        chip->setIcon(QIcon(AppImages::pixmap(QStringLiteral("assets/images/icon_arrow_down.svg"), QSize(14, 14),
                                              QColor(0x99, 0x99, 0x99), devicePixelRatioF())));
        chip->setLayoutDirection(Qt::RightToLeft);
        connect(chip, &QPushButton::clicked, this, [this] { CompanySelectDialog::show(this, *companies_); });
        connect(companies_.get(), &BaseModel::changed, this, &AreaPage::showSelection);
        headerLayout->addWidget(chip);
        showSelection();
    }

    auto *placeholder = new QLabel(title + QStringLiteral("页面建设中"), this);
    placeholder->setAlignment(Qt::AlignCenter);
    placeholder->setStyleSheet(QStringLiteral("color: #BBBBBB; font-size: 14px;"));

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addWidget(placeholder, 1);
}

void AreaPage::showSelection() {
    const auto &selected = companies_->selectedCompany();
    organization_->setText(selected ? selected->companyName.value_or(QString()) : QStringLiteral("请先加入机构"));
}
