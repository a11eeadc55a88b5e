// The case workflow as the client lives it: the services' requests answered by the devserver and
// decoded into the client's records.
#include "model/entity/case/case_page_query.h"
#include "net/api/http_error.h"
#include "net/service/case_service.h"
#include "net/service/mediate_service.h"
#include "net/service/mediation_contact_service.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/refusal_of.h"
#include "support/wait_for.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QTest>

#include <functional>
#include <optional>

namespace {

// Most workflow tests act for this organization; some of its waiting cases are also offered to the
// law firm.
const QString committee = DemoPeople::committeeId;  // 西湖调委会
const QString lawFirm = DemoPeople::lawFirmId;      // 澄岚律所
// 林清岚: super administrator of the committee, member of the law firm.
const QString adminMobile = DemoPeople::linMobile;
// 周明远: administrator of the committee, super administrator of the law firm.
const QString firmAdminMobile = DemoPeople::zhouMobile;
// 王建国: staff member of the committee.
const QString staffMobile = DemoPeople::wangMobile;
// The handing-on rows use the staff member as the new mediator.
const QString staffId = DemoPeople::wangId;
const QString staffName = QStringLiteral("王建国");

// Paths that rawPage posts to, so the raw answer can be compared with what the services decode
// from the same query.
const QString listPath = QStringLiteral("/order-service/personMediate/findPageApp");
const QString reclaimedPath = QStringLiteral("/order-service/personMediate/pagedQueryRecycledApp");

MediateService &mediate() { return MediateService::instance(); }
CaseService &cases() { return CaseService::instance(); }
MediationContactService &contacts() { return MediationContactService::instance(); }

// Overloads let a test await any service task in one call; the Task<> overload exists because
// there is no value to return.
template <typename T>
T await(QCoro::Task<T> task) {
    return TestAwait::waitFor(std::move(task));
}

void await(QCoro::Task<> task) { TestAwait::waitFor(std::move(task)); }

// Money is compared in whole hundredths after rounding. For example, 0.1 + 0.2 is the double
// 0.30000000000000004 and still gives 30, so decoded records and raw JSON compare exactly.
qint64 fen(double yuan) { return qRound64(yuan * 100.0); }
// A JSON value that is not a number reads as 0.
qint64 fen(const QJsonValue &yuan) { return fen(yuan.toDouble()); }

// Both text overloads map a missing value to the same marker, so an absent optional equals an
// absent or non-string JSON field.
QString text(const std::optional<QString> &value) { return value.value_or(QStringLiteral("<none>")); }
// A JSON text as the records hold it: none for null or absent.
QString text(const QJsonValue &value) { return value.isString() ? value.toString() : QStringLiteral("<none>"); }

// Every workflow search uses role "-1". A debtor name, when given, narrows the list for listed().
ExternalMediationSearch searchOf(const QString &companyId, CaseStatus status,
                                 const std::optional<QString> &debtorName = std::nullopt) {
    ExternalMediationSearch search;
    search.status = status;
    search.lawyerCoId = companyId;
    search.debtorNameStr = debtorName;
    search.role = QStringLiteral("-1");
    return search;
}

MediationReclaimedSearch reclaimedSearchOf(const QString &companyId) {
    return MediationReclaimedSearch{companyId, std::nullopt, QStringLiteral("-1")};
}

// The page-one body the services send. rawPage posts the same body, so the raw and decoded pages
// answer the same query.
QJsonObject pageBodyOf(const QJsonObject &searchExample) {
    return CasePageQuery{1, MediateService::casePageSize, searchExample}.toJson();
}

// Collects ids from the given page's content only, not from later pages.
QSet<QString> caseIdsOf(const ExternalMediationResponse &page) {
    QSet<QString> ids;
    for (const ExternalMediationInfo &info : page.content) {
        ids.insert(text(info.caseId));
    }
    return ids;
}

// Reclaimed cases come from their own endpoint; every other status goes through the list search.
// Only page one is fetched.
ExternalMediationResponse listOf(const QString &companyId, CaseStatus status) {
    if (status == CaseStatus::reclaimed) {
        return await(mediate().getMediationReclaimedList(1, reclaimedSearchOf(companyId)));
    }
    return await(mediate().getExternalMediationList(1, searchOf(companyId, status)));
}

// agreedFen / 100.0 turns hundredths back into the amount sent, so 12345 is sent as 123.45. The
// due date is three months from today, which the completion test checks in the detail. The payee's
// party A fills creditor and repayment company.
RepaymentInfo agreementOf(qint64 agreedFen, const RepaymentChannel &payee) {
    RepaymentInfo agreement;
    agreement.instalmentCount = 1;
    agreement.instalmentDate = 20;
    agreement.agreedRepaymentAmount = agreedFen / 100.0;
    agreement.agreedRepaymentDate = QDate::currentDate().addMonths(3).toString(Qt::ISODate);
    agreement.creditorName = payee.partyACoName;
    agreement.repaymentCompanyId = payee.partyACoId;
    agreement.repaymentCompanyName = payee.partyACoName;
    agreement.repaymentChannel = QStringLiteral("1");
    return agreement;
}

// A repayment dated today, paid by bank card to the payee's party A.
RepaymentInfo repaymentOf(qint64 amountFen, const RepaymentChannel &payee) {
    RepaymentInfo repayment;
    repayment.repaymentAmount = amountFen / 100.0;
    repayment.repaymentDate = QDate::currentDate().toString(Qt::ISODate);
    repayment.paymentMode = PaymentModeEnum::bank;
    repayment.paymentBankCardNo = QStringLiteral("6222021202041234567");
    repayment.repaymentCompanyId = payee.partyACoId;
    repayment.repaymentCompanyName = payee.partyACoName;
    repayment.repaymentChannel = QStringLiteral("1");
    return repayment;
}

// One uploaded annex whose file id the bill's certificate URL is later checked to contain.
QList<CaseAnnex> receipt() {
    FileUploadInfo file;
    file.fileId = QStringLiteral("demo-repayment-receipt");
    file.fileName = QStringLiteral("转账回单.png");
    file.fileSuffix = QStringLiteral("png");
    file.fileSize = 48213;
    return {CaseAnnex::ofUpload(file, CaseAnnexSubtype::externalMediationRepayment)};
}

enum class UpdateKind { agreement, repayment };

}  // namespace

// Registers both types for use as QTest data columns.
Q_DECLARE_METATYPE(CaseStatus)
Q_DECLARE_METATYPE(UpdateKind)

class TestCaseWorkflow : public QObject {
    Q_OBJECT

private:
    DevServerProcess &server() { return fixture_.server(); }

    // Signs the user in as a login does, so that the services send its token.
    void signInAs(const QString &mobile) {
        const QJsonObject user = fixture_.signIn(mobile);
        token_ = user.value(QStringLiteral("accessToken")).toString().toUtf8();
        userId_ = user.value(QStringLiteral("id")).toString();
        userName_ = user.value(QStringLiteral("employeeName")).toString();
    }

    // The page as the devserver sends it to the signed-in user, undecoded.
    QJsonObject rawPage(const QString &path, const QJsonObject &searchExample) {
        // Compact JSON with the same Authorization token as the services use. Only the envelope's
        // data object is returned, without the client's decoding.
        const QByteArray body = QJsonDocument(pageBodyOf(searchExample)).toJson(QJsonDocument::Compact);
        const DevServerProcess::Reply reply =
            server().send("POST", QUrl(fixture_.baseUrl() + path), body, {{"Authorization", token_}});
        return reply.envelope().value(QStringLiteral("data")).toObject();
    }

    QJsonObject rawPageOf(const QString &companyId, CaseStatus status) {
        if (status == CaseStatus::reclaimed) {
            return rawPage(reclaimedPath, reclaimedSearchOf(companyId).toJson());
        }
        return rawPage(listPath, searchOf(companyId, status).toJson());
    }

    // Approves or rejects a submitted update as the backend's staff do.
    bool decide(const QString &reviewId, bool approve) {
        // A rejection carries a fixed reason; an approval sends an empty one.
        const QJsonObject decision{{QStringLiteral("reviewId"), reviewId},
                                   {QStringLiteral("approve"), approve},
                                   {QStringLiteral("reason"), approve ? QString() : QStringLiteral("凭证不清晰")}};
        // The /dev endpoint is called without a token; the decision counts as made only when the
        // envelope code is 200.
        const DevServerProcess::Reply reply = server().send("POST", QUrl(fixture_.baseUrl() + "/dev/cases/review"),
                                                            QJsonDocument(decision).toJson(QJsonDocument::Compact));
        return reply.envelope().value(QStringLiteral("code")).toInt() == 200;
    }

    // Sets the devserver's clock (none: the system's) and answers the cases its deadlines reclaimed.
    QStringList setClock(const QJsonValue &now) {
        QStringList reclaimed;
        // Passing null restores the system clock; deadlineReclaimsTheCase does this right after
        // each setting.
        const QJsonValue answer =
            server().call("POST", QStringLiteral("/dev/cases/clock"), QJsonObject{{QStringLiteral("now"), now}});
        for (const QJsonValue &caseId : answer.toArray()) {
            reclaimed.append(caseId.toString());
        }
        return reclaimed;
    }

    QSet<QString> pendingRecordIds(const QString &companyId) {
        // Collects record ids rather than case ids: a case offered to both organizations shows the
        // same record id in each one's pending list. Only page one is read.
        QSet<QString> ids;
        for (const ExternalMediationInfo &info : listOf(companyId, CaseStatus::pending).content) {
            ids.insert(text(info.id));
        }
        return ids;
    }

    // A waiting case of the committee, offered to the law firm too or to the committee alone. The
    // signed-in user must belong to both.
    std::optional<ExternalMediationInfo> waitingCase(bool offeredToBoth) {
        // Compares page one of each list. A committee case counts as offered to both when its
        // record id is also on the law firm's page, and the first case matching offeredToBoth is
        // returned.
        const QSet<QString> firmOffers = pendingRecordIds(lawFirm);
        for (const ExternalMediationInfo &info : listOf(committee, CaseStatus::pending).content) {
            if (firmOffers.contains(text(info.id)) == offeredToBoth) {
                return info;
            }
        }
        return std::nullopt;
    }

    ExternalMediateReceiveParam receiveParam(const ExternalMediationInfo &info, const QString &companyId) {
        // The organization name sent follows the id: the committee's name for the committee, the
        // law firm's for anything else.
        return ExternalMediateReceiveParam{
            info.id, companyId, companyId == committee ? QStringLiteral("西湖调委会") : QStringLiteral("澄岚律所"),
            QStringLiteral("-1")};
    }

    // Takes a case offered to the committee alone and answers it as the detail shows it then.
    std::optional<ExternalMediationInfo> takeCase() {
        // Only a case the law firm cannot also take is used, so the other organization's list
        // never interferes.
        const std::optional<ExternalMediationInfo> waiting = waitingCase(false);
        if (!waiting) {
            return std::nullopt;
        }
        await(mediate().externalMediateReceiving(receiveParam(*waiting, committee)));
        // The detail read after taking names the signed-in user as disposing lawyer.
        return detailOf(text(waiting->caseId));
    }

    ExternalMediationInfo detailOf(const QString &caseId) {
        return await(mediate().getExternalMediationDetail(caseId, userId_, QStringLiteral("-1")));
    }

    // The case as the list of its group shows it to the signed-in user, searched by its debtor's name.
    std::optional<ExternalMediationInfo> listed(CaseStatus status, const ExternalMediationInfo &target) {
        // Filtering by the debtor's name keeps the search short. A page shorter than casePageSize
        // is the last one, so the loop stops after it even if the case never appeared.
        const ExternalMediationSearch search = searchOf(committee, status, target.debtorName);
        for (int pageNumber = 1;; ++pageNumber) {
            const ExternalMediationResponse page = await(mediate().getExternalMediationList(pageNumber, search));
            for (const ExternalMediationInfo &info : page.content) {
                if (info.caseId == target.caseId) {
                    return info;
                }
            }
            if (page.content.size() < MediateService::casePageSize) {
                return std::nullopt;
            }
        }
    }

    ExternalMediateUpdateParam updateOf(const ExternalMediationInfo &info, ExternalMediationStatus type,
                                        const RepaymentInfo &dto, const QList<CaseAnnex> &annexes = {}) {
        // Updates are always submitted for the committee, by the signed-in user.
        ExternalMediateUpdateParam param;
        param.caseId = info.caseId;
        param.caseNo = info.caseNo;
        param.lawyerId = userId_;
        param.lawyerName = userName_;
        param.lawyerCoId = committee;
        param.lawyerCoName = QStringLiteral("西湖调委会");
        param.submitType = type;
        param.repaymentInfoDto = dto;
        param.proveAnnexList = annexes;
        return param;
    }

    RepaymentChannel payeeOf(const ExternalMediationInfo &info) {
        return await(mediate().getExternalMediatePayeeList(text(info.caseId)));
    }

    // Submits an agreement of half the remaining amount for the taken case and answers the review id.
    QString submitAgreement(const ExternalMediationInfo &info) {
        // Half the remaining amount in hundredths, rounded down by integer division: 1001
        // remaining gives an agreement of 500.
        const qint64 agreedFen = fen(info.remainingMediationAmount) / 2;
        return await(mediate().externalMediateUpdate(
            updateOf(info, ExternalMediationStatus::repaymentAgreement, agreementOf(agreedFen, payeeOf(info)))));
    }

    QString submitRepayment(const ExternalMediationInfo &info, qint64 amountFen) {
        // A bank repayment of the given hundredths, with the receipt annex attached as proof.
        return await(mediate().externalMediateUpdate(
            updateOf(info, ExternalMediationStatus::repayment, repaymentOf(amountFen, payeeOf(info)), receipt())));
    }

    DevServerFixture fixture_;
    QByteArray token_;
    QString userId_;
    QString userName_;
    QSet<QString> addedForDeadlines_;  // cases added for the deadline test, reclaimed by a later clock

private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() {
        fixture_.init();
        // Every test starts as the committee's super administrator; tests that need another user
        // switch explicitly.
        signInAs(adminMobile);
    }
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    // Each group's first page decodes into records that say what the devserver sent, with its total.
    void seededListsDecode_data() {
        QTest::addColumn<CaseStatus>("status");
        QTest::newRow("to take") << CaseStatus::pending;
        QTest::newRow("in mediation") << CaseStatus::doing;
        QTest::newRow("completed") << CaseStatus::completed;
        QTest::newRow("reclaimed") << CaseStatus::reclaimed;
    }

    void seededListsDecode() {
        QFETCH(CaseStatus, status);
        const ExternalMediationResponse page = listOf(committee, status);
        const QJsonObject raw = rawPageOf(committee, status);
        QCOMPARE(qint64(page.totalElements), raw.value(QStringLiteral("totalElements")).toInteger());
        // A total above one page guarantees a full first page to compare field by field.
        QVERIFY(page.totalElements > MediateService::casePageSize);
        const QJsonArray rawContent = raw.value(QStringLiteral("content")).toArray();
        QCOMPARE(page.content.size(), qsizetype(MediateService::casePageSize));
        QCOMPARE(page.content.size(), rawContent.size());
        for (qsizetype i = 0; i < page.content.size(); ++i) {
            const ExternalMediationInfo &info = page.content.at(i);
            const QJsonObject json = rawContent.at(i).toObject();
            // A missing or non-string raw field reads as the same marker that text() gives an
            // absent optional.
            const auto rawText = [&json](const char *key) { return text(json.value(QLatin1String(key))); };
            QCOMPARE(text(info.id), rawText("id"));
            QCOMPARE(text(info.caseId), rawText("caseId"));
            QCOMPARE(text(info.caseNo), rawText("caseNo"));
            QCOMPARE(text(info.debtorName), rawText("debtorName"));
            QCOMPARE(text(info.debtorIdCard), rawText("debtorIdCard"));
            QCOMPARE(text(info.creditorName), rawText("creditorName"));
            QCOMPARE(text(info.disposalLawyerName), rawText("disposalLawyerName"));
            QCOMPARE(text(info.recycleTime), rawText("recycleTime"));
            // The decoded status is turned back into its code and compared with the raw string.
            QCOMPARE(text(externalMediationStatusCode(info.mediationStatus)), rawText("mediationStatus"));
            QCOMPARE(fen(info.delegationAmount), fen(json.value(QStringLiteral("delegationAmount"))));
            QCOMPARE(fen(info.remainingMediationAmount), fen(json.value(QStringLiteral("remainingMediationAmount"))));
            QCOMPARE(fen(info.subsidiesReceived), fen(json.value(QStringLiteral("subsidiesReceived"))));
            const QJsonArray debtors = json.value(QStringLiteral("debtorDtoList")).toArray();
            QCOMPARE(info.debtorDtoList.size(), debtors.size());
            QVERIFY(!info.debtorDtoList.isEmpty());
            // The record's own debtor name must equal that of the first debtor in its list.
            QCOMPARE(text(info.debtorDtoList.first().debtorName), info.debtorName.value_or(QString()));
            // A repayment info that is null or absent in the raw JSON must decode as none.
            QCOMPARE(info.repaymentInfo.has_value(), json.value(QStringLiteral("repaymentInfo")).isObject());
            if (info.repaymentInfo) {
                const QJsonObject agreement = json.value(QStringLiteral("repaymentInfo")).toObject();
                QCOMPARE(fen(info.repaymentInfo->agreedRepaymentAmount),
                         fen(agreement.value(QStringLiteral("agreedRepaymentAmount"))));
                QCOMPARE(info.repaymentInfo->repaymentRecordList.size(),
                         agreement.value(QStringLiteral("repaymentRecordList")).toArray().size());
            }
            QCOMPARE(info.mediateRuleEntity.has_value(), json.value(QStringLiteral("mediateRuleEntity")).isObject());
        }
    }

    // The law firm's list of the same group is its own: another total, and no case of the committee
    // unless it was offered to both while waiting.
    void anotherOrganizationsListDiffers_data() {
        QTest::addColumn<CaseStatus>("status");
        QTest::newRow("to take") << CaseStatus::pending;
        QTest::newRow("in mediation") << CaseStatus::doing;
        QTest::newRow("completed") << CaseStatus::completed;
        QTest::newRow("reclaimed") << CaseStatus::reclaimed;
    }

    void anotherOrganizationsListDiffers() {
        QFETCH(CaseStatus, status);
        const ExternalMediationResponse committeePage = listOf(committee, status);
        // The firm's list is read by the firm's super administrator, whose session replaces the
        // committee administrator's.
        signInAs(firmAdminMobile);
        const ExternalMediationResponse firmPage = listOf(lawFirm, status);
        QCOMPARE(qint64(firmPage.totalElements),
                 rawPageOf(lawFirm, status).value(QStringLiteral("totalElements")).toInteger());
        QVERIFY(!firmPage.content.isEmpty());
        // The firm's total is smaller than the committee's for every status group.
        QVERIFY(firmPage.totalElements < committeePage.totalElements);
        const QSet<QString> shared = caseIdsOf(firmPage) & caseIdsOf(committeePage);
        // Waiting cases may appear for both organizations, but only some of them do: at most 12,
        // and fewer than the firm's page. Cases in any other group belong to one organization
        // only.
        if (status == CaseStatus::pending) {
            QVERIFY(!shared.isEmpty());
            QVERIFY(shared.size() <= 12);
            QVERIFY(shared.size() < firmPage.content.size());
        } else {
            // On failure, prints the shared case ids.
            QVERIFY2(shared.isEmpty(), qPrintable(QStringList(shared.begin(), shared.end()).join(u',')));
        }
    }

    // Take, agree, approve, repay everything, approve: the case ends completed with its repayment in the bill.
    void caseFromTakingToCompletion() {
        const std::optional<ExternalMediationInfo> taken = takeCase();
        QVERIFY(taken);
        const QString caseId = text(taken->caseId);
        // The disposing lawyer is the administrator that init signed in.
        QCOMPARE(text(taken->disposalLawyerName), QStringLiteral("林清岚"));
        const std::optional<ExternalMediationInfo> doing = listed(CaseStatus::doing, *taken);
        QVERIFY(doing);
        QCOMPARE(text(doing->disposalLawyerName), QStringLiteral("林清岚"));
        // A freshly taken case has no repayment info until an agreement is approved.
        QVERIFY(!taken->repaymentInfo);

        const qint64 agreedFen = fen(taken->remainingMediationAmount) / 2;
        // The agreement must be at least one hundredth, so the remaining amount must be at least
        // two.
        QVERIFY(agreedFen > 0);
        const QString agreementReview = submitAgreement(*taken);
        QVERIFY(!agreementReview.isEmpty());
        const CaseReviewInfo submitted = await(mediate().getCaseReviewDetail(agreementReview));
        // Before the decision, the submitted agreement is under review and names its stage.
        QCOMPARE(submitted.reviewStatus, std::optional(CaseReviewStatus::underReview));
        QCOMPARE(submitted.caseStage, ExternalMediationStatus::repaymentAgreement);
        QVERIFY(submitted.repaymentInfo);
        QCOMPARE(fen(submitted.repaymentInfo->agreedRepaymentAmount), agreedFen);
        QVERIFY(decide(agreementReview, true));

        ExternalMediationInfo detail = detailOf(caseId);
        QCOMPARE(detail.mediationStatus, ExternalMediationStatus::repaymentAgreement);
        QVERIFY(detail.repaymentInfo);
        QCOMPARE(fen(detail.repaymentInfo->agreedRepaymentAmount), agreedFen);
        // After approval, the remaining amount is the agreed amount, not the case's original
        // remaining amount.
        QCOMPARE(fen(detail.repaymentInfo->remainingAmount), agreedFen);
        QCOMPARE(detail.repaymentInfo->instalmentCount, 1);
        QCOMPARE(detail.repaymentInfo->agreedRepaymentDate,
                 std::optional(QDate::currentDate().addMonths(3).toString(Qt::ISODate)));
        QCOMPARE(detail.repaymentInfo->repaymentStatus, std::optional(RepaymentStatus::unRepay));

        const qint64 remainingFen = fen(detail.repaymentInfo->remainingAmount);
        // Repaying the whole remaining amount and having it approved completes the case.
        const QString repaymentReview = submitRepayment(detail, remainingFen);
        QVERIFY(!repaymentReview.isEmpty());
        QVERIFY(decide(repaymentReview, true));

        detail = detailOf(caseId);
        QCOMPARE(detail.mediationStatus, ExternalMediationStatus::completed);
        QVERIFY(detail.repaymentInfo);
        QCOMPARE(detail.repaymentInfo->repaymentStatus, std::optional(RepaymentStatus::repaid));
        QCOMPARE(fen(detail.repaymentInfo->remainingAmount), qint64(0));
        // The completed case moves from the in-mediation list to the completed list.
        QVERIFY(listed(CaseStatus::completed, detail));
        QVERIFY(!listed(CaseStatus::doing, detail));

        const RepaymentInfo bill = await(cases().getMediationRepaymentBill(caseId));
        QCOMPARE(bill.caseId, caseId);
        QCOMPARE(fen(bill.agreedRepaymentAmount), agreedFen);
        QCOMPARE(fen(bill.repaymentAmount), remainingFen);
        QCOMPARE(bill.repaymentStatus, std::optional(RepaymentStatus::repaid));
        // The bill holds the one approved repayment, dated today, with its receipt.
        QCOMPARE(bill.repaymentRecordList.size(), 1);
        const RepaymentRecord &record = bill.repaymentRecordList.first();
        QCOMPARE(fen(record.repaymentAmount), remainingFen);
        QCOMPARE(record.repaymentDate, std::optional(QDate::currentDate().toString(Qt::ISODate)));
        QCOMPARE(record.reviewStatus, std::optional(RepaymentReviewStatus::reviewed));
        QVERIFY(text(record.certificateUrl).contains(QStringLiteral("demo-repayment-receipt")));

        const QList<CaseReviewInfo> history = await(mediate().getExternalMediationUpdateHistories(caseId, committee));
        // The history lists newest first: the repayment review and then the agreement review, both
        // passed.
        QCOMPARE(history.size(), 2);
        QCOMPARE(text(history.first().id), repaymentReview);
        QCOMPARE(history.first().caseStage, ExternalMediationStatus::repayment);
        QCOMPARE(history.last().caseStage, ExternalMediationStatus::repaymentAgreement);
        for (const CaseReviewInfo &review : history) {
            QCOMPARE(review.reviewStatus, std::optional(CaseReviewStatus::passed));
        }
    }

    // A case offered to both organizations belongs to the first that takes it; the service reports
    // the server's refusal of a second taking.
    void takingATakenCaseIsRefused_data() {
        QTest::addColumn<QString>("secondMobile");
        QTest::addColumn<QString>("secondCompany");
        QTest::addColumn<QString>("message");
        QTest::newRow("by the other organization")
            << firmAdminMobile << lawFirm << QStringLiteral("该案件已被其他机构接单");
        QTest::newRow("again by the same organization") << adminMobile << committee << QStringLiteral("该案件已被接单");
    }

    void takingATakenCaseIsRefused() {
        QFETCH(QString, secondMobile);
        QFETCH(QString, secondCompany);
        QFETCH(QString, message);
        // The case is taken by the committee under the administrator before the row's second
        // attempt.
        const std::optional<ExternalMediationInfo> shared = waitingCase(true);
        QVERIFY(shared);
        await(mediate().externalMediateReceiving(receiveParam(*shared, committee)));
        // The second attempt comes from the law firm's administrator or from the same
        // administrator again, as the row says.
        signInAs(secondMobile);
        QCOMPARE(refusalOf(mediate().externalMediateReceiving(receiveParam(*shared, secondCompany))), message);
        // Once taken, the case has left the law firm's pending list too.
        QVERIFY(!pendingRecordIds(lawFirm).contains(text(shared->id)));
        signInAs(adminMobile);
        // The refused attempt changed nothing: the first taker still disposes of the case.
        QCOMPARE(text(detailOf(text(shared->caseId)).disposalLawyerName), QStringLiteral("林清岚"));
    }

    // An update under review is withdrawn: its history shows it cancelled and a new one of its kind is accepted.
    // The client leaves the stage out when it does not know it (`defaultStatus`).
    void cancellingAnUpdate_data() {
        QTest::addColumn<UpdateKind>("kind");
        QTest::addColumn<bool>("namesStage");
        QTest::newRow("agreement") << UpdateKind::agreement << true;
        QTest::newRow("repayment") << UpdateKind::repayment << true;
        QTest::newRow("agreement, stage not named") << UpdateKind::agreement << false;
    }

    void cancellingAnUpdate() {
        QFETCH(UpdateKind, kind);
        QFETCH(bool, namesStage);
        const std::optional<ExternalMediationInfo> taken = takeCase();
        QVERIFY(taken);
        const QString caseId = text(taken->caseId);
        ExternalMediationStatus stage = ExternalMediationStatus::repaymentAgreement;
        // Captures taken by reference; taken outlives the lambda because both are locals of this
        // test.
        std::function<QString()> submitOne = [&] { return submitAgreement(*taken); };
        if (kind == UpdateKind::repayment) {
            // A repayment can only be submitted after an agreement has been approved, so that row
            // approves one first.
            QVERIFY(decide(submitAgreement(*taken), true));
            stage = ExternalMediationStatus::repayment;
            // A repayment of 100 hundredths.
            submitOne = [&] { return submitRepayment(*taken, 100); };
        }
        const QString reviewId = submitOne();
        QVERIFY(!reviewId.isEmpty());
        const RepaymentChannel payee = payeeOf(*taken);
        const RepaymentInfo second = kind == UpdateKind::agreement ? agreementOf(100, payee) : repaymentOf(100, payee);
        // A second update of the same kind is refused while the first one is under review,
        // whatever its amount.
        QCOMPARE(refusalOf(mediate().externalMediateUpdate(updateOf(*taken, stage, second, receipt()))),
                 QStringLiteral("该案件已有同类更新正在审核中，请勿重复提交"));

        const ExternalMediationStatus namedStage = namesStage ? stage : ExternalMediationStatus::defaultStatus;
        // An empty refusal means the cancel was accepted, including when the stage sent is the
        // default.
        QCOMPARE(refusalOf(mediate().externalMediateCancelReview(reviewId, caseId, namedStage)), QString());
        const QList<CaseReviewInfo> history = await(mediate().getExternalMediationUpdateHistories(caseId, committee));
        QVERIFY(!history.isEmpty());
        QCOMPARE(text(history.first().id), reviewId);
        // The history records the real stage even when the cancel did not name it.
        QCOMPARE(history.first().caseStage, stage);
        QCOMPARE(history.first().reviewStatus, std::optional(CaseReviewStatus::cancelled));
        QVERIFY(history.first().cancelTime && !history.first().cancelTime->isEmpty());
        // Cancelling the same review again is refused, because it is no longer under review.
        QCOMPARE(refusalOf(mediate().externalMediateCancelReview(reviewId, caseId, stage)),
                 QStringLiteral("该更新已不在审核中，不能取消"));
        if (kind == UpdateKind::repayment) {
            // A cancelled repayment stays in the bill as a record whose review status is
            // cancelled.
            const RepaymentInfo bill = await(cases().getMediationRepaymentBill(caseId));
            QCOMPARE(bill.repaymentRecordList.size(), 1);
            QCOMPARE(bill.repaymentRecordList.first().reviewStatus, std::optional(RepaymentReviewStatus::cancelled));
        }

        // After cancelling, an update of the same kind is accepted again under a new review id.
        const QString again = submitOne();
        QVERIFY(!again.isEmpty());
        QVERIFY(again != reviewId);
        const CaseReviewInfo resubmitted = await(mediate().getCaseReviewDetail(again));
        QCOMPARE(resubmitted.reviewStatus, std::optional(CaseReviewStatus::underReview));
        QCOMPARE(resubmitted.caseStage, stage);
    }

    // Whatever a client writes beside the values the devserver reads (here of the wrong kinds), the
    // history that shows the update and, once it is approved, the list of cases in mediation decode.
    void badlyTypedExtrasAreNotKept() {
        const std::optional<ExternalMediationInfo> taken = takeCase();
        QVERIFY(taken);
        const QString caseId = text(taken->caseId);
        // Round-trips the update through its ordered JSON so that single fields can be overwritten
        // with values of the wrong type.
        QJsonObject update =
            QJsonDocument::fromJson(updateOf(*taken, ExternalMediationStatus::repaymentAgreement,
                                             agreementOf(fen(taken->remainingMediationAmount) / 2, payeeOf(*taken)))
                                        .toOrderedJson()
                                        .toJson())
                .object();
        QJsonObject agreement = update.value(QStringLiteral("repaymentInfoDto")).toObject();
        // Numbers where strings belong, written beside the values the devserver reads.
        agreement.insert(QStringLiteral("creditorName"), 7);
        agreement.insert(QStringLiteral("settleCertificateUrl"), 7);
        update.insert(QStringLiteral("repaymentInfoDto"), agreement);
        QJsonObject annex = receipt().first().toJson();
        annex.insert(QStringLiteral("fileSuffix"), 7);
        annex.insert(QStringLiteral("fileUrl"), 7);
        update.insert(QStringLiteral("proveAnnexList"), QJsonArray{annex});
        // Sent directly with the session token, because the service would serialize every field
        // with its proper type.
        const DevServerProcess::Reply reply =
            server().send("POST", QUrl(fixture_.baseUrl() + "/order-service/personMediate/submit"),
                          QJsonDocument(update).toJson(QJsonDocument::Compact), {{"Authorization", token_}});
        const QString reviewId = reply.envelope().value(QStringLiteral("data")).toString();
        // On failure, prints the raw answer.
        QVERIFY2(!reviewId.isEmpty(), reply.body.constData());

        // An empty refusal here means the history and the review detail both decode despite the
        // bad extras.
        QCOMPARE(refusalOf(mediate().getExternalMediationUpdateHistories(caseId, committee)), QString());
        QCOMPARE(refusalOf(mediate().getCaseReviewDetail(reviewId)), QString());
        QVERIFY(decide(reviewId, true));
        QCOMPARE(refusalOf(mediate().getExternalMediationList(1, searchOf(committee, CaseStatus::doing))), QString());
        const std::optional<ExternalMediationInfo> listedCase = listed(CaseStatus::doing, *taken);
        QVERIFY(listedCase);
        // The listed annex shows the suffix png rather than the 7 that was sent, so that value was
        // not taken from the client.
        QCOMPARE(listedCase->annexes.size(), 1);
        QCOMPARE(text(listedCase->annexes.first().fileSuffix), QStringLiteral("png"));
    }

    // Staff see only their own cases in mediation; administrators see the organization's.
    void staffSeeTheirOwnCases() {
        const ExternalMediationResponse all = listOf(committee, CaseStatus::doing);
        QSet<QString> mediators;
        for (const ExternalMediationInfo &info : all.content) {
            mediators.insert(text(info.disposalLawyerName));
        }
        // More than one mediator in the list ensures the staff filter below has something to
        // remove.
        QVERIFY(mediators.size() > 1);
        signInAs(staffMobile);
        const ExternalMediationResponse own = listOf(committee, CaseStatus::doing);
        QVERIFY(own.totalElements > 0);
        // Staff see some cases, but fewer than the administrator does, and only their own.
        QVERIFY(own.totalElements < all.totalElements);
        for (const ExternalMediationInfo &info : own.content) {
            QCOMPARE(text(info.disposalLawyerName), staffName);
        }
    }

    // Handing a case on is for administrators, and only to members of the organization.
    void handingOn_data() {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("mediatorId");
        QTest::addColumn<QString>("mediatorName");
        QTest::addColumn<QString>("refusal");  // "" when accepted
        QTest::newRow("by staff") << staffMobile << staffId << staffName << QStringLiteral("仅管理员可以转派案件");
        QTest::newRow("by the administrator") << adminMobile << staffId << staffName << QString();
        QTest::newRow("to a stranger") << adminMobile << DemoPeople::chenId << QStringLiteral("陈晓雯")
                                       << QStringLiteral("该调解员不是本机构成员");
    }

    void handingOn() {
        QFETCH(QString, mobile);
        QFETCH(QString, mediatorId);
        QFETCH(QString, mediatorName);
        QFETCH(QString, refusal);
        QString othersCase;
        QString mediatorBefore;
        // Picks the first in-mediation case not held by the staff member and notes its current
        // mediator.
        for (const ExternalMediationInfo &info : listOf(committee, CaseStatus::doing).content) {
            if (text(info.disposalLawyerName) != staffName) {
                othersCase = text(info.caseId);
                mediatorBefore = text(info.disposalLawyerName);
                break;
            }
        }
        QVERIFY(!othersCase.isEmpty());
        signInAs(staffMobile);
        // The staff member's total before the attempt, for the check at the end.
        const int staffTotal = listOf(committee, CaseStatus::doing).totalElements;

        // Acts as the row's user, staff or administrator.
        signInAs(mobile);
        QCOMPARE(refusalOf(mediate().distributionCase(DistributeCaseParam{{othersCase}, mediatorId, mediatorName})),
                 refusal);

        signInAs(adminMobile);
        // When the handing-on is accepted, the case now belongs to the staff member; otherwise it
        // stays with its previous mediator.
        QCOMPARE(text(detailOf(othersCase).disposalLawyerName), refusal.isEmpty() ? staffName : mediatorBefore);
        signInAs(staffMobile);
        // The staff member's total rises by one only when the handing-on was accepted.
        QCOMPARE(listOf(committee, CaseStatus::doing).totalElements, staffTotal + (refusal.isEmpty() ? 1 : 0));
    }

    // A debtor's contacts through the contact service: the debtor's own entry first, then added,
    // changed and deleted contacts.
    void contactsOfADebtor() {
        // Uses the debtor of the first in-mediation case, whose contact list exists in the seed
        // data.
        const ExternalMediationInfo seeded = listOf(committee, CaseStatus::doing).content.first();
        const QString idCard = text(seeded.debtorIdCard);
        const QList<MediationContactInfo> before = await(contacts().contactList(idCard));
        QVERIFY(!before.isEmpty());
        // The debtor's own entry comes first and carries the debtor's id card.
        QVERIFY(before.first().isSelf);
        QCOMPARE(text(before.first().idCard), idCard);

        MediationContactInfo contact;
        contact.name = QStringLiteral("赵小满");
        contact.phone = QStringLiteral("13711112222");
        contact.relationship = QStringLiteral("配偶");
        contact.sex = QStringLiteral("女");
        contact.createCoId = committee;
        contact.createCoName = QStringLiteral("西湖调委会");
        contact.relatedIdCard = idCard;
        // Saving a contact without an id adds it and answers the new id as a string.
        const QJsonValue added = await(contacts().modify(contact));
        QVERIFY(added.isString() && !added.toString().isEmpty());
        contact.id = added.toString();

        QList<MediationContactInfo> current = await(contacts().contactList(idCard));
        QCOMPARE(current.size(), before.size() + 1);
        // A newly added contact is listed last.
        const MediationContactInfo &stored = current.last();
        QCOMPARE(stored.id, contact.id);
        QCOMPARE(stored.name, contact.name);
        QCOMPARE(stored.phone, contact.phone);
        QCOMPARE(stored.relationship, contact.relationship);
        QVERIFY(!stored.isMan());
        // A contact saved without a connection state reads as unknown.
        QCOMPARE(stored.connectType(), ContactConnectType::unknown);
        QCOMPARE(stored.relatedIdCard, contact.relatedIdCard);
        QVERIFY(!stored.isSelf);

        contact.phone = QStringLiteral("13733334444");
        contact.isConnect = QStringLiteral("1");
        // Saving again with the id updates the same contact in place, so the count stays the same.
        await(contacts().modify(contact));
        current = await(contacts().contactList(idCard));
        QCOMPARE(current.size(), before.size() + 1);
        QCOMPARE(current.last().id, contact.id);
        QCOMPARE(current.last().phone, contact.phone);
        QCOMPARE(current.last().isConnect, QStringLiteral("1"));

        // Deleting by id restores the original count and removes that id from the list.
        await(contacts().deleteContact(*contact.id));
        current = await(contacts().contactList(idCard));
        QCOMPARE(current.size(), before.size());
        for (const MediationContactInfo &info : current) {
            QVERIFY(info.id != contact.id);
        }
    }

    // A case in mediation whose deadline is over is reclaimed as by hand, with the time it happened.
    // The clock stays before 2027, where no demo case's deadline lies.
    void deadlineReclaimsTheCase_data() {
        QTest::addColumn<QString>("now");
        QTest::addColumn<bool>("reclaimed");
        // Cases added on 2026-08-01 are due on 2026-11-01.
        QTest::newRow("the deadline's last second") << "2026-11-01 23:59:59" << false;
        QTest::newRow("the next day") << "2026-11-02 00:00:00" << true;
        QTest::newRow("weeks later") << "2026-12-20 10:30:00" << true;
    }

    void deadlineReclaimsTheCase() {
        QFETCH(QString, now);
        QFETCH(bool, reclaimed);
        // Starting the clock reclaims nothing, so the case added next is the only fresh one.
        QVERIFY(setClock(QStringLiteral("2026-08-01 09:00:00")).isEmpty());
        // Adds one in-mediation case to the committee while that clock is in effect.
        const QJsonArray added = server()
                                     .call("POST", QStringLiteral("/dev/cases/add"),
                                           QJsonObject{{QStringLiteral("companyId"), committee},
                                                       {QStringLiteral("status"), QStringLiteral("doing")}})
                                     .toArray();
        QCOMPARE(added.size(), 1);
        const QString caseId = added.first().toObject().value(QStringLiteral("caseId")).toString();
        const QStringList byDeadline = setClock(now);
        // The system clock is restored at once, so the rest of this test and any later test run on
        // real time.
        setClock(QJsonValue(QJsonValue::Null));
        QCOMPARE(byDeadline.contains(caseId), reclaimed);
        // Besides this case, only cases added by earlier rows may be reclaimed, since restoring
        // the clock each time passes their deadlines.
        for (const QString &other : byDeadline) {
            QVERIFY2(other == caseId || addedForDeadlines_.contains(other), qPrintable(other));
        }
        addedForDeadlines_.insert(caseId);
        if (!reclaimed) {
            return;  // the system's clock, back again, is past the deadline too
        }
        // Only page one of the in-mediation list is checked.
        QVERIFY(!caseIdsOf(listOf(committee, CaseStatus::doing)).contains(caseId));
        const ExternalMediationResponse reclaimedList = listOf(committee, CaseStatus::reclaimed);
        QVERIFY(!reclaimedList.content.isEmpty());
        // The newest reclaimed case is listed first; its reclaim time is the clock value that
        // reclaimed it.
        const ExternalMediationInfo &newest = reclaimedList.content.first();
        QCOMPARE(text(newest.caseId), caseId);
        QCOMPARE(text(newest.recycleTime), now);
    }
};

QTEST_GUILESS_MAIN(TestCaseWorkflow)
#include "tst_case_workflow.moc"
