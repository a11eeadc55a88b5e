/*
 * Checks that each service operation sends exactly the request it is defined to send: method,
 * path, query and JSON body, as recorded by the devserver. Each data row wraps one call in an
 * Operation that discards the result, and gives the expected request as JSON text that may contain
 * a {committeeId} placeholder, which the test function substitutes. Answers and thrown errors are
 * ignored, because only the outgoing request is under test. init signs in and then clears the
 * server's records, so the single recorded request must come from the row's operation.
 */
#include "net/service/address_service.h"
#include "net/service/case_service.h"
#include "net/service/mediate_service.h"
#include "net/service/mediation_contact_service.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/wait_for.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

#include <functional>

namespace {

// Starts one service operation; what it answers does not matter here.
using Operation = std::function<QCoro::Task<>()>;

// Awaits the typed task and drops its value, so operations of any result type fit the single
// Operation column.
template <typename T>
QCoro::Task<> discard(QCoro::Task<T> task) {
    co_await task;
}

// Text that is not a JSON object gives an empty object, so a row's "{}" query means no query
// parameters at all.
QJsonObject parse(const QByteArray &json) { return QJsonDocument::fromJson(json).object(); }
// Wrapping the text in brackets lets top-level values other than objects, such as null or a bare
// array, parse as the array's one element.
QJsonValue parseValue(const QByteArray &json) { return QJsonDocument::fromJson("[" + json + "]").array().first(); }

// The first row's expected body shows how this search is sent: status doing as "1", the unset
// applierNameStr as null, and areaNameOf keeping only the last dash-separated part of the area
// path.
ExternalMediationSearch caseSearch() {
    ExternalMediationSearch search;
    search.status = CaseStatus::doing;
    search.lawyerCoId = DemoPeople::committeeId;
    search.debtorNameStr = QStringLiteral("张");
    search.areaNameStr = ExternalMediationSearch::areaNameOf(QStringLiteral("浙江省-杭州市-西湖区"));
    search.role = QStringLiteral("0");
    return search;
}

// All receive requests in these rows use role "-1".
ExternalMediateReceiveParam receiveParam(const QString &id) {
    return ExternalMediateReceiveParam{id, DemoPeople::committeeId, QStringLiteral("西湖调委会"), QStringLiteral("-1")};
}

// Only some fields are set here. The expected body shows the rest with their serialized defaults
// (zeros, empty strings or null), submitType repayment as 2, the payment mode as "3", and the
// annex as subtype "302" with type "3".
ExternalMediateUpdateParam repaymentUpdate() {
    ExternalMediateUpdateParam param;
    param.caseId = QStringLiteral("k1");
    param.caseNo = QStringLiteral("N1");
    param.lawyerId = QStringLiteral("u1");
    param.lawyerName = QStringLiteral("李调解");
    param.lawyerCoId = DemoPeople::committeeId;
    param.lawyerCoName = QStringLiteral("西湖调委会");
    param.submitType = ExternalMediationStatus::repayment;
    param.repaymentInfoDto.repaymentAmount = 300.5;
    param.repaymentInfoDto.repaymentDate = QStringLiteral("2026-05-05");
    param.repaymentInfoDto.paymentMode = PaymentModeEnum::alipay;
    FileUploadInfo file;
    file.fileId = QStringLiteral("demo-repayment-receipt");
    file.fileSize = 12;
    param.proveAnnexList = {CaseAnnex::ofUpload(file, CaseAnnexSubtype::externalMediationRepayment)};
    return param;
}

// id stays unset and is expected as null. isConnect and sourceType are not set here, yet the
// expected body holds them as "0" and "2".
MediationContactInfo newContact() {
    MediationContactInfo contact;
    contact.name = QStringLiteral("王五");
    contact.phone = QStringLiteral("13900000000");
    contact.relationship = QStringLiteral("配偶");
    contact.sex = QStringLiteral("女");
    contact.createCoId = DemoPeople::committeeId;
    contact.createCoName = QStringLiteral("西湖调委会");
    contact.relatedIdCard = QStringLiteral("330106199001011234");
    return contact;
}

MediateService &mediate() { return MediateService::instance(); }
CaseService &cases() { return CaseService::instance(); }
MediationContactService &contacts() { return MediationContactService::instance(); }

// The expected body of requests that send none; parseValue turns it into JSON null, which the
// recorded body must equal.
const QByteArray noBody = "null";

}  // namespace

// Registers the std::function type so QTest can carry it in a data column and QFETCH can read it
// back.
Q_DECLARE_METATYPE(Operation)

class TestCaseServices : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() {
        fixture_.init();
        // Signing in sends requests of its own; clearing the records afterwards keeps them out of
        // the one-request count checked below.
        fixture_.signIn();
        fixture_.server().clearRecords();
    }
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    void sendsTheDefinedRequest_data() {
        QTest::addColumn<Operation>("operation");
        QTest::addColumn<QString>("method");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("query");
        QTest::addColumn<QByteArray>("body");
        // Shared prefix of the person-mediation endpoints. Case lists such as the first row are
        // sent with a page size of 100.
        const QString pm = QStringLiteral("/order-service/personMediate/");
        // clang-format off

        QTest::newRow("getExternalMediationList")
            << Operation([] { return discard(mediate().getExternalMediationList(2, caseSearch())); }) << "POST"
            << pm + "findPageApp" << QByteArray("{}")
            << QByteArray(R"({"pageNumber":2,"pageSize":100,"searchExample":{"status":"1","lawyerCoId":"{committeeId}",)"
                          R"("applierNameStr":null,"debtorNameStr":"张","areaNameStr":"西湖区","role":"0"}})");
        // The reclaimed list also pages by 100; the absent debtor name is sent as null rather than
        // left out.
        QTest::newRow("getMediationReclaimedList")
            << Operation([] {
                   return discard(mediate().getMediationReclaimedList(
                       1, MediationReclaimedSearch{DemoPeople::committeeId, std::nullopt, QStringLiteral("1")}));
               })
            << "POST" << pm + "pagedQueryRecycledApp" << QByteArray("{}")
            << QByteArray(R"({"pageNumber":1,"pageSize":100,)"
                          R"("searchExample":{"lawyerCoId":"{committeeId}","debtorNameStr":null,"role":"1"}})");
        QTest::newRow("externalMediateReceiving")
            << Operation([] { return discard(mediate().externalMediateReceiving(receiveParam(QStringLiteral("r1")))); })
            << "POST" << pm + "receive" << QByteArray("{}")
            << QByteArray(R"({"id":"r1","lawyerCoId":"{committeeId}","lawyerCoName":"西湖调委会","role":"-1"})");
        // A batch receive posts the same objects as a single receive, as an array in argument
        // order.
        QTest::newRow("externalMediateBatchReceiving")
            << Operation([] {
                   return discard(mediate().externalMediateBatchReceiving(
                       {receiveParam(QStringLiteral("r1")), receiveParam(QStringLiteral("r2"))}));
               })
            << "POST" << pm + "batch/receive" << QByteArray("{}")
            << QByteArray(R"([{"id":"r1","lawyerCoId":"{committeeId}","lawyerCoName":"西湖调委会","role":"-1"},)"
                          R"({"id":"r2","lawyerCoId":"{committeeId}","lawyerCoName":"西湖调委会","role":"-1"}])");
        // Giving up posts the bare array of case ids.
        QTest::newRow("giveUpExternalMediation")
            << Operation([] { return discard(mediate().giveUpExternalMediation({"k1", "k2"})); }) << "POST"
            << pm + "chargeback" << QByteArray("{}") << QByteArray(R"(["k1","k2"])");
        QTest::newRow("distributionCase")
            << Operation([] {
                   return discard(mediate().distributionCase(
                       DistributeCaseParam{{"k1"}, QStringLiteral("u2"), QStringLiteral("赵六")}));
               })
            << "POST" << pm + "reassignment" << QByteArray("{}")
            << QByteArray(R"({"caseIds":["k1"],"mediatorId":"u2","mediatorName":"赵六"})");
        // A detail request puts the case id in the path and the remaining arguments in the query.
        QTest::newRow("getExternalMediationDetail")
            << Operation([] {
                   return discard(mediate().getExternalMediationDetail(QStringLiteral("k1"), QStringLiteral("u1"),
                                                                       QStringLiteral("0")));
               })
            << "GET" << pm + "findByCaseId/k1" << QByteArray(R"({"lawyerId":"u1","role":"0"})") << noBody;
        // An id holding / and ? must still be treated as part of the path. The query must hold
        // only the two real parameters, so the id's ?role=9 must not be read as a query string.
        QTest::newRow("detail of an id holding / and ?")
            << Operation([] {
                   return discard(mediate().getExternalMediationDetail(QStringLiteral("案/1?role=9"),
                                                                       QStringLiteral("u1"), QStringLiteral("0")));
               })
            << "GET" << pm + "findByCaseId/案/1?role=9" << QByteArray(R"({"lawyerId":"u1","role":"0"})") << noBody;
        // The same rule holds in another service: the organization id stays whole in the path, and
        // the query stays empty.
        QTest::newRow("members of an organization id holding / and ?")
            << Operation([] { return discard(AddressService::instance().getAllPersonByCompanyId(QStringLiteral("c/1?x=1"))); })
            << "GET" << QStringLiteral("/user-service/employeeI/findByCompanyId/c/1?x=1") << QByteArray("{}") << noBody;
        QTest::newRow("getExternalMediationUpdateHistories")
            << Operation([] {
                   return discard(
                       mediate().getExternalMediationUpdateHistories(QStringLiteral("k1"), DemoPeople::committeeId));
               })
            << "GET" << pm + "findRecordByCaseId/k1" << QByteArray(R"({"lawyerCoId":"{committeeId}"})") << noBody;
        // The absent remark id is sent as null.
        QTest::newRow("externalMediateUpdateRemark")
            << Operation([] {
                   return discard(mediate().externalMediateUpdateRemark(
                       MediateRemarkParam{std::nullopt, QStringLiteral("已电话联系"), QStringLiteral("k1"),
                                          QStringLiteral("N1"), DemoPeople::committeeId, QStringLiteral("西湖调委会")}));
               })
            << "POST" << pm + "mediateContent" << QByteArray("{}")
            << QByteArray(R"({"id":null,"content":"已电话联系","caseId":"k1","caseNo":"N1",)"
                          R"("mediatorCoId":"{committeeId}","mediatorCoName":"西湖调委会"})");
        // This endpoint lives under the repayment info prefix rather than the person-mediation
        // one.
        QTest::newRow("getExternalMediatePreviousUpdateInfo")
            << Operation([] {
                   return discard(
                       mediate().getExternalMediatePreviousUpdateInfo(QStringLiteral("k1"), DemoPeople::committeeId));
               })
            << "GET" << "/order-service/repaymentInfo/findSimpleByCaseId/k1" << QByteArray(R"({"lawyerCoId":"{committeeId}"})")
            << noBody;
        QTest::newRow("getExternalMediatePayeeList")
            << Operation([] { return discard(mediate().getExternalMediatePayeeList(QStringLiteral("k1"))); }) << "GET"
            << "/order-service/project/findByCaseId/k1" << QByteArray("{}") << noBody;
        // The body lists every field of the update and its nested records. sendsTheDefinedRequest
        // also compares this row's body as exact text.
        QTest::newRow("externalMediateUpdate")
            << Operation([] { return discard(mediate().externalMediateUpdate(repaymentUpdate())); }) << "POST"
            << pm + "submit" << QByteArray("{}")
            << QByteArray(R"({"caseId":"k1","caseNo":"N1","lawyerId":"u1","lawyerName":"李调解","lawyerCoId":"{committeeId}",)"
                          R"("lawyerCoName":"西湖调委会","submitType":2,"repaymentInfoDto":{"instalmentCount":0,)"
                          R"("instalmentDate":0,"agreedRepaymentAmount":0,"agreedRepaymentDate":null,)"
                          R"("settleCertificateUrl":"","creditorName":"","repaymentAmount":300.5,)"
                          R"("repaymentDate":"2026-05-05","paymentBankCardNo":null,"paymentMode":"3",)"
                          R"("repaymentMode":"1","repaymentCompanyId":null,"repaymentCompanyName":null,)"
                          R"("repaymentChannel":null},"proveAnnexList":[{"caseId":null,"createTime":null,)"
                          R"("fileId":"demo-repayment-receipt","fileName":null,"fileSize":12,"fileSuffix":null,)"
                          R"("fileUrl":null,"id":null,"modifyTime":null,"modifyUserId":null,"modifyUserName":null,)"
                          R"("subtype":"302","type":"3"}]})");
        // Cancelling is a PUT with the review id in the path. The stage goes in the query as
        // caseStage "383", while the update body above sends the same repayment stage as
        // submitType 2.
        QTest::newRow("externalMediateCancelReview")
            << Operation([] {
                   return discard(mediate().externalMediateCancelReview(QStringLiteral("rv1"), QStringLiteral("k1"),
                                                                        ExternalMediationStatus::repayment));
               })
            << "PUT" << pm + "cancelSubmit/rv1" << QByteArray(R"({"caseId":"k1","caseStage":"383"})") << noBody;
        QTest::newRow("getCaseReviewDetail")
            << Operation([] { return discard(mediate().getCaseReviewDetail(QStringLiteral("rv1"))); }) << "GET"
            << "/order-service/caseReviewRecord/findById/rv1" << QByteArray("{}") << noBody;
        // The review list pages by 20, unlike the case lists' 100.
        QTest::newRow("getExternalMediationReviewList")
            << Operation([] {
                   return discard(mediate().getExternalMediationReviewList(
                       3, CaseReviewSearch{DemoPeople::committeeId, std::nullopt, QStringLiteral("张三")}));
               })
            << "POST" << pm + "review/findPage" << QByteArray("{}")
            << QByteArray(R"({"pageNumber":3,"pageSize":20,)"
                          R"("searchExample":{"lawyerCoId":"{committeeId}","reviewStatus":null,"debtorName":"张三"}})");
        // The review condition query is sent without paging.
        QTest::newRow("getExternalMediationReviewCondition")
            << Operation([] {
                   return discard(
                       mediate().getExternalMediationReviewCondition(DemoPeople::committeeId, QStringLiteral("0")));
               })
            << "POST" << pm + "findReviewCondition" << QByteArray("{}")
            << QByteArray(R"({"lawyerCoId":"{committeeId}","role":"0"})");

        // A timed-out repayment status is sent as process "3", with a page size of 20.
        QTest::newRow("getMediationRepaymentList")
            << Operation([] {
                   return discard(cases().getMediationRepaymentList(
                       1, RepaymentSearch{RepaymentStatus::timedOut, DemoPeople::committeeId, QStringLiteral("4.2"),
                                          QStringLiteral("张")}));
               })
            << "POST" << "/order-service/repaymentInfo/getMediationRepaymentInfo" << QByteArray("{}")
            << QByteArray(R"({"pageNumber":1,"pageSize":20,"searchExample":{"process":"3","lawyerCoId":"{committeeId}",)"
                          R"("businessType":"4.2","likeStr":"张"}})");
        // Unlike the other searches, an absent status here leaves the process key out entirely,
        // and an empty likeStr is sent as "".
        QTest::newRow("getMediationRepaymentSearchCondition")
            << Operation([] {
                   return discard(cases().getMediationRepaymentSearchCondition(
                       RepaymentSearch{std::nullopt, DemoPeople::committeeId, QStringLiteral("4.2"), QString()}));
               })
            << "POST" << "/order-service/repaymentInfo/getMediationRepaymentInfoCondition" << QByteArray("{}")
            << QByteArray(R"({"lawyerCoId":"{committeeId}","businessType":"4.2","likeStr":""})");
        QTest::newRow("getMediationRepaymentBill")
            << Operation([] { return discard(cases().getMediationRepaymentBill(QStringLiteral("k1"))); }) << "GET"
            << "/order-service/repaymentInfo/findMediationRecordForApp/k1" << QByteArray("{}") << noBody;
        // The committee id is part of the path, so the placeholder is replaced in the path as
        // well.
        QTest::newRow("getMediationPerformance")
            << Operation([] { return discard(cases().getMediationPerformance(DemoPeople::committeeId)); }) << "GET"
            << "/order-service/caseInfoI/getPeopleMediationHome/{committeeId}" << QByteArray("{}") << noBody;

        // The contact endpoints use their own service prefix and put the id card in the path.
        QTest::newRow("contactList")
            << Operation([] { return discard(contacts().contactList(QStringLiteral("330106199001011234"))); })
            << "GET" << "/case-service/emergencyContact/findAllInfoByRelatedIdCard/330106199001011234"
            << QByteArray("{}") << noBody;
        QTest::newRow("modify")
            << Operation([] { return discard(contacts().modify(newContact())); }) << "POST"
            << "/case-service/emergencyContact/save" << QByteArray("{}")
            << QByteArray(R"({"id":null,"name":"王五","phone":"13900000000","relationship":"配偶","sex":"女",)"
                          R"("isConnect":"0","createCoId":"{committeeId}","createCoName":"西湖调委会",)"
                          R"("relatedIdCard":"330106199001011234","sourceType":"2"})");
        // The self update names the debtor's card idCard rather than relatedIdCard, and sends its
        // two values as given.
        QTest::newRow("modifySelf")
            << Operation([] {
                   return discard(contacts().modifySelf(QStringLiteral("13800000000"), QStringLiteral("1"),
                                                        QStringLiteral("330106199001011234")));
               })
            << "POST" << "/case-service/debtor/updateSelfDebtorInfo" << QByteArray("{}")
            << QByteArray(R"({"phone":"13800000000","isConnect":"1","idCard":"330106199001011234"})");
        // Deletion is sent as a GET with the contact id in the path.
        QTest::newRow("delete")
            << Operation([] { return discard(contacts().deleteContact(QStringLiteral("ct9"))); }) << "GET"
            << "/case-service/emergencyContact/deleteById/ct9" << QByteArray("{}") << noBody;
        // clang-format on
    }
    void sendsTheDefinedRequest() {
        QFETCH(Operation, operation);
        QFETCH(QString, method);
        QFETCH(QString, path);
        QFETCH(QByteArray, query);
        QFETCH(QByteArray, body);
        // The raw-string rows cannot splice in DemoPeople::committeeId, so they carry a
        // placeholder that is replaced here in path, query and body alike.
        path.replace(QStringLiteral("{committeeId}"), DemoPeople::committeeId);
        query.replace("{committeeId}", DemoPeople::committeeId.toUtf8());
        body.replace("{committeeId}", DemoPeople::committeeId.toUtf8());
        // The devserver may refuse or fail these calls; the request it records is the same either
        // way.
        try {
            TestAwait::waitFor(operation());
        } catch (...) {
            // Only the request counts here, not how it was answered.
        }
        // Waits until a request with this method and path has been recorded, so the checks below
        // do not race the operation.
        QVERIFY(fixture_.server().waitForRequest(method, path));
        const QJsonArray requests = fixture_.server().requests();
        // Exactly one request is recorded, so the operation sent nothing else, such as a second
        // page or a retry.
        QCOMPARE(requests.size(), 1);
        const QJsonObject request = requests.first().toObject();
        // Comparing as objects makes the order of query parameters irrelevant.
        QCOMPARE(request.value(QStringLiteral("query")).toObject(), parse(query));
        // Comparing as parsed JSON ignores key order and whitespace; the check below adds exact
        // text for one row.
        QCOMPARE(request.value(QStringLiteral("body")), parseValue(body));
        // Bodies with a fixed key order arrive exactly as written.
        if (QTest::currentDataTag() == QByteArrayLiteral("externalMediateUpdate")) {
            // The received text must equal the row's raw string byte for byte, so that row spells
            // out the exact key order with no spaces.
            QCOMPARE(request.value(QStringLiteral("bodyText")).toString(), QString::fromUtf8(body));
        }
    }

private:
    DevServerFixture fixture_;
};

QTEST_GUILESS_MAIN(TestCaseServices)
#include "tst_case_services.moc"
