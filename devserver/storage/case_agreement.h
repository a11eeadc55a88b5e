#pragma once

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QString>

// The repayment agreement of a case ("repaymentInfo" of its record) and the repayments made under
// it ("repaymentRecordList"). A repayment record lists its proof files by id ("certificateUrl",
// ";"-separated); their addresses are written when the record is answered.
class CaseAgreement {
public:
    // A new agreement from an approved agreement update.
    static QJsonObject fromUpdate(const QJsonObject &caseRecord, const QJsonObject &update, const QDate &today);
    // The record of a submitted repayment; `reviewId` ties it to the review that decides it.
    static QJsonObject repaymentRecord(qint64 amountFen, const QString &date, const QJsonArray &annexes,
                                       const QString &reviewStatus, const QString &reviewId);
    static void appendRecord(QJsonObject &agreement, const QJsonObject &record);
    // Sets the review state of the record of a review; false when the agreement has none.
    static bool setRecordReview(QJsonObject &agreement, const QString &reviewId, const QString &reviewStatus);
    // Counts an approved repayment into the amounts and the state.
    static void applyRepayment(QJsonObject &agreement, qint64 amountFen, const QJsonObject &repayment,
                               const QDate &today);
    static qint64 remainingFen(const QJsonObject &agreement);
    // "2" settled, "3" past its deadline, "1" partly repaid, "0" nothing repaid yet.
    static QString statusOf(const QJsonObject &agreement, const QDate &today);
    static QString statusFor(qint64 remainingFen, qint64 repaidFen, const QDate &deadline, const QDate &today);
};
