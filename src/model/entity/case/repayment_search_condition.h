#pragma once

#include "model/entity/case/repayment_status.h"

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QStringList>

// The counts behind the repayment list's state filter.
struct RepaymentSearchCondition {
    qint64 total = 0;                                    // the sum of the counts below
    QList<QPair<RepaymentStatus, qint64>> statusCounts;  // in the order delivered

    // Members whose key is a state code become counts, in the order of `keyOrder` (the keys as the
    // server wrote them; the map's own order for keys it does not name); others are left out and
    // not counted. Throws DecodeError when a value is not a count (RecordJson::count).
    static RepaymentSearchCondition fromMap(const QJsonObject &map, const QStringList &keyOrder = {});
};
