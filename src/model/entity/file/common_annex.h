#pragma once

#include "model/entity/file/annex_type.h"
#include "model/entity/file/file_upload_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// An attachment kept inside another record: a stored file and what it documents.
struct CommonAnnex {
    std::optional<QString> caseId;
    std::optional<QString> createTime;
    std::optional<QString> fileId;
    std::optional<QString> fileName;
    std::optional<qint64> fileSize;
    std::optional<QString> fileSuffix;
    std::optional<QString> fileUrl;
    std::optional<QString> id;
    std::optional<QString> modifyTime;
    std::optional<QString> modifyUserId;
    std::optional<QString> modifyUserName;
    std::optional<AnnexType> annexType;  // "typeCode"; an unknown code reads as none

    // Throws DecodeError when a text field holds another kind of value.
    static CommonAnnex fromJson(const QJsonObject &json);
    // Every key, none as null, in key order.
    QJsonObject toJson() const;
    FileUploadInfo toFileUploadInfo() const;
};
