/*
 * Describes each case group's table: its columns, the row actions and whether rows get select
 * boxes. Each column has a title, a width weight and a function that turns an
 * ExternalMediationInfo into text. Small helpers build text, money and constant columns. Completed
 * cases reuse the in-mediation column set but show a constant remaining amount of 0 and the status
 * "已完成".
 */
#include "ui/pages/case/case_columns.h"

#include "model/entity/case/external_mediation_status.h"
#include "util/date_util.h"
#include "util/string_utils.h"

namespace CaseColumns {

namespace {

using Info = ExternalMediationInfo;

// A missing optional field shows as an empty string; the weight defaults to 2.
CaseColumn text(const QString &title, std::function<std::optional<QString>(const Info &)> field, int weight = 2) {
    return CaseColumn{title, weight, [field](const Info &info) { return field(info).value_or(QString()); }};
}

// Money columns always get weight 3 and are formatted with formatYuan.
CaseColumn yuan(const QString &title, std::function<double(const Info &)> field) {
    return CaseColumn{title, 3, [field](const Info &info) { return StringUtils::formatYuan(field(info)); }};
}

// A constant column ignores the case and shows the same text on every row.
CaseColumn fixed(const QString &title, const QString &value, int weight = 2) {
    return CaseColumn{title, weight, [value](const Info &) { return value; }};
}

CaseColumn caseNumber() { return text(QStringLiteral("案件编号"), [](const Info &i) { return i.caseNo; }, 4); }
CaseColumn debtor() { return text(QStringLiteral("债务方"), [](const Info &i) { return i.debtorName; }); }
CaseColumn area() { return text(QStringLiteral("管辖地址"), [](const Info &i) { return i.debtorDomicileArea; }, 3); }
CaseColumn mediator() { return text(QStringLiteral("调解员"), [](const Info &i) { return i.disposalLawyerName; }); }
CaseColumn amount() { return yuan(QStringLiteral("调解金额(元)"), [](const Info &i) { return i.delegationAmount; }); }

// Both groups get the same nine columns in the same order; only the remaining amount and the
// status differ, becoming constants when completed is true.
QList<CaseColumn> inMediation(bool completed) {
    return {caseNumber(),
            debtor(),
            area(),
            amount(),
            completed ? fixed(QStringLiteral("剩余调解金额(元)"), StringUtils::formatYuan(0), 3)
                      : yuan(QStringLiteral("剩余调解金额(元)"), [](const Info &i) { return i.remainingMediationAmount; }),
            mediator(),
            yuan(QStringLiteral("预估补贴(元)"), [](const Info &i) { return i.estimatedSubsidy; }),
            yuan(QStringLiteral("已得补贴(元)"), [](const Info &i) { return i.subsidiesReceived; }),
            completed ? fixed(QStringLiteral("案件状态"), QStringLiteral("已完成"))
                      : CaseColumn{QStringLiteral("案件状态"), 3, [](const Info &i) {
                                       return externalMediationStatusLabel(i.mediationStatus);
                                   }}};
}

}  // namespace

QList<CaseColumn> of(CaseStatus status) {
    switch (status) {
    case CaseStatus::pending:
        // Pending cases have no case number or mediator yet, so only four columns are shown.
        return {debtor(), area(), amount(),
                yuan(QStringLiteral("预计补贴(元)"), [](const Info &i) { return i.estimatedSubsidy; })};
    case CaseStatus::doing:
        return inMediation(false);
    case CaseStatus::completed:
        return inMediation(true);
    case CaseStatus::reclaimed:
        // For reclaimed cases the recycle time is formatted as yyyy-MM-dd; a missing time passes
        // an empty string to the formatter.
        return {caseNumber(), debtor(), area(), mediator(), fixed(QStringLiteral("案件状态"), QStringLiteral("已回收")),
                CaseColumn{QStringLiteral("回收时间"), 3, [](const Info &i) {
                               return DateUtil::formatDateStr(i.recycleTime.value_or(QString()),
                                                              QStringLiteral("yyyy-MM-dd"));
                           }}};
    }
    // Reached only for a value outside the listed cases, which gets no columns.
    return {};
}

QList<CaseRowAction> actions(CaseStatus status) {
    switch (status) {
    case CaseStatus::pending:
        return {CaseRowAction::take};
    case CaseStatus::doing:
        return {CaseRowAction::view, CaseRowAction::update};
    case CaseStatus::completed:
        return {CaseRowAction::view};
    case CaseStatus::reclaimed:
        return {};
    }
    return {};
}

// Only pending and doing rows carry select boxes.
bool hasSelectBox(CaseStatus status) { return status == CaseStatus::pending || status == CaseStatus::doing; }

QString actionLabel(CaseRowAction action) {
    switch (action) {
    case CaseRowAction::take:
        return QStringLiteral("接单");
    case CaseRowAction::view:
        return QStringLiteral("查看");
    case CaseRowAction::update:
        return QStringLiteral("更新");
    }
    return {};
}

}  // namespace CaseColumns
