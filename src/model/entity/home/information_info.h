#pragma once

#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

// One article the platform publishes: recommended news or a notice.
struct InformationInfo {
    QString id;
    QString type;
    QString title;
    QString content;  // HTML
    int readeNum = 0;
    int likes = 0;
    QString imgUrl;
    bool isLike = false;
    bool isRead = false;
    QString createTime;

    // Throws DecodeError when "id" is absent or any key holds another kind of value (a decimal count,
    // a number for a text).
    static InformationInfo fromJson(const QJsonObject &json);

    // The publication day, "yyyy-MM-dd".
    QString publicationDate() const;
    // The day, the readings and the likes with `gap` between them: "2024-03-01    12阅读    3赞".
    QString summaryLine(const QString &gap) const;
    // The cover as the shared picture view fetches it: a stored file's id or a web address. None for
    // anything else, which would otherwise be read as a file on this computer.
    std::optional<QString> coverPath() const;
};

Q_DECLARE_METATYPE(InformationInfo)
