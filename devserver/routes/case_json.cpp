/*
 * Turns stored case and review records into the client's JSON. Stored file references are ids.
 * Each builder copies the record and rewrites its file entries into preview addresses on the
 * request's origin, and caseOf also adds the debtors and the mediator's name.
 */
#include "routes/case_json.h"

#include <QStringList>

QString CaseJson::fileAddress(const QString &fileId, const QString &origin) {
    // Plain concatenation: origin O and id F give O + "/api/file-service/file/preview/" + F.
    return origin + QStringLiteral("/api/file-service/file/preview/") + fileId;
}

QJsonArray CaseJson::filesOf(const QJsonArray &annexes, const QString &origin) {
    QJsonArray files;
    for (const QJsonValue &value : annexes) {
        QJsonObject file = value.toObject();
        const QString fileId = file.value(QStringLiteral("fileId")).toString();
        // Entries without a fileId are kept as they are; a non-object entry becomes an empty
        // object.
        if (!fileId.isEmpty()) {
            file.insert(QStringLiteral("fileUrl"), fileAddress(fileId, origin));
        }
        files.append(file);
    }
    return files;
}

QJsonValue CaseJson::agreementOf(const QJsonObject &caseRecord, const QString &origin) {
    const QJsonValue stored = caseRecord.value(QStringLiteral("repaymentInfo"));
    // Any repaymentInfo that is not an object, including an absent one, gives null.
    if (!stored.isObject()) {
        return QJsonValue(QJsonValue::Null);
    }
    QJsonObject agreement = stored.toObject();
    QJsonArray records = agreement.value(QStringLiteral("repaymentRecordList")).toArray();
    // Iterating the non-const array with auto&& yields references into it, so the assignment below
    // writes each rewritten record back.
    for (auto &&value : records) {
        QJsonObject record = value.toObject();
        const QString ids = record.value(QStringLiteral("certificateUrl")).toString();
        if (!ids.isEmpty()) {
            QStringList addresses;
            // certificateUrl holds several ids split by ';'. For example, "a;;b" becomes the
            // addresses of a and b, joined by ';', with the empty piece dropped.
            for (const QString &fileId : ids.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
                addresses.append(fileAddress(fileId, origin));
            }
            record.insert(QStringLiteral("certificateUrl"), addresses.join(QLatin1Char(';')));
        }
        value = record;
    }
    agreement.insert(QStringLiteral("repaymentRecordList"), records);
    return agreement;
}

QJsonObject CaseJson::caseOf(const CaseStore::Row &row, const QJsonArray &debtors, const QString &origin) {
    QJsonObject record = row.record;
    record.insert(QStringLiteral("debtorDtoList"), debtors);
    record.insert(QStringLiteral("disposalLawyerName"),
                  row.mediatorName.isEmpty() ? QJsonValue(QJsonValue::Null) : QJsonValue(row.mediatorName));
    record.insert(QStringLiteral("annexes"), filesOf(record.value(QStringLiteral("annexes")).toArray(), origin));
    record.insert(QStringLiteral("repaymentInfo"), agreementOf(row.record, origin));
    return record;
}

QJsonArray CaseJson::casesOf(const QList<CaseStore::Row> &rows, const CaseStore &cases, const QString &origin) {
    // Rows and debtor lists are paired by index, so debtorsOf must return one array per row, in
    // the same order.
    const QList<QJsonArray> debtors = cases.debtorsOf(rows);
    QJsonArray content;
    for (qsizetype i = 0; i < rows.size(); ++i) {
        content.append(caseOf(rows.at(i), debtors.at(i), origin));
    }
    return content;
}

QJsonObject CaseJson::reviewOf(const CaseReviewStore::Row &row, const QString &origin) {
    QJsonObject record = row.record;
    record.insert(QStringLiteral("annexEntityList"),
                  filesOf(record.value(QStringLiteral("annexEntityList")).toArray(), origin));
    return record;
}

QJsonObject CaseJson::reviewItemOf(const CaseReviewStore::Row &row) {
    QJsonObject item;
    // Only these eight keys are copied. QJsonObject::insert drops a key whose value is undefined,
    // so keys missing from the record stay missing.
    for (const char *key :
         {"id", "caseId", "debtorName", "reviewStatus", "caseStage", "reviewTime", "createTime", "cancelTime"}) {
        item.insert(QLatin1String(key), row.record.value(QLatin1String(key)));
    }
    return item;
}
