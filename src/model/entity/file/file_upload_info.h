#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <optional>

// The stored file an upload answers with.
struct FileUploadInfo {
    std::optional<QString> fileId;
    std::optional<QString> fileName;
    std::optional<QString> fileSuffix;
    std::optional<QString> fileUrl;
    qint64 fileSize = 0;
    std::optional<QString> createTime;

    // "fileId", else "id" when "fileId" is absent or null. Throws DecodeError when a text field
    // holds another kind of value; the size is read leniently (readSize, else 0).
    static FileUploadInfo fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // A size as the backend sends it: an integer, a real (truncated) or a text holding an integer;
    // none for anything else.
    static std::optional<qint64> readSize(const QJsonValue &value);
};
