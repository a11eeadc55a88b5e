#pragma once

#include "model/entity/case/case_status.h"
#include "model/entity/case/external_mediation_info.h"

#include <QList>
#include <QString>

#include <functional>

// What a row of a case group offers.
enum class CaseRowAction { take, view, update };

// One column of a case group's table: its title, its share of the width and how a case fills it.
struct CaseColumn {
    QString title;
    int weight = 2;
    std::function<QString(const ExternalMediationInfo &)> value;
};

// The columns, actions and select boxes of each group.
namespace CaseColumns {
QList<CaseColumn> of(CaseStatus status);
QList<CaseRowAction> actions(CaseStatus status);
bool hasSelectBox(CaseStatus status);
QString actionLabel(CaseRowAction action);
}  // namespace CaseColumns
