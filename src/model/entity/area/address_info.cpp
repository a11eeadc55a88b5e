/*
 * Converts an area tree to and from JSON, recursing into nodes in both directions. isExpanded is
 * left at its default on reading and is never written.
 */
#include "model/entity/area/address_info.h"

#include "util/json_reader.h"
#include "util/json_transform_util.h"

#include <QJsonArray>

AddressInfo AddressInfo::fromJson(const QJsonObject &json) {
    const JsonReader read(json, "AddressInfo");
    AddressInfo area;
    area.id = read.text(QStringLiteral("id"), QString());
    area.text = read.text(QStringLiteral("text"), QString());
    area.isSelect = read.boolean(QStringLiteral("isSelect"), false);
    // A nodes value that is not a list gives no sub-areas; each element must be an object, or
    // decoding throws.
    for (const QJsonValue &node : JsonTransformUtil::transformList(json.value(QStringLiteral("nodes")))) {
        area.nodes.append(fromJson(JsonReader::requireObject(node, "AddressInfo")));
    }
    return area;
}

QJsonObject AddressInfo::toJson() const {
    QJsonArray children;
    for (const AddressInfo &node : nodes) {
        children.append(node.toJson());
    }
    return QJsonObject{{QStringLiteral("id"), id},
                       {QStringLiteral("text"), text},
                       {QStringLiteral("nodes"), children},
                       {QStringLiteral("isSelect"), isSelect}};
}
