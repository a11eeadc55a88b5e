#pragma once

#include <QJsonObject>
#include <QString>

// The notices of applications to join, as the message centre keeps them: "1020101" to the
// organization's administrators when an application is filed, "1020202" to the applicant when it
// is decided.
class ApplicationNotice {
public:
    static inline const QString filedCommand = QStringLiteral("1020101");
    static inline const QString decidedCommand = QStringLiteral("1020202");

    // Its content is a text holding {"申请人": name, "extras": {"companyId": id}}: the client opens
    // the organization's pending applications from the extras.
    static QJsonObject filed(const QString &applicantName, const QString &companyId, const QString &time);
    // Says in its title and content whether the application was approved, and why it was refused.
    static QJsonObject decided(const QString &companyName, bool approved, const QString &remark, const QString &time);
};
