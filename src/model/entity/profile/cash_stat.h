#pragma once

#include <QJsonObject>
#include <QtGlobal>

// The signed-in mediator's income figures, in fen.
struct CashStat {
    qint64 canWithdrawal = 0;       // can be withdrawn now
    qint64 inReviewWithdrawal = 0;  // in withdrawal applications under review
    qint64 totalWithdrawal = 0;     // withdrawn so far

    // Each amount in yuan, as a JSON number or its text; absent or unreadable gives 0.
    static CashStat fromJson(const QJsonObject &json);
};
