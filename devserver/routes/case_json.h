#pragma once

#include "storage/case_review_store.h"
#include "storage/case_store.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The case records as the client reads them. Stored records name their files by id; the answer
// gives each file its preview address on the origin the client used.
class CaseJson {
public:
    static QJsonObject caseOf(const CaseStore::Row &row, const QJsonArray &debtors, const QString &origin);
    static QJsonArray casesOf(const QList<CaseStore::Row> &rows, const CaseStore &cases, const QString &origin);
    // The agreement with its repayments; null without one.
    static QJsonValue agreementOf(const QJsonObject &caseRecord, const QString &origin);
    static QJsonObject reviewOf(const CaseReviewStore::Row &row, const QString &origin);
    // One row of the review list.
    static QJsonObject reviewItemOf(const CaseReviewStore::Row &row);
    static QJsonArray filesOf(const QJsonArray &annexes, const QString &origin);
    static QString fileAddress(const QString &fileId, const QString &origin);
};
