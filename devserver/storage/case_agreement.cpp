/*
 * Builds and updates a case's repayment agreement as a JSON object, turning amounts into fen for
 * arithmetic and back into yuan for storage. fromUpdate makes the agreement from the case record
 * and the client's update with nothing repaid yet. repaymentRecord, appendRecord and
 * setRecordReview build and maintain its list of repayment records, and applyRepayment adds a
 * payment to the totals. Both fromUpdate and applyRepayment end by recomputing repaymentStatus
 * through statusOf, so after either one the status matches the amounts and the agreed date.
 */
#include "storage/case_agreement.h"

#include "storage/case_money.h"

#include <QStringList>

namespace {

QString key(const char *name) { return QString::fromLatin1(name); }

}  // namespace

QJsonObject CaseAgreement::fromUpdate(const QJsonObject &caseRecord, const QJsonObject &update, const QDate &today) {
    // The agreed amount goes through fen so that later additions and subtractions work on
    // integers.
    const qint64 agreedFen = CaseMoney::fen(update.value(key("agreedRepaymentAmount")).toDouble());
    // The id is "ri" plus the case id; the whole agreed amount starts as remaining with nothing
    // repaid; repaymentMode is "2" only when the update says "2", and anything else, a missing
    // value included, gives "1".
    QJsonObject agreement{
        {key("id"), QStringLiteral("ri") + caseRecord.value(key("caseId")).toString()},
        {key("caseId"), caseRecord.value(key("caseId"))},
        {key("caseNo"), caseRecord.value(key("caseNo"))},
        {key("debtorIdCard"), caseRecord.value(key("debtorIdCard"))},
        {key("debtorName"), caseRecord.value(key("debtorName"))},
        {key("creditorName"), caseRecord.value(key("creditorName"))},
        {key("projectId"), caseRecord.value(key("projectId"))},
        {key("projectName"), caseRecord.value(key("projectName"))},
        {key("settleCertificateUrl"), QString()},
        {key("disposalAmount"), caseRecord.value(key("delegationAmount"))},
        {key("repaymentAmount"), 0.0},
        {key("agreedRepaymentAmount"), CaseMoney::yuan(agreedFen)},
        {key("agreedRepaymentDate"), update.value(key("agreedRepaymentDate"))},
        {key("remainingAmount"), CaseMoney::yuan(agreedFen)},
        {key("instalmentCount"), update.value(key("instalmentCount"))},
        {key("instalmentDate"), update.value(key("instalmentDate"))},
        {key("repaymentMode"), update.value(key("repaymentMode")).toString() == QLatin1String("2")
                                   ? QStringLiteral("2")
                                   : QStringLiteral("1")},
        {key("repaymentCompanyId"), update.value(key("repaymentCompanyId"))},
        {key("repaymentCompanyName"), update.value(key("repaymentCompanyName"))},
        {key("repaymentChannel"), update.value(key("repaymentChannel"))},
        {key("repaymentDate"), QJsonValue()},
        {key("paymentMode"), QJsonValue()},
        {key("paymentBankCardNo"), QJsonValue()},
        {key("repaymentRecordList"), QJsonArray()},
    };
    // Status is set last because statusOf reads remainingAmount, repaymentAmount and
    // agreedRepaymentDate from the finished object.
    agreement.insert(key("repaymentStatus"), statusOf(agreement, today));
    return agreement;
}

QJsonObject CaseAgreement::repaymentRecord(qint64 amountFen, const QString &date, const QJsonArray &annexes,
                                           const QString &reviewStatus, const QString &reviewId) {
    QStringList ids;
    QStringList names;
    for (const QJsonValue &annex : annexes) {
        ids.append(annex.toObject().value(key("fileId")).toString());
        names.append(annex.toObject().value(key("fileName")).toString());
    }
    // Several annexes are joined with ';', so file ids a and b give "a;b"; no annexes give null
    // rather than an empty string.
    return QJsonObject{
        {key("repaymentAmount"), CaseMoney::yuan(amountFen)},
        {key("repaymentDate"), date},
        {key("certificateUrl"), ids.isEmpty() ? QJsonValue() : QJsonValue(ids.join(QLatin1Char(';')))},
        {key("certificateName"), names.isEmpty() ? QJsonValue() : QJsonValue(names.join(QLatin1Char(';')))},
        {key("reviewStatus"), reviewStatus},
        {key("reviewId"), reviewId}};
}

void CaseAgreement::appendRecord(QJsonObject &agreement, const QJsonObject &record) {
    // toArray answers a copy, so the array must be written back; without the insert the new record
    // would be lost.
    QJsonArray records = agreement.value(key("repaymentRecordList")).toArray();
    records.append(record);
    agreement.insert(key("repaymentRecordList"), records);
}

bool CaseAgreement::setRecordReview(QJsonObject &agreement, const QString &reviewId, const QString &reviewStatus) {
    QJsonArray records = agreement.value(key("repaymentRecordList")).toArray();
    // Only the first record with a matching reviewId changes; when none matches, the agreement
    // stays as it was and the answer is false.
    for (qsizetype i = 0; i < records.size(); ++i) {
        QJsonObject record = records[i].toObject();
        if (record.value(key("reviewId")).toString() == reviewId) {
            record.insert(key("reviewStatus"), reviewStatus);
            records[i] = record;
            agreement.insert(key("repaymentRecordList"), records);
            return true;
        }
    }
    return false;
}

void CaseAgreement::applyRepayment(QJsonObject &agreement, qint64 amountFen, const QJsonObject &repayment,
                                   const QDate &today) {
    // Repaid grows by the full amount while remaining stops at 0: with 1000.00 yuan remaining, a
    // 1200.00 payment leaves 0 remaining, adds 1200.00 to repaid, and the status becomes "2".
    const qint64 repaidFen = CaseMoney::fen(agreement.value(key("repaymentAmount")).toDouble()) + amountFen;
    const qint64 remaining = qMax<qint64>(0, remainingFen(agreement) - amountFen);
    agreement.insert(key("repaymentAmount"), CaseMoney::yuan(repaidFen));
    agreement.insert(key("remainingAmount"), CaseMoney::yuan(remaining));
    // This payment's date, mode and card replace those of the previous payment.
    agreement.insert(key("repaymentDate"), repayment.value(key("repaymentDate")));
    agreement.insert(key("paymentMode"), repayment.value(key("paymentMode")));
    agreement.insert(key("paymentBankCardNo"), repayment.value(key("paymentBankCardNo")));
    agreement.insert(key("repaymentStatus"), statusOf(agreement, today));
}

qint64 CaseAgreement::remainingFen(const QJsonObject &agreement) {
    return CaseMoney::fen(agreement.value(key("remainingAmount")).toDouble());
}

QString CaseAgreement::statusOf(const QJsonObject &agreement, const QDate &today) {
    return statusFor(remainingFen(agreement), CaseMoney::fen(agreement.value(key("repaymentAmount")).toDouble()),
                     QDate::fromString(agreement.value(key("agreedRepaymentDate")).toString(), Qt::ISODate), today);
}

QString CaseAgreement::statusFor(qint64 remainingFen, qint64 repaidFen, const QDate &deadline, const QDate &today) {
    // Nothing remaining wins over any date, so a late full repayment is "2", not "3".
    if (remainingFen <= 0) {
        return QStringLiteral("2");
    }
    // A missing or unreadable date never gives "3", and a deadline equal to today is not yet
    // overdue.
    if (deadline.isValid() && deadline < today) {
        return QStringLiteral("3");
    }
    // For example, 50000 fen remaining with 20000 repaid before the deadline gives "1"; with
    // nothing repaid it gives "0".
    return repaidFen > 0 ? QStringLiteral("1") : QStringLiteral("0");
}
