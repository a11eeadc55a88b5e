#pragma once

#include "view_model/case/instalment_schedule.h"

#include <QWidget>

#include <optional>

class QLabel;
class QTableWidget;

// The monthly instalments of an agreement as a compact table (number, due date, amount in yuan)
// with a warning when they do not fit before the agreed deadline. Hidden without instalments.
// The schedule is our own estimate in equal parts, not part of the agreement, and says so.
class InstalmentSchedulePreview : public QWidget {
    Q_OBJECT
public:
    static constexpr int mostVisibleRows = 12;
    static constexpr int rowHeight = 26;

    explicit InstalmentSchedulePreview(QWidget *parent = nullptr);

    void setSchedule(const std::optional<InstalmentSchedule> &schedule);

    QTableWidget *table() const { return table_; }
    QLabel *warning() const { return warning_; }
    QLabel *estimateNote() const { return note_; }

    static QString estimateText() { return QStringLiteral("按等额估算，仅供参考"); }

private:
    void fillRows(const InstalmentSchedule &schedule);
    void fitHeight(int rows);

    QLabel *note_;
    QTableWidget *table_;
    QLabel *warning_;
};
