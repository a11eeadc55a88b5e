#pragma once

#include "storage/version_store.h"

#include <QJsonObject>
#include <QString>

class DevRouter;

// "/version-service": the version check, and the download of an announced version's package, which
// the devserver serves itself.
namespace VersionRoutes {
// The announcement as the version check answers it: a version without an address of its own
// downloads from the origin the client used.
QJsonObject offerOf(const VersionStore::Version &version, const QString &origin);
void install(DevRouter &router, VersionStore &versions);
}  // namespace VersionRoutes
