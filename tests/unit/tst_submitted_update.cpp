/*
 * Tests SubmittedUpdate, which decides whether a case review in a fetched history is the stored
 * form of an update that was sent. A sent update holds its mediation status, the repayment details
 * and the set of review ids that existed before sending. isStoredAs judges a single review, and
 * findIn searches a history and returns the id of the matching review. reviewIdsOf collects ids
 * from a history to build that earlier set.
 */
#include "model/entity/case/case_review_info.h"
#include "view_model/case/submitted_update.h"

#include <QJsonDocument>
#include <QTest>

namespace {

// Decodes a review entry directly from JSON text.
CaseReviewInfo entryOf(const QByteArray &json) {
    return CaseReviewInfo::fromJson(QJsonDocument::fromJson(json).object());
}

// A repayment of 1200.50 on 2026-12-31, or an agreement of 36000 by 2027-12-31, both to 杭州银行.
RepaymentInfo sentUpdate(bool repayment) {
    // The payee is set for both kinds; a repayment fills only the actual amount and date, and an
    // agreement only the agreed ones.
    RepaymentInfo sent;
    sent.repaymentCompanyName = QStringLiteral("杭州银行");
    if (repayment) {
        sent.repaymentAmount = 1200.5;
        sent.repaymentDate = QStringLiteral("2026-12-31");
    } else {
        sent.agreedRepaymentAmount = 36000;
        sent.agreedRepaymentDate = QStringLiteral("2027-12-31");
    }
    return sent;
}

}  // namespace

// How an update whose answer was lost is recognised in the case's history: only a review that did
// not exist before the sending and reports the same stage, amount, date and payee.
class TestSubmittedUpdate : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void recognisesOnlyWhatWasSent_data() {
        QTest::addColumn<bool>("repayment");
        QTest::addColumn<QByteArray>("entry");
        QTest::addColumn<bool>("stored");
        // Builds a repayment review from the given raw id text, stage 383, review status 0 and the
        // given repaymentRecord.
        const auto repayment = [](const QByteArray &id, const QByteArray &record) {
            return QByteArray(R"({"id":)") + id + R"(,"caseStage":"383","reviewStatus":"0","repaymentRecord":)" +
                   record + "}";
        };
        // Written with two decimals and a time of day yet treated as equal to what was sent, so
        // the amount is compared as a number and the date by its day.
        const QByteArray sameRecord =
            R"({"repaymentAmount":1200.50,"repaymentDate":"2026-12-31 00:00:00","repaymentCompanyName":"杭州银行"})";
        QTest::newRow("the new review of the repayment") << true << repayment(R"("r9")", sameRecord) << true;
        // r1 is among the ids that existed before sending, so a review that was already there
        // never matches.
        QTest::newRow("an older review holding the same") << true << repayment(R"("r1")", sameRecord) << false;
        // A difference of one hundredth already breaks the match.
        QTest::newRow("one fen more")
            << true
            << repayment(
                   R"("r9")",
                   R"({"repaymentAmount":1200.51,"repaymentDate":"2026-12-31","repaymentCompanyName":"杭州银行"})")
            << false;
        QTest::newRow("another day")
            << true
            << repayment(R"("r9")",
                         R"({"repaymentAmount":1200.5,"repaymentDate":"2026-12-30","repaymentCompanyName":"杭州银行"})")
            << false;
        QTest::newRow("another payee")
            << true
            << repayment(R"("r9")",
                         R"({"repaymentAmount":1200.5,"repaymentDate":"2026-12-31","repaymentCompanyName":"钱塘资产"})")
            << false;
        // A null id can never match, even when every figure is the same.
        QTest::newRow("without an id") << true << repayment("null", sameRecord) << false;
        QTest::newRow("without the repayment")
            << true << QByteArray(R"({"id":"r9","caseStage":"383","reviewStatus":"0"})") << false;
        // The same figures held under repaymentInfo, with the agreement stage, do not match a
        // repayment.
        QTest::newRow("an agreement with the same figures")
            << true
            << QByteArray(R"({"id":"r9","caseStage":"381","reviewStatus":"0","repaymentInfo":)" + sameRecord + "}")
            << false;
        // An agreement matches through repaymentInfo and its agreed amount and date.
        QTest::newRow("the new review of the agreement")
            << false
            << QByteArray(
                   R"({"id":"r9","caseStage":"381","reviewStatus":"0","repaymentInfo":{)"
                   R"("agreedRepaymentAmount":36000,"agreedRepaymentDate":"2027-12-31","repaymentCompanyName":"杭州银行"}})")
            << true;
    }
    void recognisesOnlyWhatWasSent() {
        QFETCH(bool, repayment);
        QFETCH(QByteArray, entry);
        QFETCH(bool, stored);
        const SubmittedUpdate sent(
            repayment ? ExternalMediationStatus::repayment : ExternalMediationStatus::repaymentAgreement,
            sentUpdate(repayment), {QStringLiteral("r1")});
        const CaseReviewInfo review = entryOf(entry);
        QCOMPARE(sent.isStoredAs(review), stored);
        // r0 has another stage and no details, so findIn must skip it and return the second
        // entry's id only when that entry matches.
        const QList<CaseReviewInfo> history{entryOf(R"({"id":"r0","caseStage":"381","reviewStatus":"1"})"), review};
        QCOMPARE(sent.findIn(history), stored ? review.id : std::nullopt);
    }

    void earlierReviewsAreTheHistorysIds() {
        const QList<CaseReviewInfo> history{entryOf(R"({"id":"r1"})"), entryOf(R"({"reviewerId":"r2"})"),
                                            entryOf(R"({"caseStage":"381"})")};
        // reviewerId is used when id is missing, and an entry with neither adds nothing to the
        // set.
        QCOMPARE(SubmittedUpdate::reviewIdsOf(history), (QSet<QString>{QStringLiteral("r1"), QStringLiteral("r2")}));
    }
};

QTEST_MAIN(TestSubmittedUpdate)
#include "tst_submitted_update.moc"
