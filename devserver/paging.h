#pragma once

#include <QJsonArray>
#include <QJsonObject>

// The paging values of a list request {"pageNumber", "pageSize", …}, bounded so that no request
// overflows the offset or asks for everything at once: the page size lies in 1…maxPageSize, a
// page number below 1 reads as 1, and a page past the end is simply empty.
class Paging {
public:
    static constexpr qint64 maxPageSize = 100;

    static Paging fromBody(const QJsonObject &body, qint64 defaultPageSize = 20);

    qint64 pageNumber() const { return pageNumber_; }
    qint64 pageSize() const { return pageSize_; }
    qint64 offset() const { return (pageNumber_ - 1) * pageSize_; }

    // The page as the backend answers it: {"content", "totalElements"}.
    static QJsonObject page(const QJsonArray &content, qint64 totalElements);

private:
    Paging(qint64 pageNumber, qint64 pageSize) : pageNumber_(pageNumber), pageSize_(pageSize) {}

    qint64 pageNumber_;
    qint64 pageSize_;
};
