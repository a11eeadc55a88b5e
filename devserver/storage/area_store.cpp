/*
 * Creates an area's tables and seeds an area whose table an older database lacked.
 */
#include "storage/area_store.h"

#include "storage/dev_database.h"

bool AreaStore::createSchema() { return database_.execute(schema()); }

bool AreaStore::createSchemaSeedingAdded(const QString &table) {
    // The check runs before table creation, since the table always exists afterwards.
    const bool missing = !database_.connection().tables().contains(table);
    if (!AreaStore::createSchema()) {
        return false;
    }
    return !missing || database_.isNew() || database_.inTransaction([this] { return seed(); });
}
