#pragma once

#include "json_body.h"
#include "paging.h"

struct DevRequest;

// A paged search {"pageNumber", "pageSize", "searchExample": {…}}: its paging and its search
// conditions. The conditions are read with JsonBody's rules and carry the body's own problems (not
// JSON, a page number that is no number), so a route checks `search` alone before it answers.
struct PagedSearch {
    static PagedSearch of(const DevRequest &request, qint64 defaultPageSize = 20);

    Paging paging;
    JsonBody search;
};
