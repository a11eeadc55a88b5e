/*
 * Formats the exception, with "null" standing for an absent message.
 */
#include "net/api/not_success_exception.h"

QString NotSuccessException::toString() const {
    return QStringLiteral("NotExpectedException{respData: ") + message_.value_or(QStringLiteral("null")) +
           QLatin1Char('}');
}
