/*
 * Splits an amount in fen into monthly instalments. compute checks its inputs and finds the first
 * due date. It then steps one month at a time from that month, clamping each day to the month's
 * length and each date to the deadline.
 */
#include "view_model/case/instalment_schedule.h"

#include <algorithm>

namespace {

// The day of the month of `monthStart`, or its last day when the month is shorter.
QDate dayInMonth(QDate monthStart, int dayOfMonth) {
    return QDate(monthStart.year(), monthStart.month(), std::min(dayOfMonth, monthStart.daysInMonth()));
}

// Moves to the next month when the day has already passed in firstMonth's month. For example,
// firstMonth 2024-01-20 with day 15 gives 2024-01-15, which is earlier, so 2024-02-15 is used
// instead.
QDate firstDueDate(QDate firstMonth, int dayOfMonth) {
    const QDate monthStart(firstMonth.year(), firstMonth.month(), 1);
    const QDate candidate = dayInMonth(monthStart, dayOfMonth);
    return candidate < firstMonth ? dayInMonth(monthStart.addMonths(1), dayOfMonth) : candidate;
}

bool computable(qint64 amountFen, int count, int dayOfMonth, QDate deadline, QDate firstMonth) {
    return count > 1 && count <= InstalmentSchedule::mostInstalments && amountFen > 0 && dayOfMonth >= 1 &&
           dayOfMonth <= 31 && deadline.isValid() && firstMonth.isValid();
}

}  // namespace

InstalmentSchedule InstalmentSchedule::compute(qint64 amountFen, int count, int dayOfMonth, QDate deadline,
                                               QDate firstMonth) {
    InstalmentSchedule schedule;
    if (!computable(amountFen, count, dayOfMonth, deadline, firstMonth)) {
        return schedule;
    }
    const QDate first = firstDueDate(firstMonth, dayOfMonth);
    // Each date is stepped from the first of the month rather than from the clamped due date. This
    // stops day 31 from getting stuck on a shorter month's last day: 2024-01-31, then 02-29, then
    // 03-31.
    const QDate firstMonthStart(first.year(), first.month(), 1);
    // For example, 1000 fen in 3 parts gives a share of 333, and the last instalment is 1000 − 666
    // = 334.
    const qint64 share = amountFen / count;
    for (int index = 0; index < count; ++index) {
        QDate due = dayInMonth(firstMonthStart.addMonths(index), dayOfMonth);
        // Every instalment after the first clamped one also lands on the deadline, so several can
        // share that date.
        if (due > deadline) {
            schedule.fitsBeforeDeadline = false;
            due = deadline;  // never later than agreed, and the dates stay in order
        }
        const bool last = index == count - 1;
        schedule.instalments.append({index + 1, due, last ? amountFen - share * (count - 1) : share});
    }
    return schedule;
}
