/*
 * Reads a paged search: its paging comes from the body's object and its conditions from its
 * "searchExample" child.
 */
#include "paged_search.h"

#include "dev_request.h"

PagedSearch PagedSearch::of(const DevRequest &request, qint64 defaultPageSize) {
    JsonBody body = JsonBody::of(request);
    body.optionalNumber(QStringLiteral("pageNumber"));
    body.optionalNumber(QStringLiteral("pageSize"));
    return PagedSearch{Paging::fromBody(body.object(), defaultPageSize), body.child(QStringLiteral("searchExample"))};
}
