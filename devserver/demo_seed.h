#pragma once

#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

// The believable Chinese demo data set the devserver starts with.
class DemoSeed {
public:
    struct Membership {
        QString companyId;
        QString userId;
        QString role;  // "-1" super administrator, "0" administrator, "1" member
    };

    static QList<QJsonObject> users();
    static QList<QJsonObject> companies();
    static QList<Membership> memberships();
    // Notices as the backend keeps them: (user id, record), oldest first.
    static QList<QPair<QString, QJsonObject>> messages();
};
