#pragma once

#include "model/entity/case/case_status.h"
#include "model/entity/home/mediation_performance_info.h"

#include <QWidget>

#include <functional>
#include <map>
#include <optional>

class QLabel;

// "我的案件": the number of cases in mediation, completed and reclaimed; each row opens its group.
class CaseStatisticsPanel : public QWidget {
    Q_OBJECT
public:
    explicit CaseStatisticsPanel(std::function<void(CaseStatus)> openGroup, QWidget *parent = nullptr);

    // Zeros while there are no figures.
    void showFigures(const std::optional<MediationPerformanceInfo> &figures);
    // The row of a group, named "caseGroupRow" + the group's code.
    QWidget *row(CaseStatus group) const;

private:
    QWidget *buildRow(CaseStatus group, const QColor &marker);

    std::function<void(CaseStatus)> openGroup_;
    std::map<CaseStatus, QLabel *> counts_;
};
