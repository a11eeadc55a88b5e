/*
 * Writes a paged search request as JSON, passing searchExample through unchanged as the nested
 * filter object.
 */
#include "model/entity/case/case_page_query.h"

QJsonObject CasePageQuery::toJson() const {
    return QJsonObject{{QStringLiteral("pageNumber"), pageNumber},
                       {QStringLiteral("pageSize"), pageSize},
                       {QStringLiteral("searchExample"), searchExample}};
}
