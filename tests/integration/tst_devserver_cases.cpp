/*
 * Integration tests of the development server's case endpoints: listing and paging cases by group,
 * taking, giving back and handing on cases, submitting agreement and repayment updates for review,
 * deciding reviews, editing contacts, and the access rules between staff, administrators and
 * organizations. Requests go through send, call, post and get, which sign each demo mobile in
 * once, cache its token and return the answer's envelope. dev() posts to the development endpoints
 * with no token. Many tests make their own case with freshCase or take the newest waiting one, and
 * some results are cached in fields and shared across data rows. The last test starts a second
 * server with a set clock.
 */
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"

#include <QDate>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

using Reply = DevServerProcess::Reply;

const QString committee = DemoPeople::committeeId;  // 西湖调委会
const QString lawFirm = DemoPeople::lawFirmId;      // 澄岚律所
// 林清岚: super administrator of the committee, member of the law firm.
const QString adminMobile = DemoPeople::linMobile;
// 周明远: administrator of the committee, super administrator of the law firm.
const QString firmAdminMobile = DemoPeople::zhouMobile;
// 王建国: member (staff) of the committee, super administrator of another committee.
const QString staffMobile = DemoPeople::wangMobile;

// The main list; its searchExample status picks the group: "0" to take, "1" in mediation, "2"
// completed, as the rows of seedFillsEveryGroup name them.
const QString listPath = QStringLiteral("/order-service/personMediate/findPageApp");
// The reclaimed list, queried in seedFillsEveryGroup with status "3".
const QString reclaimedPath = QStringLiteral("/order-service/personMediate/pagedQueryRecycledApp");
const QString receivePath = QStringLiteral("/order-service/personMediate/receive");
const QString batchReceivePath = QStringLiteral("/order-service/personMediate/batch/receive");
const QString chargebackPath = QStringLiteral("/order-service/personMediate/chargeback");
const QString reassignPath = QStringLiteral("/order-service/personMediate/reassignment");
const QString detailPath = QStringLiteral("/order-service/personMediate/findByCaseId/");
const QString historyPath = QStringLiteral("/order-service/personMediate/findRecordByCaseId/");
const QString remarkPath = QStringLiteral("/order-service/personMediate/mediateContent");
const QString submitPath = QStringLiteral("/order-service/personMediate/submit");
const QString cancelPath = QStringLiteral("/order-service/personMediate/cancelSubmit/");
const QString reviewPath = QStringLiteral("/order-service/caseReviewRecord/findById/");
const QString reviewListPath = QStringLiteral("/order-service/personMediate/review/findPage");
const QString reviewCountPath = QStringLiteral("/order-service/personMediate/findReviewCondition");
const QString payeePath = QStringLiteral("/order-service/project/findByCaseId/");
const QString summaryPath = QStringLiteral("/order-service/repaymentInfo/findSimpleByCaseId/");
const QString repaymentListPath = QStringLiteral("/order-service/repaymentInfo/getMediationRepaymentInfo");
const QString repaymentCountPath = QStringLiteral("/order-service/repaymentInfo/getMediationRepaymentInfoCondition");
const QString billPath = QStringLiteral("/order-service/repaymentInfo/findMediationRecordForApp/");
const QString contactsPath = QStringLiteral("/case-service/emergencyContact/findAllInfoByRelatedIdCard/");
const QString contactSavePath = QStringLiteral("/case-service/emergencyContact/save");
const QString contactDeletePath = QStringLiteral("/case-service/emergencyContact/deleteById/");
const QString selfPath = QStringLiteral("/case-service/debtor/updateSelfDebtorInfo");
// The three /dev endpoints decide a review, reclaim a case and add cases; they are reached through
// dev(), which sends no token.
const QString decidePath = QStringLiteral("/dev/cases/review");
const QString reclaimPath = QStringLiteral("/dev/cases/reclaim");
const QString addPath = QStringLiteral("/dev/cases/add");

// Shorthand that turns a literal into a QString JSON key; every key in these tests goes through
// it.
QString key(const char *name) { return QString::fromLatin1(name); }

// The searchExample of the case lists: a group status and an organization, with the three name
// filters null, meaning no filter, and role fixed at "-1".
QJsonObject search(const QString &companyId, const QString &status) {
    return QJsonObject{{key("status"), status},
                       {key("lawyerCoId"), companyId},
                       {key("applierNameStr"), QJsonValue()},
                       {key("debtorNameStr"), QJsonValue()},
                       {key("areaNameStr"), QJsonValue()},
                       {key("role"), QStringLiteral("-1")}};
}

// A list request body; page 1 with 100 rows unless the caller says otherwise.
QJsonObject pageBody(const QJsonObject &searchExample, qint64 pageNumber = 1, qint64 pageSize = 100) {
    return QJsonObject{
        {key("pageNumber"), pageNumber}, {key("pageSize"), pageSize}, {key("searchExample"), searchExample}};
}

// An update with a single instalment agreeing on the given amount in yuan, a fixed due date and no
// repayment yet; submitType 1 sends it as an agreement.
QJsonObject agreementUpdate(double amount) {
    return QJsonObject{{key("instalmentCount"), 1},
                       {key("instalmentDate"), 20},
                       {key("agreedRepaymentAmount"), amount},
                       {key("agreedRepaymentDate"), QStringLiteral("2027-03-20")},
                       {key("settleCertificateUrl"), QString()},
                       {key("creditorName"), QStringLiteral("债权方")},
                       {key("repaymentAmount"), 0.0},
                       {key("repaymentDate"), QJsonValue()},
                       {key("paymentBankCardNo"), QJsonValue()},
                       {key("paymentMode"), QJsonValue()},
                       {key("repaymentMode"), QStringLiteral("1")},
                       {key("repaymentCompanyId"), QStringLiteral("co3001")},
                       {key("repaymentCompanyName"), QStringLiteral("杭州钱江小额贷款股份有限公司")},
                       {key("repaymentChannel"), QStringLiteral("1")}};
}

// Built on an agreement whose agreed amount is 0; it adds the repaid amount, date and payment
// mode, and submitType 2 sends it as a repayment.
QJsonObject repaymentUpdate(double amount) {
    QJsonObject update = agreementUpdate(0.0);
    update.insert(key("repaymentAmount"), amount);
    update.insert(key("repaymentDate"), QStringLiteral("2026-12-10"));
    update.insert(key("paymentMode"), QStringLiteral("2"));
    return update;
}

// One proof file that names the stored upload "demo-repayment-receipt". Its URL points elsewhere
// on purpose, and proofFilesAreTheStoredOnes shows that the server keeps only the file's id.
QJsonArray receiptAnnexes() {
    return QJsonArray{QJsonObject{{key("caseId"), QJsonValue()},
                                  {key("fileId"), QStringLiteral("demo-repayment-receipt")},
                                  {key("fileName"), QStringLiteral("转账回单.png")},
                                  {key("fileSize"), 48213},
                                  {key("fileSuffix"), QStringLiteral("png")},
                                  {key("fileUrl"), QStringLiteral("http://elsewhere/preview/demo-repayment-receipt")},
                                  {key("subtype"), QStringLiteral("302")},
                                  {key("type"), QStringLiteral("3")}}};
}

// Yuan to whole fen, rounded to the nearest, so 12345.67 yields 1234567 even though the double is
// not exact; a value that is not a number gives 0.
qint64 fen(const QJsonValue &yuan) { return qRound64(yuan.toDouble() * 100.0); }

// True when the text holds at least one Han character; the tests use it to ask that error messages
// are in Chinese.
bool hasChinese(const QString &text) {
    static const QRegularExpression han(QStringLiteral("\\p{Han}"));
    return han.match(text).hasMatch();
}

}  // namespace

// Tests of the case endpoints; mobiles choose the caller, and the administrator's is the default
// throughout.
class TestDevServerCases : public QObject {
    Q_OBJECT

private:
    DevServerProcess &server() { return fixture_.server(); }

    // Signs a mobile in on first use and caches its token for the life of the test object; a
    // failed sign-in caches an empty token too.
    QByteArray tokenOf(const QString &mobile) {
        if (!tokens_.contains(mobile)) {
            tokens_.insert(mobile, server().signIn(mobile).value(key("accessToken")).toString().toUtf8());
        }
        return tokens_.value(mobile);
    }

    // Sends a request as the given mobile to a path under the base URL and answers the raw reply,
    // so callers can check the HTTP status as well as the envelope.
    Reply send(const QByteArray &method, const QString &path, const QByteArray &body, const QString &mobile) {
        return server().send(method, QUrl(fixture_.baseUrl() + path), body, {{"Authorization", tokenOf(mobile)}});
    }

    QJsonObject call(const QByteArray &method, const QString &path, const QJsonValue &body = QJsonValue(),
                     const QString &mobile = adminMobile) {
        // An object or array body is sent as compact JSON; any other value, including the default
        // undefined one used by get(), sends an empty body.
        const QByteArray bytes = body.isObject()  ? QJsonDocument(body.toObject()).toJson(QJsonDocument::Compact)
                                 : body.isArray() ? QJsonDocument(body.toArray()).toJson(QJsonDocument::Compact)
                                                  : QByteArray();
        return send(method, path, bytes, mobile).envelope();
    }

    QJsonObject post(const QString &path, const QJsonValue &body, const QString &mobile = adminMobile) {
        return call("POST", path, body, mobile);
    }

    QJsonObject get(const QString &path, const QString &mobile = adminMobile) {
        return call("GET", path, QJsonValue(), mobile);
    }

    // Development endpoints take no token; the body is sent as indented JSON, which the server has
    // to parse as well as the compact form.
    QJsonObject dev(const QString &path, const QJsonObject &body) {
        return server().send("POST", QUrl(fixture_.baseUrl() + path), QJsonDocument(body).toJson()).envelope();
    }

    // A missing code reads as 0, and missing data as an empty object or array, so checks on a
    // failed call fail cleanly instead of crashing.
    static int codeOf(const QJsonObject &envelope) { return envelope.value(key("code")).toInt(); }
    static QJsonObject dataObject(const QJsonObject &envelope) { return envelope.value(key("data")).toObject(); }
    static QJsonArray contentOf(const QJsonObject &envelope) {
        return dataObject(envelope).value(key("content")).toArray();
    }

    // One page of up to 100 cases of a group as seen by the given mobile, by default the
    // administrator.
    QJsonObject casePage(const QString &companyId, const QString &status, const QString &mobile = adminMobile) {
        return post(listPath, pageBody(search(companyId, status)), mobile);
    }

    QJsonObject detail(const QString &caseId, const QString &mobile = adminMobile) {
        return dataObject(get(detailPath + caseId, mobile));
    }

    // Takes the newest waiting case of the company and answers it as it was listed.
    QJsonObject takeNewest(const QString &companyId, const QString &mobile = adminMobile) {
        // The first row of the first page of waiting cases, taken to be the newest.
        const QJsonObject waiting = contentOf(casePage(companyId, QStringLiteral("0"), mobile)).first().toObject();
        const QJsonObject answer = post(receivePath,
                                        QJsonObject{{key("id"), waiting.value(key("id"))},
                                                    {key("lawyerCoId"), companyId},
                                                    {key("lawyerCoName"), QStringLiteral("机构")},
                                                    {key("role"), QStringLiteral("-1")}},
                                        mobile);
        // An empty object when the take is refused, so callers reading caseId get an empty string.
        return codeOf(answer) == 200 ? waiting : QJsonObject();
    }

    // The body of a submission. It always names the committee and the administrator as mediator,
    // whichever mobile sends it; submitType 1 is an agreement and 2 a repayment.
    QJsonObject submitBody(const QString &caseId, int submitType, const QJsonObject &update,
                           const QJsonArray &annexes = {}) {
        return QJsonObject{{key("caseId"), caseId},
                           {key("caseNo"), QStringLiteral("(2026)测试")},
                           {key("lawyerId"), DemoPeople::linId},
                           {key("lawyerName"), QStringLiteral("林清岚")},
                           {key("lawyerCoId"), committee},
                           {key("lawyerCoName"), QStringLiteral("杭州市西湖区人民调解委员会")},
                           {key("submitType"), submitType},
                           {key("repaymentInfoDto"), update},
                           {key("proveAnnexList"), annexes}};
    }

    // Submits an update and answers the new review id (empty when refused).
    QString submit(const QString &caseId, int submitType, const QJsonObject &update, const QJsonArray &annexes = {}) {
        // Always submitted as the administrator; the review id is the string in data on code 200,
        // and empty on any refusal.
        const QJsonObject answer = post(submitPath, submitBody(caseId, submitType, update, annexes));
        return codeOf(answer) == 200 ? answer.value(key("data")).toString() : QString();
    }

    // Like submit but as any mobile, and it answers the whole envelope, so callers can read the
    // code or the id.
    QJsonObject submitAs(const QString &mobile, const QString &caseId, int submitType, const QJsonObject &update,
                         const QJsonArray &annexes = {}) {
        return post(submitPath, submitBody(caseId, submitType, update, annexes), mobile);
    }

    // The same submission as a raw reply, for checks that need the HTTP status, as verifyRefused
    // does.
    Reply sendSubmission(const QString &mobile, const QString &caseId, int submitType, const QJsonObject &update,
                         const QJsonArray &annexes = {}) {
        const QJsonObject body = submitBody(caseId, submitType, update, annexes);
        return send("POST", submitPath, QJsonDocument(body).toJson(QJsonDocument::Compact), mobile);
    }

    // A fresh case of the committee in mediation, worked by the member, for 1,000 yuan; answers its case id.
    QString freshCase(const QString &mediatorId = DemoPeople::linId) {
        // Adds one case through the development endpoint in the "doing" state, in mediation under
        // the given member, for 1000 yuan.
        const QJsonObject answer = dev(addPath, QJsonObject{{key("companyId"), committee},
                                                            {key("status"), QStringLiteral("doing")},
                                                            {key("mediatorId"), mediatorId},
                                                            {key("delegationAmount"), 1000}});
        // The id of the first added case, or empty when the endpoint added none or refused the
        // body.
        return answer.value(key("data")).toArray().first().toObject().value(key("caseId")).toString();
    }

    // A refusal of a bad request: 400 with a Chinese message.
    static void verifyRefused(const Reply &reply) {
        // Both the HTTP status and the envelope code must be 400, and the message must hold Han
        // characters; a failed check prints the raw body.
        QCOMPARE(reply.status, 400);
        QCOMPARE(codeOf(reply.envelope()), 400);
        QVERIFY2(hasChinese(reply.envelope().value(key("msg")).toString()), reply.body.constData());
    }

    bool decide(const QString &reviewId, bool approve, const QString &reason = QString()) {
        // The development endpoint approves or rejects a review, with the reason given for a
        // rejection; true only when the envelope code is 200.
        return codeOf(dev(decidePath,
                          QJsonObject{
                              {key("reviewId"), reviewId}, {key("approve"), approve}, {key("reason"), reason}})) == 200;
    }

    // The agreement of a case with its list of repayment records, from the bill endpoint.
    QJsonObject bill(const QString &caseId) { return dataObject(get(billPath + caseId)); }

    // Nothing has been done on a fresh case: no agreement, record, documents or updates.
    void verifyNothingDoneOn(const QJsonObject &record) {
        QVERIFY(record.value(key("repaymentInfo")).isNull());
        QVERIFY(!record.value(key("mediateRecord")).isObject());
        QVERIFY(record.value(key("annexes")).toArray().isEmpty());
        QCOMPARE(record.value(key("isReviewing")).toBool(), false);
        const QString caseId = record.value(key("caseId")).toString();
        // The update history of a fresh case must be empty.
        QVERIFY(get(historyPath + caseId + QStringLiteral("?lawyerCoId=") + committee)
                    .value(key("data"))
                    .toArray()
                    .isEmpty());
        const QJsonObject rule = record.value(key("mediateRuleEntity")).toObject();
        // The case's rule must list at least one bracket, and its delegated amount must be
        // positive.
        QVERIFY(!rule.value(key("repaymentRuleDetailList")).toArray().isEmpty());
        QVERIFY(fen(record.value(key("delegationAmount"))) > 0);
    }

    // One or two invented debtors, the principal one first; each new, with only their own contact entry.
    void verifyFreshDebtors(const QJsonObject &record, const QString &principalIdCard) {
        const QJsonArray debtors = record.value(key("debtorDtoList")).toArray();
        // A fresh case has one or two debtors, and the case's principal id card must be the first
        // one's.
        QVERIFY2(debtors.size() == 1 || debtors.size() == 2, qPrintable(QString::number(debtors.size())));
        QCOMPARE(record.value(key("debtorIdCard")).toString(), principalIdCard);
        QCOMPARE(debtors.first().toObject().value(key("debtorIdCard")).toString(), principalIdCard);
        for (const QJsonValue &debtor : debtors) {
            const QString idCard = debtor.toObject().value(key("debtorIdCard")).toString();
            // Each debtor has an 18-character id card and a Han name, and a contact list with just
            // one entry: themselves, marked isSelf, with a phone number.
            QCOMPARE(idCard.size(), 18);
            QVERIFY(hasChinese(debtor.toObject().value(key("debtorName")).toString()));
            const QJsonArray contacts = get(contactsPath + idCard).value(key("data")).toArray();
            QCOMPARE(contacts.size(), 1);
            QCOMPARE(contacts.first().toObject().value(key("isSelf")).toBool(), true);
            QCOMPARE(contacts.first().toObject().value(key("relationship")).toString(), QStringLiteral("本人"));
            QVERIFY(!contacts.first().toObject().value(key("phone")).toString().isEmpty());
        }
    }

    void verifyBothParties(const QString &caseId) {
        // The payee project of the case must name party A and party B, each with an id and a name.
        const QJsonObject project = dataObject(get(payeePath + caseId));
        for (const char *name : {"partyACoId", "partyACoName", "partyBCoId", "partyBCoName"}) {
            QVERIFY2(!project.value(key(name)).toString().isEmpty(), name);
        }
    }

    // The committee's cases over the four groups.
    qint64 committeeCases() {
        // Sums totalElements of the main list over the four status codes; addingRefusesBadBodies
        // compares it before and after, so only its stability matters there.
        qint64 total = 0;
        for (const char *code : {"0", "1", "2", "3"}) {
            total += dataObject(casePage(committee, QString::fromLatin1(code))).value(key("totalElements")).toInteger();
        }
        return total;
    }

    // What a request could have changed about a case: its detail, its updates and its debtor's contacts.
    QJsonObject snapshot(const QString &caseId) {
        // Detail, update history and the principal debtor's contacts together, so equal snapshots
        // before and after a request show the request changed nothing these endpoints show.
        const QJsonObject record = detail(caseId);
        return QJsonObject{
            {key("detail"), record},
            {key("history"), get(historyPath + caseId + QStringLiteral("?lawyerCoId=") + committee).value(key("data"))},
            {key("contacts"), get(contactsPath + record.value(key("debtorIdCard")).toString()).value(key("data"))}};
    }

    // A case of the law firm with updates, which the committee's staff member may not see.
    QJsonObject firmCaseWithUpdates() {
        // Looked up once and cached in firmCase_ for every data row: the first case on the firm's
        // first in-mediation page that has at least one update, with the id of its newest update
        // added as reviewId. Empty when no such case exists.
        if (firmCase_.isEmpty()) {
            for (const QJsonValue &value : contentOf(casePage(lawFirm, QStringLiteral("1"), firmAdminMobile))) {
                const QString caseId = value.toObject().value(key("caseId")).toString();
                const QJsonArray reviews =
                    get(historyPath + caseId + QStringLiteral("?lawyerCoId=") + lawFirm, firmAdminMobile)
                        .value(key("data"))
                        .toArray();
                if (!reviews.isEmpty()) {
                    firmCase_ = value.toObject();
                    firmCase_.insert(key("reviewId"), reviews.first().toObject().value(key("id")));
                    break;
                }
            }
        }
        return firmCase_;
    }

    // Owns the server process shared by every test function.
    DevServerFixture fixture_;
    // Tokens by mobile, filled by tokenOf.
    QHash<QString, QByteArray> tokens_;
    // The case that every row of refusesBadBodies targets, taken on the first row.
    QJsonObject badBodyTarget_;
    // A pending agreement review on that case, whose id fills the {reviewId} placeholder.
    QString badBodyReview_;
    // Cache of firmCaseWithUpdates.
    QJsonObject firmCase_;

private Q_SLOTS:
    // A fixture that cannot start fails the whole test case.
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() { fixture_.init(); }
    // Checked after each test function, so a failed cleanup is charged to the function before it.
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    // The demo committee has enough cases in every group to page by 100 and to show "99+".
    void seedFillsEveryGroup_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("status");
        QTest::addColumn<qint64>("atLeast");
        // The least totals for each group: at least 400 to take and 400 in mediation, 150
        // completed and 100 reclaimed.
        QTest::newRow("to take") << listPath << QStringLiteral("0") << qint64(400);
        QTest::newRow("in mediation") << listPath << QStringLiteral("1") << qint64(400);
        QTest::newRow("completed") << listPath << QStringLiteral("2") << qint64(150);
        QTest::newRow("reclaimed") << reclaimedPath << QStringLiteral("3") << qint64(100);
    }

    void seedFillsEveryGroup() {
        QFETCH(QString, path);
        QFETCH(QString, status);
        QFETCH(qint64, atLeast);
        const QJsonObject page = dataObject(post(path, pageBody(search(committee, status))));
        QVERIFY(page.value(key("totalElements")).toInteger() >= atLeast);
        const QJsonArray content = page.value(key("content")).toArray();
        // A full page of 100 rows shows every group has at least 100 cases. Each row's first
        // debtor matches the row's debtor name, and recycleTime is set only in the reclaimed
        // group. A mediator is named in every group except the one to take.
        QCOMPARE(content.size(), 100);
        for (const QJsonValue &value : content) {
            const QJsonObject record = value.toObject();
            QVERIFY(!record.value(key("debtorDtoList")).toArray().isEmpty());
            QCOMPARE(record.value(key("debtorDtoList")).toArray().first().toObject().value(key("debtorName")),
                     record.value(key("debtorName")));
            QVERIFY(hasChinese(record.value(key("creditorName")).toString()));
            QCOMPARE(record.value(key("recycleTime")).isString(), status == QLatin1String("3"));
            QCOMPARE(record.value(key("disposalLawyerName")).isString(), status != QLatin1String("0"));
        }
    }

    // Take, agree, approve, repay in two parts with approvals: the case ends completed and settled.
    void workflowFromTakingToCompletion() {
        const QJsonObject taken = takeNewest(committee);
        QVERIFY(!taken.isEmpty());
        const QString caseId = taken.value(key("caseId")).toString();
        QCOMPARE(codeOf(post(remarkPath, QJsonObject{{key("id"), QJsonValue()},
                                                     {key("content"), QStringLiteral("已电话联系债务人")},
                                                     {key("caseId"), caseId},
                                                     {key("mediatorCoId"), committee}})),
                 200);
        QJsonObject record = detail(caseId);
        QCOMPARE(record.value(key("disposalLawyerName")).toString(), QStringLiteral("林清岚"));
        QCOMPARE(record.value(key("mediateRecord")).toObject().value(key("content")).toString(),
                 QStringLiteral("已电话联系债务人"));
        const qint64 subsidyBefore = fen(record.value(key("subsidiesReceived")));

        const qint64 remaining = fen(record.value(key("remainingMediationAmount")));
        const qint64 agreedFen = remaining / 2;
        // The amount goes out in yuan: agreedFen / 100.0 turns 50000 fen into 500.0.
        const QString agreementReview = submit(caseId, 1, agreementUpdate(agreedFen / 100.0));
        QVERIFY(!agreementReview.isEmpty());
        QCOMPARE(dataObject(get(reviewPath + agreementReview)).value(key("reviewStatus")).toString(),
                 QStringLiteral("0"));
        // Until the review is approved, the case has no agreement, and the review reads as pending
        // ("0").
        QVERIFY(detail(caseId).value(key("repaymentInfo")).isNull());
        QVERIFY(decide(agreementReview, true));

        record = detail(caseId);
        QCOMPARE(record.value(key("mediationStatus")).toString(), QStringLiteral("381"));
        QJsonObject agreement = record.value(key("repaymentInfo")).toObject();
        QCOMPARE(fen(agreement.value(key("agreedRepaymentAmount"))), agreedFen);
        QCOMPARE(fen(agreement.value(key("remainingAmount"))), agreedFen);
        QCOMPARE(agreement.value(key("repaymentStatus")).toString(), QStringLiteral("0"));
        // Approval must not lower the subsidies already received.
        QVERIFY(fen(record.value(key("subsidiesReceived"))) >= subsidyBefore);

        const qint64 firstPart = agreedFen / 3;
        const QString firstRepayment = submit(caseId, 2, repaymentUpdate(firstPart / 100.0), receiptAnnexes());
        QVERIFY(!firstRepayment.isEmpty());
        // The new repayment record shows as pending before its decision.
        QCOMPARE(bill(caseId).value(key("repaymentRecordList")).toArray().last().toObject().value(key("reviewStatus")),
                 QStringLiteral("0"));
        QVERIFY(decide(firstRepayment, true));
        agreement = bill(caseId);
        QCOMPARE(fen(agreement.value(key("remainingAmount"))), agreedFen - firstPart);
        QCOMPARE(fen(agreement.value(key("repaymentAmount"))), firstPart);
        QCOMPARE(agreement.value(key("repaymentStatus")).toString(), QStringLiteral("1"));
        const QJsonObject firstRecord = agreement.value(key("repaymentRecordList")).toArray().last().toObject();
        QCOMPARE(firstRecord.value(key("reviewStatus")).toString(), QStringLiteral("1"));
        // The approved record's certificate URL lies under the server's base URL.
        QVERIFY(firstRecord.value(key("certificateUrl")).toString().startsWith(fixture_.baseUrl()));
        QCOMPARE(detail(caseId).value(key("mediationStatus")).toString(), QStringLiteral("383"));

        const QString lastRepayment =
            submit(caseId, 2, repaymentUpdate((agreedFen - firstPart) / 100.0), receiptAnnexes());
        QVERIFY(!lastRepayment.isEmpty());
        QVERIFY(decide(lastRepayment, true));
        record = detail(caseId);
        QCOMPARE(record.value(key("mediationStatus")).toString(), QStringLiteral("391"));
        QCOMPARE(fen(record.value(key("remainingMediationAmount"))), qint64(0));
        QCOMPARE(record.value(key("repaymentInfo")).toObject().value(key("repaymentStatus")).toString(),
                 QStringLiteral("2"));
        // Filtering the completed group by the debtor's name must list the case.
        QJsonObject completed = search(committee, QStringLiteral("2"));
        completed.insert(key("debtorNameStr"), record.value(key("debtorName")));
        bool listed = false;
        for (const QJsonValue &value : contentOf(post(listPath, pageBody(completed)))) {
            listed |= value.toObject().value(key("caseId")).toString() == caseId;
        }
        QVERIFY(listed);
        const QJsonArray history =
            get(historyPath + caseId + QStringLiteral("?lawyerCoId=") + committee).value(key("data")).toArray();
        // Three updates were made, and the history lists the newest, the last repayment, first.
        QCOMPARE(history.size(), 3);
        QCOMPARE(history.first().toObject().value(key("id")).toString(), lastRepayment);
    }

    // A case offered to two organizations goes to the first that takes it.
    void takeByTwoOrganizations() {
        // Collects the committee's waiting ids, then picks the first id of the firm's waiting page
        // that the committee was also offered; each list is read as its own administrator.
        QSet<QString> committeeWaiting;
        for (const QJsonValue &value : contentOf(casePage(committee, QStringLiteral("0")))) {
            committeeWaiting.insert(value.toObject().value(key("id")).toString());
        }
        QString shared;
        for (const QJsonValue &value : contentOf(casePage(lawFirm, QStringLiteral("0"), firmAdminMobile))) {
            const QString id = value.toObject().value(key("id")).toString();
            if (committeeWaiting.contains(id)) {
                shared = id;
                break;
            }
        }
        QVERIFY(!shared.isEmpty());
        const auto take = [&](const QString &companyId, const QString &mobile) {
            return post(receivePath, QJsonObject{{key("id"), shared}, {key("lawyerCoId"), companyId}}, mobile);
        };
        // The firm takes it first; the committee then gets a message saying another organization
        // took it, and the firm, asking again, gets a different message saying it is already
        // taken.
        QCOMPARE(codeOf(take(lawFirm, firmAdminMobile)), 200);
        const QJsonObject second = take(committee, adminMobile);
        QVERIFY(codeOf(second) != 200);
        QCOMPARE(second.value(key("msg")).toString(), QStringLiteral("该案件已被其他机构接单"));
        const QJsonObject again = take(lawFirm, firmAdminMobile);
        QCOMPARE(again.value(key("msg")).toString(), QStringLiteral("该案件已被接单"));
        // Once taken, the case leaves the committee's waiting list.
        for (const QJsonValue &value : contentOf(casePage(committee, QStringLiteral("0")))) {
            QVERIFY(value.toObject().value(key("id")).toString() != shared);
        }
    }

    void batchTakingIsAllOrNothing() {
        const QJsonArray waiting = contentOf(casePage(committee, QStringLiteral("0")));
        const auto item = [](const QJsonValue &record) {
            return QJsonObject{{key("id"), record.toObject().value(key("id"))}, {key("lawyerCoId"), committee}};
        };
        // A batch with one real case and the unknown id "404" must fail with 404 and leave the
        // real case untaken, with no mediator named.
        const QJsonArray withUnknown{item(waiting.at(0)),
                                     QJsonObject{{key("id"), QStringLiteral("404")}, {key("lawyerCoId"), committee}}};
        QCOMPARE(codeOf(post(batchReceivePath, withUnknown)), 404);
        QCOMPARE(detail(waiting.at(0).toObject().value(key("caseId")).toString()).value(key("disposalLawyerName")),
                 QJsonValue(QJsonValue::Null));
        // The same real case with a second one then succeeds, and both are given to the
        // administrator.
        QCOMPARE(codeOf(post(batchReceivePath, QJsonArray{item(waiting.at(0)), item(waiting.at(1))})), 200);
        for (const QJsonValue &record : {waiting.at(0), waiting.at(1)}) {
            QCOMPARE(detail(record.toObject().value(key("caseId")).toString()).value(key("disposalLawyerName")),
                     QJsonValue(QStringLiteral("林清岚")));
        }
    }

    // Giving back returns the case to the list of cases to take.
    void givingBackReturnsTheCase() {
        const QString caseId = takeNewest(committee).value(key("caseId")).toString();
        QVERIFY(!caseId.isEmpty());
        // A give-back takes a list of case ids; the case loses its mediator and leads the waiting
        // list again, and a second give-back of the same case is refused.
        QCOMPARE(codeOf(post(chargebackPath, QJsonArray{caseId})), 200);
        const QJsonObject record = detail(caseId);
        QVERIFY(record.value(key("disposalLawyerName")).isNull());
        QCOMPARE(contentOf(casePage(committee, QStringLiteral("0"))).first().toObject().value(key("caseId")).toString(),
                 caseId);
        QVERIFY(codeOf(post(chargebackPath, QJsonArray{caseId})) != 200);
    }

    // An update under review can be withdrawn once; while one waits, a second of its kind is refused.
    void cancelAndResubmit() {
        const QString caseId = takeNewest(committee).value(key("caseId")).toString();
        const QString reviewId = submit(caseId, 1, agreementUpdate(100.0));
        QVERIFY(!reviewId.isEmpty());
        // A second agreement while the first is pending is refused with a Chinese message, and a
        // repayment with no approved agreement gets code 500.
        const QJsonObject duplicate = post(submitPath, submitBody(caseId, 1, agreementUpdate(100.0)));
        QVERIFY(codeOf(duplicate) != 200);
        QVERIFY(hasChinese(duplicate.value(key("msg")).toString()));
        QCOMPARE(codeOf(post(submitPath, submitBody(caseId, 2, repaymentUpdate(10.0), receiptAnnexes()))), 500);

        const QString query = QStringLiteral("?caseId=%1&caseStage=381").arg(caseId);
        // Withdrawal names the review by id; a query with stage 383, which this agreement does not
        // have, must get 400, and stage 381 succeeds.
        QCOMPARE(codeOf(call("PUT", cancelPath + reviewId + QStringLiteral("?caseId=%1&caseStage=383").arg(caseId))),
                 400);
        QCOMPARE(codeOf(call("PUT", cancelPath + reviewId + query)), 200);
        const QJsonObject review = dataObject(get(reviewPath + reviewId));
        // A withdrawn update has status "3" and a cancel time; it cannot be withdrawn again or
        // approved, the case still has no agreement, and a new agreement is then accepted.
        QCOMPARE(review.value(key("reviewStatus")).toString(), QStringLiteral("3"));
        QVERIFY(!review.value(key("cancelTime")).toString().isEmpty());
        QVERIFY(codeOf(call("PUT", cancelPath + reviewId + query)) != 200);
        QVERIFY(!decide(reviewId, true));
        QVERIFY(detail(caseId).value(key("repaymentInfo")).isNull());
        QVERIFY(!submit(caseId, 1, agreementUpdate(100.0)).isEmpty());
    }

    // Withdrawing names the update by its id; a case or stage the request names must be the update's, and
    // the stage may be left out (the client does so for an update whose stage it does not know).
    void withdrawingAnUpdate_data() {
        // {caseId} is replaced with the fresh case's id; "404" stands for a case the update does
        // not belong to.
        QTest::addColumn<QString>("query");
        QTest::addColumn<int>("code");
        QTest::newRow("case and stage") << QStringLiteral("?caseId={caseId}&caseStage=381") << 200;
        QTest::newRow("no stage") << QStringLiteral("?caseId={caseId}") << 200;
        QTest::newRow("another stage") << QStringLiteral("?caseId={caseId}&caseStage=383") << 400;
        QTest::newRow("another case") << QStringLiteral("?caseId=404&caseStage=381") << 400;
    }

    void withdrawingAnUpdate() {
        QFETCH(QString, query);
        QFETCH(int, code);
        const QString caseId = freshCase();
        const QString reviewId = submit(caseId, 1, agreementUpdate(100.0));
        QVERIFY(!reviewId.isEmpty());
        // QString::replace changes the fetched copy in place, and the query is appended after the
        // review id.
        QCOMPARE(codeOf(call("PUT", cancelPath + reviewId + query.replace(QStringLiteral("{caseId}"), caseId))), code);
        const QString status = dataObject(get(reviewPath + reviewId)).value(key("reviewStatus")).toString();
        // Status "3" means withdrawn; a refused withdrawal leaves the review pending ("0").
        QCOMPARE(status, code == 200 ? QStringLiteral("3") : QStringLiteral("0"));
    }

    // Amounts are JSON numbers of whole fen within bounds; any other is refused before anything changes.
    void refusesAmountsThatAreNotWholeFen_data() {
        QTest::addColumn<int>("submitType");
        QTest::addColumn<QJsonValue>("amount");
        QTest::newRow("agreement: a text") << 1 << QJsonValue(QStringLiteral("500"));
        QTest::newRow("agreement: below a fen") << 1 << QJsonValue(0.004);
        QTest::newRow("agreement: thousandths") << 1 << QJsonValue(10.005);
        QTest::newRow("agreement: beyond any amount") << 1 << QJsonValue(1e300);
        QTest::newRow("agreement: zero") << 1 << QJsonValue(0);
        QTest::newRow("repayment: a text") << 2 << QJsonValue(QStringLiteral("200"));
        QTest::newRow("repayment: below a fen") << 2 << QJsonValue(0.001);
        QTest::newRow("repayment: below zero") << 2 << QJsonValue(-5);
    }

    void refusesAmountsThatAreNotWholeFen() {
        QFETCH(int, submitType);
        QFETCH(QJsonValue, amount);
        const QString caseId = freshCase();
        QVERIFY(!caseId.isEmpty());
        QJsonObject update = agreementUpdate(0.0);
        if (submitType == 2) {
            // For repayments, a 500-yuan agreement is approved first, so the amount is the only
            // wrong part of the submission.
            QVERIFY(decide(submit(caseId, 1, agreementUpdate(500.0)), true));
            update = repaymentUpdate(0.0);
        }
        update.insert(key(submitType == 1 ? "agreedRepaymentAmount" : "repaymentAmount"), amount);
        // The snapshot is taken after any setup, so only the refused submission is compared.
        const QJsonObject before = snapshot(caseId);
        verifyRefused(
            sendSubmission(adminMobile, caseId, submitType, update, submitType == 2 ? receiptAnnexes() : QJsonArray()));
        QCOMPARE(snapshot(caseId), before);
    }

    // Proof files are the stored files their ids name: what else the client writes about them is not kept,
    // and neither is what the update carries beside the values that are read.
    void proofFilesAreTheStoredOnes() {
        const QString caseId = freshCase();
        // A wrongly typed creditorName and certificate URL, and a proof file whose name, suffix,
        // size, URL and subtype all differ from the stored file's, with the suffix and subtype
        // given as numbers.
        QJsonObject update = agreementUpdate(500.0);
        update.insert(key("creditorName"), 7);
        update.insert(key("settleCertificateUrl"), QJsonObject());
        const QJsonArray annexes{QJsonObject{{key("fileId"), QStringLiteral("demo-mediation-notice")},
                                             {key("fileName"), QStringLiteral("别的名字.exe")},
                                             {key("fileSuffix"), 7},
                                             {key("fileSize"), QStringLiteral("很大")},
                                             {key("fileUrl"), QStringLiteral("http://elsewhere/notice")},
                                             {key("subtype"), 9},
                                             {key("type"), QStringLiteral("3")}}};
        const QString reviewId = submit(caseId, 1, update, annexes);
        QVERIFY(!reviewId.isEmpty());
        const QJsonObject review = dataObject(get(reviewPath + reviewId));
        const QJsonObject agreement = review.value(key("repaymentInfo")).toObject();
        // The agreed 500 yuan is kept as 50000 fen, while the wrongly typed fields are dropped or
        // turned into strings or null.
        QCOMPARE(fen(agreement.value(key("agreedRepaymentAmount"))), qint64(50000));
        for (const char *name : {"creditorName", "settleCertificateUrl"}) {
            const QJsonValue value = agreement.value(key(name));
            QVERIFY2(value.isUndefined() || value.isNull() || value.isString(), name);
        }
        const QJsonArray files = review.value(key("annexEntityList")).toArray();
        QCOMPARE(files.size(), 1);
        const QJsonObject file = files.first().toObject();
        // The proof file is described by the stored file: its own name, a pdf suffix, subtype 301,
        // a positive numeric size and a URL under the base URL.
        QCOMPARE(file.value(key("fileId")).toString(), QStringLiteral("demo-mediation-notice"));
        QCOMPARE(file.value(key("fileName")).toString(), QStringLiteral("调解结果告知书.pdf"));
        QCOMPARE(file.value(key("fileSuffix")).toString(), QStringLiteral("pdf"));
        QVERIFY(file.value(key("fileSize")).isDouble() && file.value(key("fileSize")).toInteger() > 0);
        QVERIFY(file.value(key("fileUrl")).toString().startsWith(fixture_.baseUrl()));
        QCOMPARE(file.value(key("subtype")).toString(), QStringLiteral("301"));
        QVERIFY(decide(reviewId, true));
        // After approval the case's documents are the review's files.
        QCOMPARE(detail(caseId).value(key("annexes")).toArray(), files);
    }

    // A proof file is one of the caller's uploads or one the case already has; any other id is refused.
    void proofFilesAreTheCallersOrTheCases() {
        // A case mediated by the staff member, with his agreement approved, so he may send
        // repayments on it.
        const QString caseId = freshCase(DemoPeople::wangId);  // the staff member's case
        const QString agreement =
            submitAs(staffMobile, caseId, 1, agreementUpdate(500.0)).value(key("data")).toString();
        QVERIFY(decide(agreement, true));
        const QJsonObject before = snapshot(caseId);
        // Neither an unknown id nor a file uploaded by someone else and not yet on the case may be
        // attached, and these refusals change nothing.
        for (const QString &fileId : {QStringLiteral("no-such-file"), QStringLiteral("demo-repayment-receipt")}) {
            QJsonObject annex = receiptAnnexes().first().toObject();
            annex.insert(key("fileId"), fileId);
            verifyRefused(sendSubmission(staffMobile, caseId, 2, repaymentUpdate(100.0), QJsonArray{annex}));
        }
        QCOMPARE(snapshot(caseId), before);
        // The uploader attaches his receipt to the case; from then on it is one of the case's files.
        QVERIFY(decide(submit(caseId, 2, repaymentUpdate(100.0), receiptAnnexes()), true));
        // Once the receipt is attached to the case, the staff member may cite it too.
        QCOMPARE(codeOf(submitAs(staffMobile, caseId, 2, repaymentUpdate(100.0), receiptAnnexes())), 200);
    }

    // Staff read by id only what their lists show them: their own cases in mediation and their own
    // updates; a colleague's answer as not found, while an administrator reads both.
    void staffReadOnlyTheirOwnWorkById_data() {
        // Each path has placeholders filled in by workOf, for each kind of read by id.
        QTest::addColumn<QString>("path");
        QTest::newRow("detail") << detailPath + "{caseId}";
        QTest::newRow("history") << historyPath + "{caseId}?lawyerCoId={companyId}";
        QTest::newRow("payees") << payeePath + "{caseId}";
        QTest::newRow("agreement summary") << summaryPath + "{caseId}?lawyerCoId={companyId}";
        QTest::newRow("update") << reviewPath + "{reviewId}";
    }

    void staffReadOnlyTheirOwnWorkById() {
        QFETCH(QString, path);
        // Makes a case for the mediator and submits an agreement on it as that person, then fills
        // in the path; the company is always the committee.
        const auto workOf = [&](const QString &mediatorId, const QString &mobile) {
            const QString caseId = freshCase(mediatorId);
            const QString reviewId = submitAs(mobile, caseId, 1, agreementUpdate(100.0)).value(key("data")).toString();
            return QString(path)
                .replace(QStringLiteral("{caseId}"), caseId)
                .replace(QStringLiteral("{reviewId}"), reviewId)
                .replace(QStringLiteral("{companyId}"), committee);
        };
        const QString own = workOf(DemoPeople::wangId, staffMobile);
        const QString colleagues = workOf(DemoPeople::linId, adminMobile);
        QCOMPARE(codeOf(get(own, staffMobile)), 200);
        // The staff member reading a colleague's case or update gets 404 with a not-found message,
        // as if it did not exist.
        const QJsonObject refused = get(colleagues, staffMobile);
        QCOMPARE(codeOf(refused), 404);
        QVERIFY(refused.value(key("msg")).toString().contains(QStringLiteral("不存在")));
        QCOMPARE(codeOf(get(own, adminMobile)), 200);
        QCOMPARE(codeOf(get(colleagues, adminMobile)), 200);
    }

    // A rejected repayment keeps its record with the rejection and leaves the amounts alone.
    void rejectedRepayment() {
        const QString caseId = takeNewest(committee).value(key("caseId")).toString();
        // Approves a 500-yuan agreement, then rejects a 200-yuan repayment with a reason.
        QVERIFY(decide(submit(caseId, 1, agreementUpdate(500.0)), true));
        const QString reviewId = submit(caseId, 2, repaymentUpdate(200.0), receiptAnnexes());
        QVERIFY(decide(reviewId, false, QStringLiteral("凭证不清晰")));
        const QJsonObject review = dataObject(get(reviewPath + reviewId));
        QCOMPARE(review.value(key("reviewStatus")).toString(), QStringLiteral("2"));
        QCOMPARE(review.value(key("reviewExplain")).toString(), QStringLiteral("凭证不清晰"));
        const QJsonObject agreement = bill(caseId);
        // The rejection leaves all 50000 fen outstanding and keeps the record, marked "2".
        QCOMPARE(fen(agreement.value(key("remainingAmount"))), qint64(50000));
        QCOMPARE(agreement.value(key("repaymentRecordList")).toArray().last().toObject().value(key("reviewStatus")),
                 QStringLiteral("2"));
        // A 600-yuan repayment, more than the 500 agreed, is answered with code 500.
        QCOMPARE(codeOf(post(submitPath, submitBody(caseId, 2, repaymentUpdate(600.0), receiptAnnexes()))), 500);
    }

    // Staff see their own cases in mediation, administrators all of the organization's; only
    // administrators hand cases on.
    void staffAndAdministratorVisibility() {
        const QJsonObject staffPage = dataObject(casePage(committee, QStringLiteral("1"), staffMobile));
        const QJsonObject adminPage = dataObject(casePage(committee, QStringLiteral("1")));
        // Staff see a positive but smaller total than the administrator, and every row of theirs
        // names them as mediator.
        const qint64 staffTotal = staffPage.value(key("totalElements")).toInteger();
        QVERIFY(staffTotal > 0);
        QVERIFY(staffTotal < adminPage.value(key("totalElements")).toInteger());
        for (const QJsonValue &value : staffPage.value(key("content")).toArray()) {
            QCOMPARE(value.toObject().value(key("disposalLawyerName")).toString(), QStringLiteral("王建国"));
        }
        QString othersCase;
        // The first case on the administrator's page that someone else mediates.
        for (const QJsonValue &value : adminPage.value(key("content")).toArray()) {
            if (value.toObject().value(key("disposalLawyerName")).toString() != QStringLiteral("王建国")) {
                othersCase = value.toObject().value(key("caseId")).toString();
                break;
            }
        }
        QVERIFY(!othersCase.isEmpty());
        const QJsonObject handOn{{key("caseIds"), QJsonArray{othersCase}},
                                 {key("mediatorId"), DemoPeople::wangId},
                                 {key("mediatorName"), QStringLiteral("王建国")}};
        // Handing on is refused to staff with 403, allowed to the administrator, and raises the
        // staff member's total by one.
        QCOMPARE(codeOf(post(reassignPath, handOn, staffMobile)), 403);
        QCOMPARE(codeOf(post(reassignPath, handOn)), 200);
        QCOMPARE(
            dataObject(casePage(committee, QStringLiteral("1"), staffMobile)).value(key("totalElements")).toInteger(),
            staffTotal + 1);
        QJsonObject toStranger = handOn;
        // Handing to a person who is not one of the committee's members is refused, and the case
        // stays where it was.
        toStranger.insert(key("mediatorId"), DemoPeople::chenId);
        QVERIFY(codeOf(post(reassignPath, toStranger)) != 200);
        QCOMPARE(detail(othersCase).value(key("disposalLawyerName")).toString(), QStringLiteral("王建国"));
    }

    void pagingBoundsAndOrder_data() {
        QTest::addColumn<qint64>("pageNumber");
        QTest::addColumn<qint64>("pageSize");
        // -1 marks the last page, whose size depends on the seeded total.
        QTest::addColumn<qint64>("expectedSize");  // -1: whatever is left after the full pages before
        QTest::newRow("first page") << qint64(1) << qint64(100) << qint64(100);
        QTest::newRow("second page") << qint64(2) << qint64(100) << qint64(100);
        QTest::newRow("last, partial page") << qint64(5) << qint64(100) << qint64(-1);
        QTest::newRow("past the end") << qint64(1000) << qint64(100) << qint64(0);
        // A size above 100 is capped at 100, and page 0 reads as page 1.
        QTest::newRow("size above the limit") << qint64(1) << qint64(1000) << qint64(100);
        QTest::newRow("page zero reads as one") << qint64(0) << qint64(20) << qint64(20);
    }

    void pagingBoundsAndOrder() {
        QFETCH(qint64, pageNumber);
        QFETCH(qint64, pageSize);
        QFETCH(qint64, expectedSize);
        const QJsonObject page =
            dataObject(post(listPath, pageBody(search(committee, QStringLiteral("0")), pageNumber, pageSize)));
        const qint64 total = page.value(key("totalElements")).toInteger();
        // The waiting total must lie between 401 and 499, so page 5 of 100 is partial: a total of
        // 437 gives 37 rows.
        QVERIFY(total > 400 && total < 500);
        const qint64 size = expectedSize >= 0 ? expectedSize : total - 400;
        QCOMPARE(page.value(key("content")).toArray().size(), size);
        // The first id on page 2 must be numerically below the last id on page 1, so the list is
        // ordered by descending id across pages.
        if (pageNumber == 2) {
            const QJsonObject first = dataObject(post(listPath, pageBody(search(committee, QStringLiteral("0")))));
            const qint64 lastOfFirst =
                first.value(key("content")).toArray().last().toObject().value(key("id")).toString().toLongLong();
            const qint64 firstOfSecond =
                page.value(key("content")).toArray().first().toObject().value(key("id")).toString().toLongLong();
            QVERIFY(firstOfSecond < lastOfFirst);
        }
    }

    void filtersNarrowTheList_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QJsonObject>("unfiltered");
        QTest::addColumn<QString>("conditionKey");
        QTest::addColumn<QString>("condition");
        QTest::addColumn<QString>("field");  // of each row, which must contain the condition's text

        // Unfiltered searches of the review and repayment lists; the rows add one condition to
        // them.
        QJsonObject review{
            {key("lawyerCoId"), committee}, {key("reviewStatus"), QJsonValue()}, {key("debtorName"), QJsonValue()}};
        QJsonObject repayment{{key("process"), QJsonValue()},
                              {key("lawyerCoId"), committee},
                              {key("businessType"), QStringLiteral("4.2")},
                              {key("likeStr"), QJsonValue()}};
        QJsonObject reclaimed{
            {key("lawyerCoId"), committee}, {key("debtorNameStr"), QJsonValue()}, {key("role"), QStringLiteral("-1")}};
        // Each row gives the list, its unfiltered search, the key and text of the condition, and
        // the row field that must contain that text.
        QTest::newRow("debtor name, to take") << listPath << search(committee, QStringLiteral("0")) << "debtorNameStr"
                                              << QStringLiteral("王") << "debtorName";
        QTest::newRow("mediator name, in mediation")
            << listPath << search(committee, QStringLiteral("1")) << "applierNameStr" << QStringLiteral("周明远")
            << "disposalLawyerName";
        QTest::newRow("area, completed") << listPath << search(committee, QStringLiteral("2")) << "areaNameStr"
                                         << QStringLiteral("西湖区") << "debtorDomicileArea";
        QTest::newRow("debtor name, reclaimed")
            << reclaimedPath << reclaimed << "debtorNameStr" << QStringLiteral("李") << "debtorName";
        QTest::newRow("review state") << reviewListPath << review << "reviewStatus" << QStringLiteral("2")
                                      << "reviewStatus";
        QTest::newRow("review debtor") << reviewListPath << review << "debtorName" << QStringLiteral("张")
                                       << "debtorName";
        QTest::newRow("repayment state") << repaymentListPath << repayment << "process" << QStringLiteral("3")
                                         << "repaymentStatus";
        QTest::newRow("repayment debtor")
            << repaymentListPath << repayment << "likeStr" << QStringLiteral("陈") << "debtorName";
    }

    void filtersNarrowTheList() {
        QFETCH(QString, path);
        QFETCH(QJsonObject, unfiltered);
        QFETCH(QString, conditionKey);
        QFETCH(QString, condition);
        QFETCH(QString, field);
        // The total with no filter is the base; the filtered total must be above 0 and below it.
        const qint64 all = dataObject(post(path, pageBody(unfiltered))).value(key("totalElements")).toInteger();
        QJsonObject filtered = unfiltered;
        filtered.insert(conditionKey, condition);
        const QJsonObject page = dataObject(post(path, pageBody(filtered, 1, 100)));
        const qint64 total = page.value(key("totalElements")).toInteger();
        QVERIFY2(total > 0 && total < all, qPrintable(QStringLiteral("%1 of %2").arg(total).arg(all)));
        const QJsonArray content = page.value(key("content")).toArray();
        // A page shows up to 100 rows, so the content is the smaller of the total and 100.
        QCOMPARE(content.size(), qMin<qint64>(total, 100));
        for (const QJsonValue &value : content) {
            QVERIFY2(value.toObject().value(field).toString().contains(condition),
                     qPrintable(value.toObject().value(field).toString()));
        }
    }

    // The counts of the filters agree with the lists they filter.
    void countsMatchTheLists_data() {
        QTest::addColumn<QString>("mobile");
        QTest::newRow("administrator") << adminMobile;
        QTest::newRow("staff") << staffMobile;
    }

    void countsMatchTheLists() {
        QFETCH(QString, mobile);
        const QJsonObject counts =
            post(reviewCountPath, QJsonObject{{key("lawyerCoId"), committee}, {key("role"), QStringLiteral("1")}},
                 mobile)
                .value(key("data"))
                .toObject();
        // QJsonObject keeps keys sorted, so the review counts must have exactly the keys "0" to
        // "3".
        QCOMPARE(counts.keys(), (QStringList{"0", "1", "2", "3"}));
        // Each review count must equal the total of the review list for that status, seen by the
        // same mobile, and there must be pending reviews.
        for (const QString &status : counts.keys()) {
            const QJsonObject review{
                {key("lawyerCoId"), committee}, {key("reviewStatus"), status}, {key("debtorName"), QJsonValue()}};
            QCOMPARE(dataObject(post(reviewListPath, pageBody(review, 1, 20), mobile))
                         .value(key("totalElements"))
                         .toInteger(),
                     counts.value(status).toInteger());
        }
        QVERIFY(counts.value(key("0")).toInteger() > 0);
        const QJsonObject repaymentCounts = post(repaymentCountPath,
                                                 QJsonObject{{key("lawyerCoId"), committee},
                                                             {key("businessType"), QStringLiteral("4.2")},
                                                             {key("likeStr"), QJsonValue()}},
                                                 mobile)
                                                .value(key("data"))
                                                .toObject();
        // Each repayment count must be a number and must equal the total of the repayment list for
        // that process state.
        for (const QString &status : repaymentCounts.keys()) {
            QVERIFY(repaymentCounts.value(status).isDouble());
            const QJsonObject repayment{{key("process"), status}, {key("lawyerCoId"), committee}};
            QCOMPARE(dataObject(post(repaymentListPath, pageBody(repayment, 1, 20), mobile))
                         .value(key("totalElements"))
                         .toInteger(),
                     repaymentCounts.value(status).toInteger());
        }
    }

    // Bodies that do not parse, have the wrong kinds or miss keys get a 400 envelope and change nothing.
    void refusesBadBodies_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        const QByteArray agreement = QJsonDocument(agreementUpdate(100.0)).toJson(QJsonDocument::Compact);
        // The shared start of a submission, open after submitType so that each row appends its own
        // type and update.
        const QByteArray submitHead =
            R"({"caseId":"{caseId}","lawyerCoId":"{companyId}","proveAnnexList":[],"submitType":)";
        // Placeholders such as {caseId} and {recordId} are filled in by refusesBadBodies from the
        // case it takes.
        QTest::newRow("take: not JSON") << receivePath << QByteArray(R"({"id":)");
        QTest::newRow("take: an array") << receivePath
                                        << QByteArray(R"([{"id":"{recordId}","lawyerCoId":"{companyId}"}])");
        QTest::newRow("take: id a number") << receivePath << QByteArray(R"({"id":123,"lawyerCoId":"{companyId}"})");
        QTest::newRow("take: no organization") << receivePath << QByteArray(R"({"id":"{recordId}"})");
        QTest::newRow("take several: an object")
            << batchReceivePath << QByteArray(R"({"id":"{recordId}","lawyerCoId":"{companyId}"})");
        QTest::newRow("give back: ids as numbers") << chargebackPath << QByteArray(R"([123])");
        QTest::newRow("give back: an object") << chargebackPath << QByteArray(R"({"caseIds":["{caseId}"]})");
        QTest::newRow("hand on: ids a text")
            << reassignPath << QByteArray(R"({"caseIds":"{caseId}","mediatorId":"{staffId}"})");
        QTest::newRow("hand on: no mediator") << reassignPath << QByteArray(R"({"caseIds":["{caseId}"]})");
        QTest::newRow("submit: type as text")
            << submitPath << submitHead + R"("1","repaymentInfoDto":)" + agreement + "}";
        QTest::newRow("submit: unknown type")
            << submitPath
            << R"({"caseId":"{caseId}","lawyerCoId":"{companyId}","submitType":3,"proveAnnexList":)" +
                   QJsonDocument(receiptAnnexes()).toJson(QJsonDocument::Compact) + R"(,"repaymentInfoDto":)" +
                   QJsonDocument(repaymentUpdate(10.0)).toJson(QJsonDocument::Compact) + "}";
        QTest::newRow("submit: no update") << submitPath << submitHead + "1}";
        QTest::newRow("submit: amount not a number")
            << submitPath
            << submitHead + R"(1,"repaymentInfoDto":)" + QByteArray(agreement).replace("100", "\"一百\"") + "}";
        // A repayment must carry proof, so an empty proof list is refused.
        QTest::newRow("submit: repayment without proof")
            << submitPath
            << submitHead + R"(2,"repaymentInfoDto":)" +
                   QJsonDocument(repaymentUpdate(10.0)).toJson(QJsonDocument::Compact) + "}";
        QTest::newRow("remark: content a number")
            << remarkPath << QByteArray(R"({"id":null,"content":5,"caseId":"{caseId}","mediatorCoId":"{companyId}"})");
        QTest::newRow("list: no search") << listPath << QByteArray(R"({"pageNumber":1,"pageSize":100})");
        QTest::newRow("list: status a number")
            << listPath << QByteArray(R"({"pageNumber":1,"searchExample":{"status":1,"lawyerCoId":"{companyId}"}})");
        QTest::newRow("list: page a text")
            << listPath
            << QByteArray(R"({"pageNumber":"1","searchExample":{"status":"1","lawyerCoId":"{companyId}"}})");
        QTest::newRow("contact: no name")
            << contactSavePath
            << QByteArray(
                   R"({"id":null,"phone":"13700000000","relationship":"配偶","sex":"女","isConnect":"1","createCoId":"{companyId}","relatedIdCard":"{idCard}"})");
        // The debtor's own entry cannot be added as a contact.
        QTest::newRow("contact: the debtor himself")
            << contactSavePath
            << QByteArray(
                   R"({"id":null,"name":"某某","phone":"13700000000","relationship":"本人","sex":"女","isConnect":"1","createCoId":"{companyId}","relatedIdCard":"{idCard}"})");
        QTest::newRow("debtor: reachability a number")
            << selfPath << QByteArray(R"({"phone":"13700000000","isConnect":1,"idCard":"{idCard}"})");
        QTest::newRow("decision: approve a text")
            << decidePath << QByteArray(R"({"reviewId":"{reviewId}","approve":"yes"})");
    }

    void refusesBadBodies() {
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        // The first row takes the newest waiting case and submits an agreement on it; both are
        // kept in fields, so every row targets the same case and pending review.
        if (badBodyTarget_.isEmpty()) {
            badBodyTarget_ = takeNewest(committee);
            badBodyReview_ = submit(badBodyTarget_.value(key("caseId")).toString(), 1, agreementUpdate(100.0));
        }
        QVERIFY(!badBodyReview_.isEmpty());
        const QString caseId = badBodyTarget_.value(key("caseId")).toString();
        const QJsonObject before = snapshot(caseId);
        const QString idCard = before.value(key("detail")).toObject().value(key("debtorIdCard")).toString();
        // Fills every placeholder a row may use; the id card is that of the case's principal
        // debtor.
        body.replace("{caseId}", caseId.toUtf8())
            .replace("{recordId}", badBodyTarget_.value(key("id")).toString().toUtf8())
            .replace("{idCard}", idCard.toUtf8())
            .replace("{reviewId}", badBodyReview_.toUtf8())
            .replace("{companyId}", committee.toUtf8())
            .replace("{staffId}", DemoPeople::wangId.toUtf8());
        // Sent as the administrator, who may act on the case, so only the body's form can explain
        // a refusal, and the snapshot must not change.
        verifyRefused(send("POST", path, body, adminMobile));
        QCOMPARE(snapshot(caseId), before);
    }

    // A case of an organization the caller does not belong to answers as not found, whatever the request.
    void otherOrganizationsCasesAreNotFound_data() {
        QTest::addColumn<QByteArray>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("body");
        // Each row reads or acts on the firm's case as the committee's staff member, with the
        // committee as the company.
        QTest::newRow("detail") << QByteArray("GET") << detailPath + "{caseId}" << QByteArray();
        QTest::newRow("history") << QByteArray("GET") << historyPath + "{caseId}?lawyerCoId={companyId}"
                                 << QByteArray();
        QTest::newRow("payees") << QByteArray("GET") << payeePath + "{caseId}" << QByteArray();
        QTest::newRow("agreement summary")
            << QByteArray("GET") << summaryPath + "{caseId}?lawyerCoId={companyId}" << QByteArray();
        QTest::newRow("bill") << QByteArray("GET") << billPath + "{caseId}" << QByteArray();
        QTest::newRow("take") << QByteArray("POST") << receivePath
                              << QByteArray(R"({"id":"{recordId}","lawyerCoId":"{companyId}"})");
        QTest::newRow("give back") << QByteArray("POST") << chargebackPath << QByteArray(R"(["{caseId}"])");
        QTest::newRow("hand on") << QByteArray("POST") << reassignPath
                                 << QByteArray(R"({"caseIds":["{caseId}"],"mediatorId":"{staffId}"})");
        QTest::newRow("remark")
            << QByteArray("POST") << remarkPath
            << QByteArray(R"({"id":null,"content":"记录","caseId":"{caseId}","mediatorCoId":"{companyId}"})");
        QTest::newRow("submit")
            << QByteArray("POST") << submitPath
            << R"({"caseId":"{caseId}","lawyerCoId":"{companyId}","submitType":1,"proveAnnexList":[],"repaymentInfoDto":)" +
                   QJsonDocument(agreementUpdate(100.0)).toJson(QJsonDocument::Compact) + "}";
        QTest::newRow("contacts") << QByteArray("GET") << contactsPath + "{idCard}" << QByteArray();
        QTest::newRow("review") << QByteArray("GET") << reviewPath + "{reviewId}" << QByteArray();
    }

    void otherOrganizationsCasesAreNotFound() {
        QFETCH(QByteArray, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, body);
        const QJsonObject firmCase = firmCaseWithUpdates();
        QVERIFY(!firmCase.isEmpty());
        const QString caseId = firmCase.value(key("caseId")).toString();
        const QString reviewId = firmCase.value(key("reviewId")).toString();
        // The firm's administrator can read the case and its update, so the staff member's 404
        // comes from the organization rule and not from a missing record.
        const QJsonObject before = detail(caseId, firmAdminMobile);
        QCOMPARE(codeOf(get(reviewPath + reviewId, firmAdminMobile)), 200);
        path.replace(QStringLiteral("{caseId}"), caseId)
            .replace(QStringLiteral("{idCard}"), firmCase.value(key("debtorIdCard")).toString())
            .replace(QStringLiteral("{reviewId}"), reviewId)
            .replace(QStringLiteral("{companyId}"), committee);
        body.replace("{caseId}", caseId.toUtf8())
            .replace("{recordId}", firmCase.value(key("id")).toString().toUtf8())
            .replace("{companyId}", committee.toUtf8())
            .replace("{staffId}", DemoPeople::wangId.toUtf8());
        const QJsonObject answer = send(method, path, body, staffMobile).envelope();
        QCOMPARE(codeOf(answer), 404);
        QVERIFY(answer.value(key("msg")).toString().contains(QStringLiteral("不存在")));
        // The firm's view of the case must not change, whatever the request tried.
        QCOMPARE(detail(caseId, firmAdminMobile), before);
    }

    // The debtor's own entry comes first; contacts are added, changed and deleted.
    void contactsOfADebtor() {
        // The first in-mediation case; its principal debtor's own entry must lead the contact
        // list.
        const QJsonObject record = contentOf(casePage(committee, QStringLiteral("1"))).first().toObject();
        const QString idCard = record.value(key("debtorIdCard")).toString();
        const auto contacts = [&] { return get(contactsPath + idCard).value(key("data")).toArray(); };
        const QJsonArray before = contacts();
        QVERIFY(before.first().toObject().value(key("isSelf")).toBool());
        QCOMPARE(before.first().toObject().value(key("idCard")).toString(), idCard);

        QJsonObject contact{{key("id"), QJsonValue()},
                            {key("name"), QStringLiteral("赵小满")},
                            {key("phone"), QStringLiteral("13711112222")},
                            {key("relationship"), QStringLiteral("配偶")},
                            {key("sex"), QStringLiteral("女")},
                            {key("isConnect"), QStringLiteral("0")},
                            {key("createCoId"), committee},
                            {key("createCoName"), QStringLiteral("西湖调委会")},
                            {key("relatedIdCard"), idCard},
                            {key("sourceType"), QStringLiteral("2")}};
        // Saving with a null id adds a contact and answers its new id; saving with that id changes
        // it in place.
        const QString id = post(contactSavePath, contact).value(key("data")).toString();
        QVERIFY(!id.isEmpty());
        QCOMPARE(contacts().size(), before.size() + 1);
        contact.insert(key("id"), id);
        contact.insert(key("isConnect"), QStringLiteral("1"));
        QCOMPARE(codeOf(post(contactSavePath, contact)), 200);
        QCOMPARE(contacts().last().toObject().value(key("isConnect")).toString(), QStringLiteral("1"));

        // Changing the debtor's own phone shows both in the first contact entry and in the case's
        // debtor list.
        QCOMPARE(codeOf(post(selfPath, QJsonObject{{key("phone"), QStringLiteral("13800001111")},
                                                   {key("isConnect"), QStringLiteral("2")},
                                                   {key("idCard"), idCard}})),
                 200);
        QCOMPARE(contacts().first().toObject().value(key("phone")).toString(), QStringLiteral("13800001111"));
        QCOMPARE(detail(record.value(key("caseId")).toString())
                     .value(key("debtorDtoList"))
                     .toArray()
                     .first()
                     .toObject()
                     .value(key("debtorPhone"))
                     .toString(),
                 QStringLiteral("13800001111"));

        // The delete is a GET; afterwards the list has its old size, and all entries but the
        // first, whose phone changed, are as before.
        QCOMPARE(codeOf(get(contactDeletePath + id)), 200);
        const QJsonArray after = contacts();
        QCOMPARE(after.size(), before.size());
        for (qsizetype i = 1; i < after.size(); ++i) {
            QCOMPARE(after.at(i), before.at(i));
        }
    }

    // Reclaiming moves a case in mediation to the reclaimed list with its time.
    void reclaiming() {
        const QString caseId = takeNewest(committee).value(key("caseId")).toString();
        // The development endpoint reclaims the case; the reclaimed list, filtered by the debtor's
        // name, must then hold it with a recycle time starting with today's date.
        QCOMPARE(codeOf(dev(reclaimPath, QJsonObject{{key("caseId"), caseId}})), 200);
        const QJsonObject reclaimed{{key("lawyerCoId"), committee},
                                    {key("debtorNameStr"), detail(caseId).value(key("debtorName"))},
                                    {key("role"), QStringLiteral("-1")}};
        QJsonObject found;
        for (const QJsonValue &value : contentOf(post(reclaimedPath, pageBody(reclaimed)))) {
            if (value.toObject().value(key("caseId")).toString() == caseId) {
                found = value.toObject();
            }
        }
        QVERIFY(found.value(key("recycleTime")).toString().startsWith(QDate::currentDate().toString(Qt::ISODate)));
        // Reclaiming again and giving the case back are both refused.
        QVERIFY(codeOf(dev(reclaimPath, QJsonObject{{key("caseId"), caseId}})) != 200);
        QVERIFY(codeOf(post(chargebackPath, QJsonArray{caseId})) != 200);
    }

    // Fresh cases go to their group with new debtors (only their own contact entry), a creditor whose
    // project names both parties, a rule with brackets, and nothing done on them yet.
    void addingFreshCases_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("listCode");
        QTest::addColumn<QJsonValue>("mediator");
        // For each status, the list code it shows under and the mediator name expected: none while
        // waiting, the administrator otherwise.
        QTest::newRow("pending") << "pending"
                                 << "0" << QJsonValue(QJsonValue::Null);
        QTest::newRow("doing") << "doing"
                               << "1" << QJsonValue(QStringLiteral("林清岚"));
        QTest::newRow("completed") << "completed"
                                   << "2" << QJsonValue(QStringLiteral("林清岚"));
        QTest::newRow("reclaimed") << "reclaimed"
                                   << "3" << QJsonValue(QStringLiteral("林清岚"));
    }

    void addingFreshCases() {
        QFETCH(QString, status);
        QFETCH(QString, listCode);
        QFETCH(QJsonValue, mediator);
        const QJsonObject answer =
            dev(addPath, QJsonObject{{key("companyId"), committee}, {key("status"), status}, {key("count"), 3}});
        QCOMPARE(codeOf(answer), 200);
        const QJsonArray added = answer.value(key("data")).toArray();
        QCOMPARE(added.size(), 3);
        // The newest cases lead their list.
        const QJsonArray listed = contentOf(casePage(committee, listCode));
        QSet<QString> idCards;
        for (qsizetype i = 0; i < added.size(); ++i) {
            const QJsonObject one = added.at(i).toObject();
            const QString caseId = one.value(key("caseId")).toString();
            // The newest case leads its list, so added[i] sits at index 2 - i of the first page.
            QCOMPARE(listed.at(added.size() - 1 - i).toObject().value(key("caseId")).toString(), caseId);
            const QJsonObject record = detail(caseId);
            QCOMPARE(record.value(key("caseNo")), one.value(key("caseNo")));
            QCOMPARE(record.value(key("disposalLawyerName")), mediator);
            QCOMPARE(record.value(key("recycleTime")).isString(), status == QLatin1String("reclaimed"));
            verifyNothingDoneOn(record);
            verifyFreshDebtors(record, one.value(key("debtorIdCard")).toString());
            verifyBothParties(caseId);
            idCards.insert(one.value(key("debtorIdCard")).toString());
        }
        // Every added case has a debtor id card of its own.
        QCOMPARE(idCards.size(), added.size());
    }

    // The mediator and the amount the body names are the case's.
    void addingWithMediatorAndAmount() {
        // Names the staff member as mediator and 12345.67 yuan, which becomes 1234567 fen in both
        // the delegated and the remaining amount.
        const QJsonObject answer = dev(addPath, QJsonObject{{key("companyId"), committee},
                                                            {key("status"), QStringLiteral("doing")},
                                                            {key("mediatorId"), DemoPeople::wangId},
                                                            {key("delegationAmount"), 12345.67}});
        QCOMPARE(codeOf(answer), 200);
        const QString caseId = answer.value(key("data")).toArray().first().toObject().value(key("caseId")).toString();
        const QJsonObject record = detail(caseId);
        QCOMPARE(record.value(key("disposalLawyerName")).toString(), QStringLiteral("王建国"));
        QCOMPARE(fen(record.value(key("delegationAmount"))), qint64(1234567));
        QCOMPARE(fen(record.value(key("remainingMediationAmount"))), qint64(1234567));
        const QJsonArray staffCases = contentOf(casePage(committee, QStringLiteral("1"), staffMobile));
        QVERIFY(!staffCases.isEmpty());
        // The new case leads the staff member's in-mediation list.
        QCOMPARE(staffCases.first().toObject().value(key("caseId")).toString(), caseId);
    }

    // A body that is not right adds nothing and says why in Chinese.
    void addingRefusesBadBodies_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<int>("status");
        QTest::addColumn<int>("code");
        // A row expects HTTP 400 and code 400 unless it says otherwise; an unknown organization
        // gets HTTP 200 with code 404.
        const auto row = [](const char *name, const char *body, int status = 400, int code = 400) {
            QTest::newRow(name) << QByteArray(body) << status << code;
        };
        row("not JSON", R"({"companyId":)");
        row("no organization", R"({"status":"doing"})");
        row("organization a number", R"({"companyId":2001,"status":"doing"})");
        row("no status", R"({"companyId":"{companyId}"})");
        row("unknown status", R"({"companyId":"{companyId}","status":"closed"})");
        // The count must be a whole number, not a string; 0 and 101 are refused.
        row("no cases", R"({"companyId":"{companyId}","status":"doing","count":0})");
        row("too many cases", R"({"companyId":"{companyId}","status":"doing","count":101})");
        row("count with a fraction", R"({"companyId":"{companyId}","status":"doing","count":1.5})");
        row("count a text", R"({"companyId":"{companyId}","status":"doing","count":"2"})");
        row("amount below zero", R"({"companyId":"{companyId}","status":"doing","delegationAmount":-5})");
        row("amount in thousandths", R"({"companyId":"{companyId}","status":"doing","delegationAmount":10.005})");
        row("amount a text", R"({"companyId":"{companyId}","status":"doing","delegationAmount":"100"})");
        row("mediator a number", R"({"companyId":"{companyId}","status":"doing","mediatorId":1004})");
        row("mediator of no such member", R"({"companyId":"{companyId}","status":"doing","mediatorId":"u9999"})");
        row("no such organization", R"({"companyId":"c9999","status":"doing"})", 200, 404);
    }

    void addingRefusesBadBodies() {
        QFETCH(QByteArray, body);
        QFETCH(int, status);
        QFETCH(int, code);
        // The committee's totals are compared around the request, so a refusal must add no case in
        // any group.
        const qint64 before = committeeCases();
        body.replace("{companyId}", committee.toUtf8());
        const Reply reply = server().send("POST", QUrl(fixture_.baseUrl() + addPath), body);
        QCOMPARE(reply.status, status);
        QCOMPARE(codeOf(reply.envelope()), code);
        QVERIFY2(hasChinese(reply.envelope().value(key("msg")).toString()), reply.body.constData());
        QCOMPARE(committeeCases(), before);
    }

    // A devserver started with its clock past the demo cases' deadlines reclaims them as it starts, at
    // that time.
    void deadlinesPassedBeforeStartAreReclaimed() {
        // A separate server started with its clock set ahead and with overdue reclaiming on; the
        // test signs in to it on its own, apart from tokens_.
        DevServerProcess clocked;
        QVERIFY(clocked.start(
            {QStringLiteral("--clock"), QStringLiteral("2030-01-01 08:00:00"), QStringLiteral("--reclaim-overdue")}));
        const QByteArray token = clocked.signIn(adminMobile).value(key("accessToken")).toString().toUtf8();
        const auto page = [&](const QString &path, const QString &status, qint64 pageNumber) {
            const QByteArray body =
                QJsonDocument(pageBody(search(committee, status), pageNumber)).toJson(QJsonDocument::Compact);
            return clocked.send("POST", QUrl(clocked.baseUrl() + path), body, {{"Authorization", token}})
                .envelope()
                .value(key("data"))
                .toObject();
        };
        // No case is left in mediation, because every one was reclaimed at start.
        QCOMPARE(page(listPath, QStringLiteral("1"), 1).value(key("totalElements")).toInteger(), qint64(0));
        // The cases that were in mediation follow those reclaimed before, in the reclaimed list.
        qint64 atStart = 0;
        // Pages through the reclaimed list until a page is empty, counting rows whose recycle time
        // equals the set clock; the comparison adds 1 for a match and 0 otherwise.
        for (qint64 number = 1;; ++number) {
            const QJsonArray content = page(reclaimedPath, QStringLiteral("3"), number).value(key("content")).toArray();
            if (content.isEmpty()) {
                break;
            }
            for (const QJsonValue &value : content) {
                atStart +=
                    value.toObject().value(key("recycleTime")).toString() == QLatin1String("2030-01-01 08:00:00");
            }
        }
        // Cases reclaimed at start carry the set clock's time, and at least one must appear.
        QVERIFY(atStart > 0);
    }
};

// main runs on a QCoreApplication with no GUI; the moc include supports the Q_OBJECT class
// declared in this file.
QTEST_GUILESS_MAIN(TestDevServerCases)
#include "tst_devserver_cases.moc"
