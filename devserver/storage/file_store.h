#pragma once

#include "storage/area_store.h"

#include <QByteArray>
#include <QJsonObject>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// The file area: uploaded files, kept as <data-dir>/files/<id> under a generated id (never under the
// name the client sent), with their records {"fileId", "fileName", "fileSuffix", "fileSize",
// "createTime"} and the uploader in SQLite.
//
// Demo files with fixed ids, uploaded by 林清岚, for pages that show attachments:
//   demo-repayment-receipt   转账回单.png     a repayment transfer receipt (picture)
//   demo-id-card-front       身份证人像面.png  an identity-card-like placeholder (picture)
//   demo-repayment-agreement 还款协议.pdf     a one-page repayment agreement
//   demo-mediation-notice    调解结果告知书.pdf a short notice of the mediation result
// and the covers of the demo articles (DemoArticlePictures), uploaded by the platform itself.
class FileStore : public AreaStore {
public:
    static inline const QString platformOwnerId = QStringLiteral("platform");
    static inline const QString repaymentReceiptId = QStringLiteral("demo-repayment-receipt");
    static inline const QString idCardFrontId = QStringLiteral("demo-id-card-front");
    static inline const QString repaymentAgreementId = QStringLiteral("demo-repayment-agreement");
    static inline const QString mediationNoticeId = QStringLiteral("demo-mediation-notice");

    struct Upload {
        QString fileName;
        QByteArray content;
    };

    struct StoredFile {
        QJsonObject record;
        QString ownerId;
        QString path;
    };

    using AreaStore::AreaStore;

    bool seed() override;

    // Stores every upload for the owner, all or none; answers their records in order.
    std::optional<QList<QJsonObject>> store(const QString &ownerId, const QList<Upload> &uploads);
    std::optional<StoredFile> find(const QString &fileId) const;
    // Removes the owner's file; false when the id is not one of the owner's files.
    bool remove(const QString &ownerId, const QString &fileId);

    QString filesDirectory() const;
    // The part of a client's file name that may be shown: no folders, no control characters.
    static QString displayName(const QString &fileName);
    // The extension in lower case, without the dot; empty when there is none.
    static QString suffixOf(const QString &fileName);

protected:
    QStringList schema() const override;

private:
    std::optional<QJsonObject> storeOne(const QString &ownerId, const QString &fileId, const Upload &upload);
    static bool isWellFormedId(const QString &fileId);
};
