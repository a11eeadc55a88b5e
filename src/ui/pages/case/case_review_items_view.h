#pragma once

#include "model/entity/case/case_review_info.h"

#include <QStringList>
#include <QWidget>

class InstalmentSchedulePreview;

// What an update reports, one "label：value" line each, for an agreement, a repayment or a
// deadline extension; an agreement in instalments adds its monthly schedule below. Hidden for
// any other stage.
class CaseReviewItemsView : public QWidget {
    Q_OBJECT
public:
    explicit CaseReviewItemsView(const CaseReviewInfo &info, QWidget *parent = nullptr);

    static QStringList linesOf(const CaseReviewInfo &info);

    QStringList lines() const { return lines_; }
    // The schedule of an agreement in instalments, else none.
    InstalmentSchedulePreview *schedulePreview() const { return schedule_; }

private:
    void addSchedule(const CaseReviewInfo &info);

    QStringList lines_;
    InstalmentSchedulePreview *schedule_ = nullptr;
};
