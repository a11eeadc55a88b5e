/*
 * Scrollable, read-only view of one case's detail. setDetail clears the column and rebuilds it in
 * order: basic info, then the repayment agreement, then debtor and creditor groups, then the
 * mediation record line, with dividers between. The agreement appears only when the case has
 * repayment info and is at the repayment-agreement status. Each group is a LabelValueGrid of
 * cellWidth cells, and a missing optional value shows as empty text.
 */
#include "ui/pages/case/case_info_section.h"

#include "ui/components/file/file_thumbnail_list.h"
#include "ui/components/h_divider.h"
#include "ui/components/label_value_grid.h"
#include "ui/components/my_scroll_view.h"
#include "ui/style/theme.h"
#include "util/string_utils.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

// Appends "元" to the formatYuan text of the amount.
QString yuan(double amount) { return StringUtils::formatYuan(amount) + QStringLiteral("元"); }

// An instalment plan with instalmentCount 6 reads "分6期还款"; anything else reads "一次性还款".
QString settleMode(const RepaymentInfo &info) {
    if (info.instalment) {
        return QStringLiteral("分") + QString::number(info.instalmentCount) + QStringLiteral("期还款");
    }
    return QStringLiteral("一次性还款");
}

// Wrapped, mouse-selectable text for lines that can be long, such as the mediation record.
QLabel *plainLine(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    Theme::styleText(label, 14, Theme::black());
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

CaseInfoSection::CaseInfoSection(QWidget *parent)
    : QWidget(parent), scroll_(new MyScrollView(this, QMargins(16, 12, 16, 16))) {
    setObjectName(QStringLiteral("caseInfoSection"));
    Theme::fillBackground(this, Qt::white);
    scroll_->column()->setSpacing(12);
    // Every group widget is parented to column_ and appended to columnLayout_, both taken from the
    // scroll view.
    column_ = scroll_->content();
    columnLayout_ = scroll_->column();
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(scroll_);
}

bool CaseInfoSection::showsAgreement(const ExternalMediationInfo &detail) {
    return detail.repaymentInfo && detail.mediationStatus == ExternalMediationStatus::repaymentAgreement;
}

void CaseInfoSection::setDetail(const std::optional<ExternalMediationInfo> &detail) {
    // Clearing comes before the null check, so passing none empties the view.
    scroll_->clear();
    if (!detail) {
        return;
    }
    addGroup(QStringLiteral("基本信息"), basicGroup(*detail));
    // agreementGroup dereferences repaymentInfo, which is safe only because showsAgreement checks
    // it first.
    if (showsAgreement(*detail)) {
        addDivider();
        addGroup(QStringLiteral("还款协议"), agreementGroup(*detail));
    }
    addDivider();
    addGroup(QStringLiteral("债务方信息"), debtorGroup(*detail));
    addDivider();
    addGroup(QStringLiteral("债权方信息"), creditorGroup(*detail));
    addDivider();
    columnLayout_->addWidget(recordLine(*detail));
}

void CaseInfoSection::addGroup(const QString &title, QWidget *body) {
    auto *heading = new QLabel(title, column_);
    heading->setObjectName(QStringLiteral("groupTitle"));
    Theme::styleText(heading, 15, Theme::black(), true);
    columnLayout_->addWidget(heading);
    columnLayout_->addWidget(body);
}

void CaseInfoSection::addDivider() { columnLayout_->addWidget(new HDivider(column_)); }

QWidget *CaseInfoSection::basicGroup(const ExternalMediationInfo &detail) {
    auto *grid = new LabelValueGrid(cellWidth, column_);
    grid->setObjectName(QStringLiteral("basicGroup"));
    grid->addCell(QStringLiteral("案件状态："), externalMediationStatusLabel(detail.mediationStatus));
    grid->addCell(QStringLiteral("案件编号："), detail.caseNo.value_or(QString()), true);
    grid->addCell(QStringLiteral("调解金额："), yuan(detail.delegationAmount));
    grid->addCell(QStringLiteral("剩余调解额："), yuan(detail.remainingMediationAmount));
    return grid;
}

QWidget *CaseInfoSection::agreementGroup(const ExternalMediationInfo &detail) {
    const RepaymentInfo &info = *detail.repaymentInfo;
    auto *group = new QWidget(column_);
    group->setObjectName(QStringLiteral("agreementGroup"));
    auto *grid = new LabelValueGrid(cellWidth, group);
    grid->addCell(QStringLiteral("收款方："), info.repaymentCompanyName.value_or(QString()));
    grid->addCell(QStringLiteral("协议结清额："), yuan(info.agreedRepaymentAmount));
    grid->addCell(QStringLiteral("协议结清方式："), settleMode(info));
    grid->addCell(QStringLiteral("协议结清期限："), StringUtils::getYMDDay(info.agreedRepaymentDate));
    auto *files = new FileThumbnailList(group);
    files->setObjectName(QStringLiteral("notarizationFiles"));
    // With no annexes the thumbnails are hidden, but the "司法公证：" line above them still shows.
    files->setFiles(detail.annexes);
    files->setVisible(!detail.annexes.isEmpty());
    auto *layout = new QVBoxLayout(group);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(10);
    layout->addWidget(grid);
    layout->addWidget(plainLine(QStringLiteral("司法公证："), group));
    layout->addWidget(files);
    return group;
}

QWidget *CaseInfoSection::debtorGroup(const ExternalMediationInfo &detail) {
    // Only the first debtor is shown; an empty list gives a default Debtor, so every cell is
    // empty.
    const Debtor debtor = detail.debtorDtoList.isEmpty() ? Debtor() : detail.debtorDtoList.first();
    auto *grid = new LabelValueGrid(cellWidth, column_);
    grid->setObjectName(QStringLiteral("debtorGroup"));
    grid->addCell(QStringLiteral("债务方："), debtor.debtorName.value_or(QString()));
    grid->addCell(QStringLiteral("联系电话："), debtor.debtorPhone.value_or(QString()));
    grid->addCell(QStringLiteral("身份证："), debtor.debtorIdCard.value_or(QString()));
    grid->addCell(QStringLiteral("身份证地址："), debtor.debtorAddressIdCard.value_or(QString()));
    return grid;
}

QWidget *CaseInfoSection::creditorGroup(const ExternalMediationInfo &detail) {
    auto *grid = new LabelValueGrid(cellWidth, column_);
    grid->setObjectName(QStringLiteral("creditorGroup"));
    grid->addCell(QStringLiteral("公司姓名："), detail.creditorName.value_or(QString()));
    grid->addCell(QStringLiteral("公司地址："), detail.creditorAddress.value_or(QString()));
    grid->addCell(QStringLiteral("法人代表："), detail.creditorLegalPerson.value_or(QString()));
    grid->addCell(QStringLiteral("联系方式："), detail.creditorLegalPersonTel.value_or(QString()));
    return grid;
}

QWidget *CaseInfoSection::recordLine(const ExternalMediationInfo &detail) {
    // A record with no content shows "调解记录：" and nothing after it; no record at all shows "无".
    const QString content = detail.mediateRecord ? detail.mediateRecord->content.value_or(QString()) : QString();
    auto *line = plainLine(QStringLiteral("调解记录：") + (detail.mediateRecord ? content : QStringLiteral("无")),
                           column_);
    line->setObjectName(QStringLiteral("recordLine"));
    return line;
}
