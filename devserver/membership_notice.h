#pragma once

#include <QJsonObject>
#include <QString>

// The notice "1020303" of a membership that ended: to the member who left or was removed, and to
// the administrators who remain, whose address book changed.
class MembershipNotice {
public:
    static inline const QString endedCommand = QStringLiteral("1020303");

    static QJsonObject left(const QString &companyName, const QString &time);
    static QJsonObject removed(const QString &companyName, const QString &time);
    // To an administrator: who left or was removed.
    static QJsonObject memberGone(const QString &memberName, const QString &companyName, bool removed,
                                  const QString &time);
};
