#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>

// The believable Chinese demo data set the devserver starts with.
class DemoSeed {
public:
    struct Version {
        QString optSystem;
        QString projectCode;
        int versionCode;
        QJsonObject record;
    };

    static QList<QJsonObject> users();
    static QList<Version> versions();
};
