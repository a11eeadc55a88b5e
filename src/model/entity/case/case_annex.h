#pragma once

#include "model/entity/case/case_annex_subtype.h"
#include "model/entity/file/file_upload_info.h"

#include <QJsonObject>
#include <QString>

#include <optional>

// A proof document attached to a case update; only ever written.
struct CaseAnnex {
    std::optional<QString> fileId;
    std::optional<QString> fileName;
    qint64 fileSize = 0;
    std::optional<QString> fileSuffix;
    std::optional<QString> fileUrl;
    std::optional<QString> modifyTime;  // when the file was uploaded
    CaseAnnexSubtype subtype = CaseAnnexSubtype::externalMediationRepayment;

    // The uploaded file as a document of the given kind.
    static CaseAnnex ofUpload(const FileUploadInfo &upload, CaseAnnexSubtype subtype);
    CaseAnnexType type() const { return caseAnnexSubtypeType(subtype); }
    // Thirteen keys, the unknown ones null, in the backend's order (which is QJsonObject's sorted order).
    QJsonObject toJson() const;
};
