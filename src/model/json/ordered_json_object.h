#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>

// A JSON object that keeps its members in the order they were inserted (QJsonObject sorts them),
// for the records whose written form has a fixed key order.
class OrderedJsonObject {
public:
    void insert(const QString &key, const QJsonValue &value);
    void insert(const QString &key, const OrderedJsonObject &value);

    // The compact JSON text, members in insertion order.
    QByteArray toJson() const;
    // The same members in a QJsonObject (which loses the order).
    QJsonObject toObject() const;

    // The compact JSON text of any value.
    static QByteArray encode(const QJsonValue &value);

private:
    QList<QPair<QString, QByteArray>> members_;  // key, encoded value
};
