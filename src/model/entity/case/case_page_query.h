#pragma once

#include <QJsonObject>

// The body of a paged search: {"pageNumber", "pageSize", "searchExample"}.
struct CasePageQuery {
    int pageNumber = 1;  // from 1
    int pageSize = 20;
    QJsonObject searchExample;

    QJsonObject toJson() const;
};
