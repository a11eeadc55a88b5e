/*
 * Turns an uploaded file into a case document and writes it as the JSON the backend takes.
 * ofUpload copies the upload's fields with the chosen subtype. toJson sends those fields, puts
 * null under the keys the client never knows, such as the case and record ids, and derives the
 * type code from the subtype rather than storing it.
 */
#include "model/entity/case/case_annex.h"

#include "model/json/record_json.h"

using RecordJson::textOrNull;

// The upload's createTime lands in modifyTime, the key toJson sends it under; the "createTime" key
// itself always goes null.
CaseAnnex CaseAnnex::ofUpload(const FileUploadInfo &upload, CaseAnnexSubtype subtype) {
    return CaseAnnex{upload.fileId,  upload.fileName,   upload.fileSize, upload.fileSuffix,
                     upload.fileUrl, upload.createTime, subtype};
}

// Example: subtype externalMediationRepayment writes "subtype" "302" and "type" "3", the latter
// through caseAnnexSubtypeType and then caseAnnexTypeCode. fileSize goes as a number, 0 when never
// set.
QJsonObject CaseAnnex::toJson() const {
    const QJsonValue null(QJsonValue::Null);
    return QJsonObject{{QStringLiteral("caseId"), null},
                       {QStringLiteral("createTime"), null},
                       {QStringLiteral("fileId"), textOrNull(fileId)},
                       {QStringLiteral("fileName"), textOrNull(fileName)},
                       {QStringLiteral("fileSize"), fileSize},
                       {QStringLiteral("fileSuffix"), textOrNull(fileSuffix)},
                       {QStringLiteral("fileUrl"), textOrNull(fileUrl)},
                       {QStringLiteral("id"), null},
                       {QStringLiteral("modifyTime"), textOrNull(modifyTime)},
                       {QStringLiteral("modifyUserId"), null},
                       {QStringLiteral("modifyUserName"), null},
                       {QStringLiteral("subtype"), caseAnnexSubtypeCode(subtype)},
                       {QStringLiteral("type"), caseAnnexTypeCode(type())}};
}
