/*
 * Writes JSON text by hand so that members keep the order they were inserted in. Each value is
 * encoded to compact text when it is inserted and stored beside its key, and toJson only joins the
 * stored pieces between braces. A nested OrderedJsonObject is stored as its own finished text, so
 * its order is kept as well. Inserting a key twice keeps both members.
 */
#include "model/json/ordered_json_object.h"

#include <QJsonArray>
#include <QJsonDocument>

void OrderedJsonObject::insert(const QString &key, const QJsonValue &value) { members_.append({key, encode(value)}); }

void OrderedJsonObject::insert(const QString &key, const OrderedJsonObject &value) {
    members_.append({key, value.toJson()});
}

QByteArray OrderedJsonObject::toJson() const {
    QByteArray json = "{";
    for (const auto &[key, value] : members_) {
        // More than the opening "{" means a member is already written, so only the first member
        // goes without a comma.
        if (json.size() > 1) {
            json += ',';
        }
        // The key goes through encode too, which quotes and escapes it like any JSON string.
        json += encode(key) + ':' + value;
    }
    return json + '}';
}

QJsonObject OrderedJsonObject::toObject() const { return QJsonDocument::fromJson(toJson()).object(); }

// QJsonDocument writes only arrays and objects: write the value inside an array and take it out.
QByteArray OrderedJsonObject::encode(const QJsonValue &value) {
    // For the text a, the array is written as ["a"]; mid(1) drops the "[" and chopped(1) drops the
    // "]", leaving "a" with its quotes.
    return QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}
