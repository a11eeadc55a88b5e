#include "storage/area_store.h"

#include "storage/dev_database.h"

bool AreaStore::createSchema() { return database_.execute(schema()); }
