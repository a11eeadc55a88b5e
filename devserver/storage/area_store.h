#pragma once

#include <QStringList>

class DevDatabase;

// The store of one area over the shared database: it owns its tables and its part of the demo data.
class AreaStore {
public:
    explicit AreaStore(DevDatabase &database) : database_(database) {}
    virtual ~AreaStore() = default;
    AreaStore(const AreaStore &) = delete;
    AreaStore &operator=(const AreaStore &) = delete;

    // Creates the area's tables where they are missing.
    virtual bool createSchema();
    // Adds the area's demo data to a new database.
    virtual bool seed() = 0;

protected:
    virtual QStringList schema() const = 0;
    // Creates the area's tables; when `table` was missing from a database made before the area existed,
    // adds its demo data too.
    bool createSchemaSeedingAdded(const QString &table);

    DevDatabase &database_;
};
