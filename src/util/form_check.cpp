/*
 * Keeps only the first unmet requirement, because later failures never overwrite it. Each call
 * returns the same object, so checks can be chained.
 */
#include "util/form_check.h"

FormCheck &FormCheck::require(bool met, const QString &message) {
    if (!met && !failure_) {
        failure_ = message;
    }
    return *this;
}

FormCheck &FormCheck::requireText(const QString &text, const QString &message) {
    return require(!text.trimmed().isEmpty(), message);
}
