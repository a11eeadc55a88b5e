#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// One administrative area (province, city or district) with its sub-areas.
struct AddressInfo {
    QString id;
    QString text;
    QList<AddressInfo> nodes;
    bool isSelect = false;
    bool isExpanded = false;  // shown expanded in the selector; not part of the JSON form

    // "nodes" that is not a list reads as none; a value of the wrong kind, or a sub-area that
    // is not an object, throws DecodeError.
    static AddressInfo fromJson(const QJsonObject &json);
    // "id", "text", "nodes", "isSelect".
    QJsonObject toJson() const;

    bool hasNodes() const { return !nodes.isEmpty(); }
};
