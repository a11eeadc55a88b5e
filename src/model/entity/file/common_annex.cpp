/*
 * Decodes and encodes an attachment record stored inside another record. A table of key and member
 * pointer pairs drives both directions for the ten text fields. The file size and the kind code
 * are handled separately. toFileUploadInfo narrows the record to the fields an upload describes.
 */
#include "model/entity/file/common_annex.h"

#include "util/json_reader.h"

#include <array>
#include <utility>

namespace {

// The text fields, by key; "fileSize" and "typeCode" have rules of their own.
const std::array<std::pair<const char *, std::optional<QString> CommonAnnex::*>, 10> textFields = {{
    {"caseId", &CommonAnnex::caseId},
    {"createTime", &CommonAnnex::createTime},
    {"fileId", &CommonAnnex::fileId},
    {"fileName", &CommonAnnex::fileName},
    {"fileSuffix", &CommonAnnex::fileSuffix},
    {"fileUrl", &CommonAnnex::fileUrl},
    {"id", &CommonAnnex::id},
    {"modifyTime", &CommonAnnex::modifyTime},
    {"modifyUserId", &CommonAnnex::modifyUserId},
    {"modifyUserName", &CommonAnnex::modifyUserName},
}};

}  // namespace

CommonAnnex CommonAnnex::fromJson(const QJsonObject &json) {
    // The reader's name appears in the errors of the text reads below.
    const JsonReader read(json, "CommonAnnex");
    CommonAnnex annex;
    for (const auto &[key, field] : textFields) {
        // Each pointer-to-member writes the field for its key, so adding a text field needs only a
        // new table entry and a larger array size.
        annex.*field = read.optText(QLatin1String(key));
    }
    // readSize accepts an integer, a real (truncated) or a text holding an integer. Anything else
    // leaves the size as none.
    annex.fileSize = FileUploadInfo::readSize(json.value(QStringLiteral("fileSize")));
    if (const auto code = read.optText(QStringLiteral("typeCode"))) {
        // A code not in the annex table gives none, the same as an absent typeCode.
        annex.annexType = annexTypeOfCode(*code);
    }
    return annex;
}

// QJsonObject keeps its keys sorted, which is the order the backend's records use.
QJsonObject CommonAnnex::toJson() const {
    QJsonObject json;
    for (const auto &[key, field] : textFields) {
        // Uses the same table as fromJson, so a record decoded and encoded again keeps its text
        // keys.
        JsonReader::putOpt(json, QLatin1String(key), this->*field);
    }
    // A missing size is written as JSON null, not 0.
    json.insert(QStringLiteral("fileSize"), fileSize ? QJsonValue(*fileSize) : QJsonValue(QJsonValue::Null));
    // The kind is written as its code, for example businessLicense gives "1111".
    JsonReader::putOpt(json, QStringLiteral("typeCode"),
                       annexType ? std::optional<QString>(annexTypeCode(*annexType)) : std::nullopt);
    return json;
}

// caseId, id, the modify fields and annexType are dropped, and an unknown size becomes 0.
FileUploadInfo CommonAnnex::toFileUploadInfo() const {
    FileUploadInfo info;
    info.fileId = fileId;
    info.fileName = fileName;
    info.fileSuffix = fileSuffix;
    info.fileUrl = fileUrl;
    info.fileSize = fileSize.value_or(0);
    info.createTime = createTime;
    return info;
}
