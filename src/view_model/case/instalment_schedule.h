#pragma once

#include <QDate>
#include <QList>
#include <QtGlobal>

// The monthly instalments of a repayment agreement: when each falls due and how much it is.
struct InstalmentSchedule {
    struct Instalment {
        int number = 0;  // from 1
        QDate dueDate;
        qint64 amountFen = 0;
    };

    // A hundred years of months: a larger count read from a record is not a schedule anybody agreed.
    static constexpr int mostInstalments = 1200;

    QList<Instalment> instalments;
    // False when the monthly dates run past the deadline, which then takes the last instalment.
    bool fitsBeforeDeadline = true;

    // `count` equal parts of the amount (the remainder in fen on the last), due on `dayOfMonth` of
    // consecutive months (the month's last day where it has no such day), the first on or after
    // `firstMonth`. No dates fall after `deadline`. A count of at most one or above `mostInstalments`,
    // an amount of at most zero, a day outside 1–31 or an invalid date give no instalments.
    static InstalmentSchedule compute(qint64 amountFen, int count, int dayOfMonth, QDate deadline, QDate firstMonth);
};
