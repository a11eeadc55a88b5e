#include "model/entity/case/case_review_count_info.h"

#include "util/json_key_order.h"
#include "util/json_reader.h"

#include <cmath>
#include <limits>

namespace {

// A count is a whole number, sent as a JSON number or as its digits. Anything else ("很多", 2.5)
// cannot be shown as a count and fails the counts: the toolbar then keeps the ones it had.
int countOf(const QString &key, const QJsonValue &value) {
    if (value.isNull() || value.isUndefined()) {
        return 0;
    }
    if (value.isString()) {
        bool ok = false;
        const int number = value.toString().toInt(&ok);
        if (ok && number >= 0) {
            return number;
        }
    } else if (value.isDouble()) {
        const double number = value.toDouble();
        if (std::trunc(number) == number && number >= 0 && number <= std::numeric_limits<int>::max()) {
            return int(number);
        }
    }
    throw DecodeError(QStringLiteral("CaseReviewCountInfo: the count of \"%1\" is not a whole number").arg(key));
}

}  // namespace

QList<CaseReviewCountInfo> CaseReviewCountInfo::listFromMap(const QJsonObject &map, const QStringList &keyOrder) {
    QList<CaseReviewCountInfo> counts;
    for (const QString &key : JsonKeyOrder::ordered(map, keyOrder)) {
        counts.append(CaseReviewCountInfo{caseReviewStatusOfCode(key), countOf(key, map.value(key))});
    }
    return counts;
}
