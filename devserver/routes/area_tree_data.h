#pragma once

#include <QHash>
#include <QJsonArray>
#include <QString>

// The administrative areas of China (provinces, cities, districts with their GB/T 2260 codes),
// read once from the compiled-in data file, as the area endpoints answer them: one tree whose
// root holds the provinces, each node {"id", "text", "nodes"}.
class AreaTreeData {
public:
    // The tree read from ":/data/areas.json" on first use.
    static const AreaTreeData &instance();

    const QJsonArray &fullTree() const { return full_; }
    // Provinces and cities only.
    const QJsonArray &simpleTree() const { return simple_; }
    // The name of the province, city or district with this code; empty when there is none.
    QString nameOf(const QString &id) const { return names_.value(id); }

private:
    // A tree read from the compact form [[code, name, [sub-areas…]], …]; an unreadable file gives
    // a root without areas.
    static AreaTreeData fromFile(const QString &path);

    QJsonArray full_;
    QJsonArray simple_;
    QHash<QString, QString> names_;
};
