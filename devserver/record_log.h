#pragma once

#include <QJsonArray>
#include <QJsonObject>

#include <deque>

// What the devserver received, newest last, for tests to wait on. Only the newest `limit`
// entries are kept, so a long-running devserver does not grow.
class RecordLog {
public:
    explicit RecordLog(qsizetype limit = 1000) : limit_(limit) {}

    void append(const QJsonObject &entry);
    QJsonArray entries() const;
    void clear() { entries_.clear(); }

private:
    qsizetype limit_;
    std::deque<QJsonObject> entries_;
};
