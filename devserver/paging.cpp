#include "paging.h"

#include <limits>

namespace {

// Pages beyond this one lie past the end of any table, and their offset still fits in 64 bits.
constexpr qint64 lastPageNumber = std::numeric_limits<qint64>::max() / Paging::maxPageSize;

// A JSON number clamped to [lowest, highest]; anything else reads as `fallback`.
qint64 boundedNumber(const QJsonValue &value, qint64 fallback, qint64 lowest, qint64 highest) {
    if (!value.isDouble()) {
        return fallback;
    }
    const double number = value.toDouble();
    if (number <= double(lowest)) {
        return lowest;
    }
    if (number >= double(highest)) {
        return highest;
    }
    return qint64(number);
}

}  // namespace

Paging Paging::fromBody(const QJsonObject &body, qint64 defaultPageSize) {
    return Paging(boundedNumber(body.value(QStringLiteral("pageNumber")), 1, 1, lastPageNumber),
                  boundedNumber(body.value(QStringLiteral("pageSize")), defaultPageSize, 1, maxPageSize));
}

QJsonObject Paging::page(const QJsonArray &content, qint64 totalElements) {
    return QJsonObject{{QStringLiteral("content"), content}, {QStringLiteral("totalElements"), totalElements}};
}
