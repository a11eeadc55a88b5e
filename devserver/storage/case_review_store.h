#pragma once

#include "storage/area_store.h"

#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class Paging;

// The updates that mediators submit on cases, each with its review: the stage it reports ("381"
// agreement, "383" repayment, "385" delay) and its review state ("0" under review, "1" passed,
// "2" rejected, "3" cancelled). The demo reviews are written with the cases (CaseSeed).
class CaseReviewStore : public AreaStore {
public:
    struct Row {
        QString id;
        qint64 seq = 0;
        QString caseId;
        QString companyId;
        QString submitterId;
        QString stage;
        QString status;
        QString debtorName;
        QJsonObject record;  // as the client reads it ("CaseReviewInfo")
    };

    // Empty texts are no condition.
    struct Query {
        QString companyId;
        QString submitterId;
        QString status;
        QString debtorName;
    };

    using AreaStore::AreaStore;

    bool seed() override { return true; }

    // Review ids are long numbers written as text, like the backend's.
    static QString idFor(qint64 seq);

    std::optional<Row> byId(const QString &id) const;
    // Newest first.
    QList<Row> ofCase(const QString &caseId) const;
    bool hasUnderReview(const QString &caseId, const QString &stage) const;
    // Stores a new review under the next id, which it writes into the row and its record.
    bool insert(Row &row);
    bool save(const Row &row);

    QList<Row> list(const Query &query, const Paging &paging) const;
    qint64 count(const Query &query) const;
    // Counts by review state over the company's reviews (of one submitter when given).
    QMap<QString, qint64> countsByStatus(const QString &companyId, const QString &submitterId) const;

protected:
    QStringList schema() const override;
};
