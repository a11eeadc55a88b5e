/*
 * Keeps JSON entries in arrival order, trimming the oldest whenever the count exceeds limit_.
 */
#include "record_log.h"

void RecordLog::append(const QJsonObject &entry) {
    entries_.push_back(entry);
    // With a limit of 0, every append leaves the log empty.
    while (qsizetype(entries_.size()) > limit_) {
        entries_.pop_front();
    }
}

QJsonArray RecordLog::entries() const {
    QJsonArray array;
    for (const QJsonObject &entry : entries_) {
        array.append(entry);
    }
    return array;
}
