/*
 * Turns a submitted update into readable "label：value" lines chosen by its case stage, stacked as
 * wrapped, selectable labels. linesOf picks the line builder for the stage. The constructor lays
 * out the lines, adds an instalment schedule only for an agreement, and hides itself when no lines
 * come back. Missing optional fields fall back to empty text or a default RepaymentInfo, so a
 * sparse record still yields every label.
 */
#include "ui/pages/case/case_review_items_view.h"

#include "ui/pages/case/instalment_schedule_preview.h"
#include "ui/style/theme.h"
#include "util/date_util.h"
#include "util/money.h"
#include "view_model/case/instalment_schedule.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

const QString dayPattern = QStringLiteral("yyyy-MM-dd");

// A missing date is formatted from an empty string rather than skipped, so its line still appears.
QString day(const std::optional<QString> &text) {
    return DateUtil::formatDateStr(text.value_or(QString()), dayPattern);
}

// Converts the yuan amount to fen, then formats that back to text with a "元" suffix.
QString yuan(double amount) { return Money::yuanText(Money::fenOfYuan(amount)) + QStringLiteral("元"); }

QString settlement(const RepaymentInfo &agreement) {
    if (!agreement.instalment) {
        return QStringLiteral("一次性还款");
    }
    // For example, an instalment agreement with instalmentCount 6 reads "分6期还款".
    return QStringLiteral("分") + QString::number(agreement.instalmentCount) + QStringLiteral("期还款");
}

QStringList agreementLines(const CaseReviewInfo &info) {
    // An update without an agreement still gets all six lines, filled from a default-constructed
    // RepaymentInfo.
    const RepaymentInfo agreement = info.repaymentInfo.value_or(RepaymentInfo());
    return {QStringLiteral("案件编号：") + agreement.caseNo,
            QStringLiteral("提交类型：") + externalMediationStatusLabel(info.caseStage),
            QStringLiteral("结清方式：") + settlement(agreement),
            QStringLiteral("收款方：") + agreement.repaymentCompanyName.value_or(QString()),
            QStringLiteral("协议结清额：") + yuan(agreement.agreedRepaymentAmount),
            QStringLiteral("协议结清期限：") + day(agreement.agreedRepaymentDate)};
}

QStringList repaymentLines(const CaseReviewInfo &info) {
    const RepaymentInfo repayment = info.repaymentRecord.value_or(RepaymentInfo());
    QStringList lines{QStringLiteral("案件编号：") + repayment.caseNo,
                      QStringLiteral("提交类型：") + externalMediationStatusLabel(info.caseStage),
                      QStringLiteral("还款方式：") + PaymentMode::label(repayment.paymentMode)};
    // The account line appears only for bank payments, so a repayment has six or seven lines.
    if (repayment.paymentMode == PaymentModeEnum::bank) {
        lines << QStringLiteral("还款账户：") + repayment.paymentBankCardNo.value_or(QString());
    }
    lines << QStringLiteral("收款方：") + repayment.repaymentCompanyName.value_or(QString())
          << QStringLiteral("还款金额：") + yuan(repayment.repaymentAmount)
          << QStringLiteral("还款日期：") + day(repayment.repaymentDate);
    return lines;
}

QStringList delayLines(const CaseReviewInfo &info) {
    // The case number here comes from the update itself, not from a repayment record.
    return {QStringLiteral("案件编号：") + info.caseNo.value_or(QString()),
            QStringLiteral("提交类型：") + externalMediationStatusLabel(info.caseStage),
            QStringLiteral("原回收到期日：") + day(info.oldDelegationEndTime),
            QStringLiteral("新回收到期日：") + day(info.delegationEndTime)};
}

QLabel *itemLine(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    label->setObjectName(QStringLiteral("reviewItemLine"));
    Theme::styleText(label, 13, Theme::black());
    label->setWordWrap(true);
    // Selectable so that values can be copied.
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

CaseReviewItemsView::CaseReviewItemsView(const CaseReviewInfo &info, QWidget *parent)
    : QWidget(parent), lines_(linesOf(info)) {
    setObjectName(QStringLiteral("caseReviewItems"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    for (const QString &line : lines_) {
        layout->addWidget(itemLine(line, this));
    }
    // addSchedule checks its own conditions; only the stage is tested here.
    if (info.caseStage == ExternalMediationStatus::repaymentAgreement) {
        addSchedule(info);
    }
    // Unlisted stages yield no lines, so the view hides. An agreement with lines still shows even
    // when no schedule was added.
    if (lines_.isEmpty()) {
        hide();
    }
}

QStringList CaseReviewItemsView::linesOf(const CaseReviewInfo &info) {
    switch (info.caseStage) {
    case ExternalMediationStatus::repaymentAgreement:
        return agreementLines(info);
    case ExternalMediationStatus::repayment:
        return repaymentLines(info);
    case ExternalMediationStatus::delay:
        return delayLines(info);
    default:
        return {};
    }
}

// Only an agreement in instalments has a schedule; its monthly dates count from the day the
// agreement was submitted.
void CaseReviewItemsView::addSchedule(const CaseReviewInfo &info) {
    // An instalment count of 1 or less is treated as a single payment and gets no schedule.
    if (!info.repaymentInfo || !info.repaymentInfo->instalment || info.repaymentInfo->instalmentCount <= 1) {
        return;
    }
    const RepaymentInfo &agreement = *info.repaymentInfo;
    const std::optional<QDateTime> submitted = DateUtil::getDateTime(info.createTime.value_or(QString()));
    const std::optional<QDateTime> deadline = DateUtil::getDateTime(agreement.agreedRepaymentDate.value_or(QString()));
    // If either date fails to parse, the schedule is skipped without any message.
    if (!submitted || !deadline) {
        return;
    }
    const InstalmentSchedule schedule =
        InstalmentSchedule::compute(Money::fenOfYuan(agreement.agreedRepaymentAmount), agreement.instalmentCount,
                                    agreement.instalmentDate, deadline->date(), submitted->date());
    if (schedule.instalments.isEmpty()) {
        return;
    }
    schedule_ = new InstalmentSchedulePreview(this);
    schedule_->setSchedule(schedule);
    // layout() is the QVBoxLayout set in the constructor, so the schedule sits below the lines.
    layout()->addWidget(schedule_);
}
