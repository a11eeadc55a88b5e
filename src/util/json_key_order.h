#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QStringList>

// Qt's JSON objects keep their keys sorted. Where the order the server wrote matters (the counts
// behind a filter toolbar, shown in the order delivered), it is read from the raw body.
namespace JsonKeyOrder {

// The keys of the object under the top-level member "data", in the order written; empty when the
// body is no JSON object or its "data" is no object.
QStringList ofData(const QByteArray &body);
// The object's keys: first those of `delivered` that it holds (each once), then any others in the
// object's own order.
QStringList ordered(const QJsonObject &object, const QStringList &delivered);

}  // namespace JsonKeyOrder
