/*
 * Turns the compiled-in area list into the answer trees and a code-to-name table, once per
 * process. The compact nested arrays from the data file are walked twice, to different depths, for
 * the full and simple trees, and once completely for the names.
 */
#include "routes/area_tree_data.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// [code, name] or [code, name, [sub-areas…]], down to `levels` levels.
QJsonObject toNode(const QJsonArray &compact, int levels) {
    QJsonArray nodes;
    // At levels 1 the node keeps an empty "nodes". A leaf [code, name] reads at(2) as undefined,
    // which toArray turns into an empty array.
    if (levels > 1) {
        for (const QJsonValue &child : compact.at(2).toArray()) {
            nodes.append(toNode(child.toArray(), levels - 1));
        }
    }
    return QJsonObject{{QStringLiteral("id"), compact.at(0).toString()},
                       {QStringLiteral("text"), compact.at(1).toString()},
                       {QStringLiteral("nodes"), nodes}};
}

QJsonArray rootOf(const QJsonArray &provinces, int levels) {
    QJsonArray nodes;
    for (const QJsonValue &province : provinces) {
        nodes.append(toNode(province.toArray(), levels));
    }
    // One root with id "0" wraps the provinces, so the answer is a one-element array.
    const QJsonObject root{{QStringLiteral("id"), QStringLiteral("0")},
                           {QStringLiteral("text"), QStringLiteral("全国")},
                           {QStringLiteral("nodes"), nodes}};
    return QJsonArray{root};
}

void collectNames(const QJsonArray &compact, QHash<QString, QString> &names) {
    for (const QJsonValue &area : compact) {
        // Names are collected from every depth, including the districts that the simple tree
        // leaves out.
        names.insert(area[0].toString(), area[1].toString());
        collectNames(area[2].toArray(), names);
    }
}

}  // namespace

const AreaTreeData &AreaTreeData::instance() {
    // A function-local static: the file is read on the first call, and later calls share the
    // result.
    static const AreaTreeData data = fromFile(QStringLiteral(":/data/areas.json"));
    return data;
}

AreaTreeData AreaTreeData::fromFile(const QString &path) {
    QFile file(path);
    QJsonArray provinces;
    if (file.open(QIODevice::ReadOnly)) {
        provinces = QJsonDocument::fromJson(file.readAll()).object().value(QStringLiteral("areas")).toArray();
    } else {
        qWarning("area tree: cannot read %s", qPrintable(path));
    }
    AreaTreeData data;
    // A depth of 3 keeps provinces, cities and districts; a depth of 2 stops at cities.
    data.full_ = rootOf(provinces, 3);
    data.simple_ = rootOf(provinces, 2);
    collectNames(provinces, data.names_);
    return data;
}
