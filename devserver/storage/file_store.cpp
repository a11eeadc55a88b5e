/*
 * Keeps uploaded files' bytes in a files directory beside the database and one JSON record per
 * file in SQLite, with the owner in its own column. store writes a batch in one transaction and
 * deletes the bytes it wrote when any step fails, since the disk is not part of the transaction;
 * remove deletes only the given owner's file, row first and bytes after.
 */
#include "storage/file_store.h"

#include "demo_article_pictures.h"
#include "demo_files.h"
#include "demo_seed.h"
#include "storage/dev_database.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>

#include <algorithm>

QStringList FileStore::schema() const {
    return {
        QStringLiteral("CREATE TABLE IF NOT EXISTS files (id TEXT PRIMARY KEY, owner_id TEXT NOT NULL,"
                       " record TEXT NOT NULL)")};
}

QString FileStore::filesDirectory() const { return QDir(database_.directory()).filePath(QStringLiteral("files")); }

bool FileStore::seed() {
    // A new database starts without the files of an earlier one.
    QDir(filesDirectory()).removeRecursively();
    const QString owner = DemoSeed::linId;
    const QList<QPair<QString, Upload>> demoFiles = {
        {repaymentReceiptId, {QStringLiteral("转账回单.png"), DemoFiles::repaymentReceiptPng()}},
        {idCardFrontId, {QStringLiteral("身份证人像面.png"), DemoFiles::idCardFrontPng()}},
        {repaymentAgreementId, {QStringLiteral("还款协议.pdf"), DemoFiles::repaymentAgreementPdf()}},
        {mediationNoticeId, {QStringLiteral("调解结果告知书.pdf"), DemoFiles::mediationNoticePdf()}},
    };
    // These seed writes go straight through storeOne under fixed ids, inside the transaction
    // DevStores::prepare opens for the whole seed.
    const bool attachments = std::all_of(demoFiles.begin(), demoFiles.end(), [this, &owner](const auto &demoFile) {
        return storeOne(owner, demoFile.first, demoFile.second).has_value();
    });
    // The articles' covers belong to the platform, so that no user can delete them.
    const QList<DemoArticlePictures::Picture> covers = DemoArticlePictures::covers();
    return attachments && std::all_of(covers.begin(), covers.end(), [this](const DemoArticlePictures::Picture &cover) {
               return storeOne(platformOwnerId, cover.name, {cover.fileName, cover.png}).has_value();
           });
}

std::optional<QList<QJsonObject>> FileStore::store(const QString &ownerId, const QList<Upload> &uploads) {
    QList<QJsonObject> records;
    const bool stored = database_.inTransaction([&] {
        for (const Upload &upload : uploads) {
            // Each upload gets a fresh UUID; QUuid::Id128 gives 32 hex digits, which
            // isWellFormedId accepts. An empty list commits nothing and answers an empty list.
            const auto record = storeOne(ownerId, QUuid::createUuid().toString(QUuid::Id128), upload);
            if (!record) {
                return false;
            }
            records.append(*record);
        }
        return true;
    });
    if (!stored) {
        // records holds only the uploads fully stored before the failure; the failing one already
        // removed its own bytes.
        for (const QJsonObject &record : records) {
            QFile::remove(QDir(filesDirectory()).filePath(record.value(QStringLiteral("fileId")).toString()));
        }
        return std::nullopt;
    }
    return records;
}

std::optional<QJsonObject> FileStore::storeOne(const QString &ownerId, const QString &fileId, const Upload &upload) {
    QDir().mkpath(filesDirectory());
    // QSaveFile writes to a temporary file and replaces the target only on commit(), so a short or
    // failed write leaves nothing under this id.
    QSaveFile file(QDir(filesDirectory()).filePath(fileId));
    if (!file.open(QIODevice::WriteOnly) || file.write(upload.content) != upload.content.size() || !file.commit()) {
        return std::nullopt;
    }
    const QString name = displayName(upload.fileName);
    const QJsonObject record{
        {QStringLiteral("fileId"), fileId},
        {QStringLiteral("fileName"), name},
        {QStringLiteral("fileSuffix"), suffixOf(name)},
        {QStringLiteral("fileSize"), qint64(upload.content.size())},
        {QStringLiteral("createTime"), QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss"))},
    };
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("INSERT INTO files (id, owner_id, record) VALUES (?, ?, ?)"));
    query.addBindValue(fileId);
    query.addBindValue(ownerId);
    query.addBindValue(DevDatabase::compact(record));
    if (!query.exec()) {
        // Without its row the written bytes could not be found again, so they are removed.
        QFile::remove(file.fileName());
        return std::nullopt;
    }
    return record;
}

std::optional<FileStore::StoredFile> FileStore::find(const QString &fileId) const {
    // Only ids of 1 to 64 letters, digits and hyphens reach the query, so the path built from an
    // id is a plain name inside the files directory.
    if (!isWellFormedId(fileId)) {
        return std::nullopt;
    }
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("SELECT record, owner_id FROM files WHERE id = ?"));
    query.addBindValue(fileId);
    if (!query.exec() || !query.next()) {
        return std::nullopt;
    }
    return StoredFile{DevDatabase::recordOf(query.value(0)), query.value(1).toString(),
                      QDir(filesDirectory()).filePath(fileId)};
}

bool FileStore::remove(const QString &ownerId, const QString &fileId) {
    const auto stored = find(fileId);
    if (!stored || stored->ownerId != ownerId) {
        return false;
    }
    QSqlQuery query = database_.query();
    query.prepare(QStringLiteral("DELETE FROM files WHERE id = ?"));
    query.addBindValue(fileId);
    if (!query.exec()) {
        return false;
    }
    // The bytes are deleted only after the row is gone; the result of deleting them is not
    // checked.
    QFile::remove(stored->path);
    return true;
}

QString FileStore::displayName(const QString &fileName) {
    // lastIndexOf answers -1 without a separator, so qMax(-1, -1) + 1 keeps the whole name;
    // "C:\docs\a.pdf" and "docs/a.pdf" both become "a.pdf".
    QString name =
        fileName.mid(qMax(fileName.lastIndexOf(QLatin1Char('/')), fileName.lastIndexOf(QLatin1Char('\\'))) + 1);
    name.removeIf([](QChar c) { return c.category() == QChar::Other_Control; });
    name = name.trimmed();
    // An empty name, "." or ".." becomes "file", so every record has a usable name.
    return name.isEmpty() || name == QLatin1String(".") || name == QLatin1String("..") ? QStringLiteral("file") : name;
}

QString FileStore::suffixOf(const QString &fileName) {
    const qsizetype dot = fileName.lastIndexOf(QLatin1Char('.'));
    // No dot, or a dot only at position 0, gives no suffix: ".env" has none and "Report.PDF" gives
    // "pdf".
    return dot <= 0 ? QString() : fileName.mid(dot + 1).toLower();
}

bool FileStore::isWellFormedId(const QString &fileId) {
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z0-9-]{1,64}$"));
    return pattern.match(fileId).hasMatch();
}
