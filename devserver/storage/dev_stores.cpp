/*
 * Builds every area store over one database and prepares them in a fixed order: every table first,
 * then, only for a newly created file, every seed inside a single transaction, so a failing seed
 * leaves no partial demo data behind.
 */
#include "storage/dev_stores.h"

#include "storage/dev_database.h"

#include <algorithm>

// Members are constructed in their declaration order, so cases and organizations already exist
// when bills and bankCards receive them.
DevStores::DevStores(DevDatabase &database)
    : sessions(database), organizations(database), applications(database), messages(database), versions(database),
      files(database), information(database), cases(database), caseReviews(database), contacts(database),
      bills(database, cases, organizations), bankCards(database, organizations), devices(database),
      mobileChecks(database), database_(database) {}

bool DevStores::prepare(QString *problem) {
    const bool ready = createSchemas() && (!database_.isNew() || database_.inTransaction([this] { return seed(); }));
    if (!ready) {
        *problem = database_.lastError();
    }
    return ready;
}

QList<AreaStore *> DevStores::areas() {
    // The case area's reviews and contacts first: the cases' seed writes into their tables.
    return {&sessions,    &organizations, &applications, &messages, &versions,  &files,   &information,
            &caseReviews, &contacts,      &cases,        &bills,    &bankCards, &devices, &mobileChecks};
}

bool DevStores::createSchemas() {
    const QList<AreaStore *> all = areas();
    // all_of stops at the first area that fails, and later areas are not touched.
    return std::all_of(all.begin(), all.end(), [](AreaStore *area) { return area->createSchema(); });
}

bool DevStores::seed() {
    const QList<AreaStore *> all = areas();
    return std::all_of(all.begin(), all.end(), [](AreaStore *area) { return area->seed(); });
}
