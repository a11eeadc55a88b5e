/*
 * Unit tests for the case, review and repayment records. They check how each record reads its JSON
 * with defaults and fallbacks, which members are read leniently and which fail with DecodeError,
 * and how nested members are skipped or refused. They also check that bodies for the server are
 * written with a fixed key order. Helpers at the top parse fixture text, pick a decoder or an
 * amount by record name, and build a filled agreement and an uploaded file shared by several write
 * tests. Many rows check a code mapping in both directions, so a change on one side of a mapping
 * shows up here.
 */
#include "model/entity/case/case_annex.h"
#include "model/entity/case/case_review_count_info.h"
#include "model/entity/case/case_review_info.h"
#include "model/entity/case/case_review_item_data.h"
#include "model/entity/case/external_mediate_update_param.h"
#include "model/entity/case/external_mediation_response.h"
#include "model/entity/case/external_mediation_search.h"
#include "model/entity/case/mediation_contact_info.h"
#include "model/entity/case/repayment_channel.h"
#include "model/entity/case/repayment_search_condition.h"
#include "model/entity/home/mediation_performance_info.h"
#include "support/demo_people.h"
#include "util/json_reader.h"
#include "util/json_transform_util.h"

#include <QJsonDocument>
#include <QTest>

#include <functional>

// QTest data columns need a registered metatype for each column type. These lines declare the
// optional and enum types that Qt does not know by itself.
Q_DECLARE_METATYPE(std::optional<QString>)
Q_DECLARE_METATYPE(std::optional<PaymentModeEnum>)
Q_DECLARE_METATYPE(std::optional<CaseReviewStatus>)
Q_DECLARE_METATYPE(std::optional<CaseAnnexSubtype>)
Q_DECLARE_METATYPE(ExternalMediationStatus)
Q_DECLARE_METATYPE(RepaymentInfo)

namespace {

// A fixture that is not valid JSON ends the whole run at once, with the text in the message.
// Without this, an empty object would reach a decoder that might accept it.
QJsonObject parse(const QByteArray &json) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(json, &error);
    if (error.error != QJsonParseError::NoError) {
        qFatal("bad fixture: %s", json.constData());
    }
    return document.object();
}

using Decoder = std::function<void(const QJsonObject &)>;

// Each record that has members nested in it, by name.
Decoder decoderOf(const QString &record) {
    // Any name other than the first two falls through to RepaymentInfo, so the "RepaymentInfo"
    // rows reach the last return. The decoded value is discarded; only whether decoding throws
    // matters.
    if (record == QLatin1String("ExternalMediationInfo")) {
        return [](const QJsonObject &json) { ExternalMediationInfo::fromJson(json); };
    }
    if (record == QLatin1String("CaseReviewInfo")) {
        return [](const QJsonObject &json) { CaseReviewInfo::fromJson(json); };
    }
    return [](const QJsonObject &json) { RepaymentInfo::fromJson(json); };
}

// One amount of a record, by "Record.key".
double amountOf(const QString &field, const QJsonObject &json) {
    // The part after the first dot selects the member: "RepaymentInfo.instalmentCount" gives
    // "instalmentCount". Any ExternalMediationInfo key other than delegationAmount returns the
    // remaining amount. An unmatched repayment key returns agreedRepaymentAmount.
    const QString key = field.section(QLatin1Char('.'), 1);
    if (field.startsWith(QLatin1String("ExternalMediationInfo."))) {
        const ExternalMediationInfo info = ExternalMediationInfo::fromJson(json);
        return key == QLatin1String("delegationAmount") ? info.delegationAmount : info.remainingMediationAmount;
    }
    if (field.startsWith(QLatin1String("RuleDetail."))) {
        return RuleDetail::fromJson(json).minNum;
    }
    const RepaymentInfo info = RepaymentInfo::fromJson(json);
    if (key == QLatin1String("repaymentAmount")) {
        return info.repaymentAmount;
    }
    if (key == QLatin1String("disposalAmount")) {
        return info.disposalAmount;
    }
    if (key == QLatin1String("instalmentCount")) {
        // The instalment count comes back as a double so that every amount shares one data column.
        return info.instalmentCount;
    }
    return info.agreedRepaymentAmount;
}

// An instalment agreement with each written member set. instalment being true is what makes
// repaymentMode come out as "2" in the write test.
RepaymentInfo agreement() {
    RepaymentInfo info;
    info.instalmentCount = 6;
    info.instalmentDate = 15;
    info.agreedRepaymentAmount = 12000.5;
    info.agreedRepaymentDate = QStringLiteral("2026-12-31");
    info.creditorName = QStringLiteral("杭州信达资产管理有限公司");
    info.instalment = true;
    info.repaymentCompanyId = DemoPeople::committeeId;
    info.repaymentCompanyName = QStringLiteral("西湖调委会");
    info.repaymentChannel = QStringLiteral("2");
    return info;
}

// An uploaded file shared by the annex and update body tests. Its createTime is written as the
// annex's modifyTime, while the annex's own createTime stays null.
FileUploadInfo upload() {
    FileUploadInfo file;
    file.fileId = QStringLiteral("f-9");
    file.fileName = QStringLiteral("还款凭证.jpg");
    file.fileSuffix = QStringLiteral("jpg");
    file.fileUrl = QStringLiteral("/file/f-9");
    file.fileSize = 20480;
    file.createTime = QStringLiteral("2026-05-05 09:07:03");
    return file;
}

}  // namespace

class TestCaseRecords : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Status codes are JSON strings. A missing, null or unrecognized code reads as defaultStatus
    // rather than failing. A number in place of the text fails, as the nested members table shows.
    void caseStatusReadsWithDefault_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<ExternalMediationStatus>("status");
        QTest::addColumn<QString>("label");
        QTest::newRow("absent") << QByteArray("{}") << ExternalMediationStatus::defaultStatus << "未达成协议";
        QTest::newRow("null") << QByteArray(R"({"mediationStatus":null})") << ExternalMediationStatus::defaultStatus
                              << "未达成协议";
        QTest::newRow("unknown") << QByteArray(R"({"mediationStatus":"384"})") << ExternalMediationStatus::defaultStatus
                                 << "未达成协议";
        QTest::newRow("381") << QByteArray(R"({"mediationStatus":"381"})")
                             << ExternalMediationStatus::repaymentAgreement << "达成还款协议";
        QTest::newRow("383") << QByteArray(R"({"mediationStatus":"383"})") << ExternalMediationStatus::repayment
                             << "还款";
        QTest::newRow("385") << QByteArray(R"({"mediationStatus":"385"})") << ExternalMediationStatus::delay
                             << "案件延期";
        QTest::newRow("391") << QByteArray(R"({"mediationStatus":"391"})") << ExternalMediationStatus::completed
                             << "已完成";
        QTest::newRow("392") << QByteArray(R"({"mediationStatus":"392"})") << ExternalMediationStatus::closed
                             << "已结案";
    }
    void caseStatusReadsWithDefault() {
        QFETCH(QByteArray, json);
        QFETCH(ExternalMediationStatus, status);
        QFETCH(QString, label);
        const ExternalMediationInfo info = ExternalMediationInfo::fromJson(parse(json));
        QCOMPARE(info.mediationStatus, status);
        QCOMPARE(externalMediationStatusLabel(info.mediationStatus), label);
        // The review list keeps the stage as its label, by the same rule.
        const QJsonValue code = parse(json).value(QStringLiteral("mediationStatus"));
        const QJsonObject row{{QStringLiteral("caseStage"), code}};
        QCOMPARE(CaseReviewItemData::fromJson(row).caseStage, label);
        // Only the default status has no code to write back; each listed status has one.
        QCOMPARE(externalMediationStatusCode(status).has_value(), status != ExternalMediationStatus::defaultStatus);
    }

    // disposalLawyerName falls back to mediator only when its own key is null or absent. An empty
    // string is kept as it is, and with neither key the name stays unset.
    void mediatorNameFallsBack_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<QString>>("name");
        QTest::newRow("first null") << QByteArray(R"({"disposalLawyerName":null,"mediator":"李调解"})")
                                    << std::optional<QString>("李调解");
        QTest::newRow("first absent") << QByteArray(R"({"mediator":"李调解"})") << std::optional<QString>("李调解");
        QTest::newRow("both") << QByteArray(R"({"disposalLawyerName":"王律师","mediator":"李调解"})")
                              << std::optional<QString>("王律师");
        QTest::newRow("first empty wins")
            << QByteArray(R"({"disposalLawyerName":"","mediator":"李调解"})") << std::optional<QString>("");
        QTest::newRow("neither") << QByteArray("{}") << std::optional<QString>();
    }
    void mediatorNameFallsBack() {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<QString>, name);
        QCOMPARE(ExternalMediationInfo::fromJson(parse(json)).disposalLawyerName, name);
    }

    // id falls back to reviewerId and lawyerName to applierName, each on its own when its first
    // key is missing or null. In the "id absent" row, id still falls back while lawyerName stays
    // unset for lack of an applierName. A decoded review always starts collapsed.
    void reviewIdAndSubmitterFallBack_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<QString>>("id");
        QTest::addColumn<std::optional<QString>>("lawyerName");
        QTest::newRow("id null") << QByteArray(R"({"id":null,"reviewerId":"r7","applierName":"张三"})")
                                 << std::optional<QString>("r7") << std::optional<QString>("张三");
        QTest::newRow("id absent") << QByteArray(R"({"reviewerId":"r7"})") << std::optional<QString>("r7")
                                   << std::optional<QString>();
        QTest::newRow("both") << QByteArray(R"({"id":"r1","reviewerId":"r7","lawyerName":"李四","applierName":"张三"})")
                              << std::optional<QString>("r1") << std::optional<QString>("李四");
        QTest::newRow("neither") << QByteArray("{}") << std::optional<QString>() << std::optional<QString>();
    }
    void reviewIdAndSubmitterFallBack() {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<QString>, id);
        QFETCH(std::optional<QString>, lawyerName);
        const CaseReviewInfo info = CaseReviewInfo::fromJson(parse(json));
        QCOMPARE(info.id, id);
        QCOMPARE(info.lawyerName, lawyerName);
        QVERIFY(!info.expanded);
    }

    // repaymentInfoEntity stands in for repaymentInfo when repaymentInfo is null, while
    // repaymentRecord is read from its own key. When both agreement keys hold objects,
    // repaymentInfo wins. value_or turns an unset member into a failed comparison rather than a
    // crash.
    void reviewTakesEitherAgreementKey() {
        const CaseReviewInfo entity = CaseReviewInfo::fromJson(
            parse(R"({"repaymentInfo":null,"repaymentInfoEntity":{"caseNo":"A-2"},"repaymentRecord":{"caseNo":"R"}})"));
        QCOMPARE(entity.repaymentInfo.value_or(RepaymentInfo()).caseNo, QStringLiteral("A-2"));
        QCOMPARE(entity.repaymentRecord.value_or(RepaymentInfo()).caseNo, QStringLiteral("R"));
        const CaseReviewInfo both = CaseReviewInfo::fromJson(
            parse(R"({"repaymentInfo":{"caseNo":"A-1"},"repaymentInfoEntity":{"caseNo":"A-2"}})"));
        QCOMPARE(both.repaymentInfo.value_or(RepaymentInfo()).caseNo, QStringLiteral("A-1"));
    }

    // Missing, null and unknown modes all read as other and write back "5". The codes "1" to "5"
    // read and write as themselves.
    void paymentModeReadsAndWrites_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<std::optional<PaymentModeEnum>>("mode");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QJsonValue>("written");
        QTest::newRow("absent") << QByteArray("{}") << std::optional(PaymentModeEnum::other) << "其他"
                                << QJsonValue("5");
        QTest::newRow("null") << QByteArray(R"({"paymentMode":null})") << std::optional(PaymentModeEnum::other)
                              << "其他" << QJsonValue("5");
        QTest::newRow("1") << QByteArray(R"({"paymentMode":"1"})") << std::optional(PaymentModeEnum::bank) << "银行转账"
                           << QJsonValue("1");
        QTest::newRow("2") << QByteArray(R"({"paymentMode":"2"})") << std::optional(PaymentModeEnum::weChat) << "微信"
                           << QJsonValue("2");
        QTest::newRow("3") << QByteArray(R"({"paymentMode":"3"})") << std::optional(PaymentModeEnum::alipay) << "支付宝"
                           << QJsonValue("3");
        QTest::newRow("4") << QByteArray(R"({"paymentMode":"4"})") << std::optional(PaymentModeEnum::cash) << "现金"
                           << QJsonValue("4");
        QTest::newRow("5") << QByteArray(R"({"paymentMode":"5"})") << std::optional(PaymentModeEnum::other) << "其他"
                           << QJsonValue("5");
        QTest::newRow("unknown") << QByteArray(R"({"paymentMode":"wire"})") << std::optional(PaymentModeEnum::other)
                                 << "其他" << QJsonValue("5");
    }
    void paymentModeReadsAndWrites() {
        QFETCH(QByteArray, json);
        QFETCH(std::optional<PaymentModeEnum>, mode);
        QFETCH(QString, label);
        QFETCH(QJsonValue, written);
        const RepaymentInfo info = RepaymentInfo::fromJson(parse(json));
        QCOMPARE(info.paymentMode, mode);
        QCOMPARE(PaymentMode::label(info.paymentMode), label);
        QCOMPARE(info.toOrderedJson().toObject().value(QStringLiteral("paymentMode")), written);
    }

    // A default-constructed record has no mode, unlike a decoded one. Its label is empty, and the
    // key is written as JSON null rather than left out.
    void paymentModeNeverChosenIsWrittenAsNull() {
        const RepaymentInfo info;
        QCOMPARE(info.paymentMode, std::optional<PaymentModeEnum>());
        QCOMPARE(PaymentMode::label(info.paymentMode), QString());
        const QJsonObject written = info.toOrderedJson().toObject();
        QVERIFY(written.contains(QStringLiteral("paymentMode")));
        QVERIFY(written.value(QStringLiteral("paymentMode")).isNull());
    }

    // Only "2" reads as instalment. Any other value, including "0", "3", empty, null and absent,
    // reads as false and writes back as "1", so the code that was read is not kept.
    void repaymentModeRoundTrips_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("instalment");
        QTest::addColumn<QString>("written");
        QTest::newRow("2") << QByteArray(R"({"repaymentMode":"2"})") << true << "2";
        QTest::newRow("1") << QByteArray(R"({"repaymentMode":"1"})") << false << "1";
        QTest::newRow("0") << QByteArray(R"({"repaymentMode":"0"})") << false << "1";
        QTest::newRow("3") << QByteArray(R"({"repaymentMode":"3"})") << false << "1";
        QTest::newRow("empty") << QByteArray(R"({"repaymentMode":""})") << false << "1";
        QTest::newRow("null") << QByteArray(R"({"repaymentMode":null})") << false << "1";
        QTest::newRow("absent") << QByteArray("{}") << false << "1";
    }
    void repaymentModeRoundTrips() {
        QFETCH(QByteArray, json);
        QFETCH(bool, instalment);
        QFETCH(QString, written);
        const RepaymentInfo info = RepaymentInfo::fromJson(parse(json));
        QCOMPARE(info.instalment, instalment);
        QCOMPARE(info.toOrderedJson().toObject().value(QStringLiteral("repaymentMode")).toString(), written);
    }

    // transformMap accepts a JSON object, or text holding one, and gives an empty map for an
    // array. Entries come out in key order. A key that is no known status is kept as an entry
    // without a status. Counts may be whole numbers sent as text or as reals with no fraction, as
    // "3" and 7.0 show.
    void reviewCountsKeepUnknownKeys_data() {
        QTest::addColumn<QJsonValue>("data");
        QTest::addColumn<QList<std::optional<CaseReviewStatus>>>("statuses");
        QTest::addColumn<QList<int>>("counts");
        QTest::newRow("text count and unknown key")
            << QJsonValue(parse(R"({"0":"3","9":1})"))
            << QList<std::optional<CaseReviewStatus>>{CaseReviewStatus::underReview, std::nullopt} << QList<int>{3, 1};
        QTest::newRow("every state") << QJsonValue(parse(R"({"0":1,"1":2,"2":3,"3":4})"))
                                     << QList<std::optional<CaseReviewStatus>>{CaseReviewStatus::underReview,
                                                                               CaseReviewStatus::passed,
                                                                               CaseReviewStatus::rejected,
                                                                               CaseReviewStatus::cancelled}
                                     << QList<int>{1, 2, 3, 4};
        QTest::newRow("map as text, whole real")
            << QJsonValue(QStringLiteral(R"({"2":7.0})"))
            << QList<std::optional<CaseReviewStatus>>{CaseReviewStatus::rejected} << QList<int>{7};
        QTest::newRow("not a map") << QJsonValue(QJsonArray{1, 2}) << QList<std::optional<CaseReviewStatus>>()
                                   << QList<int>();
    }
    void reviewCountsKeepUnknownKeys() {
        QFETCH(QJsonValue, data);
        QFETCH(QList<std::optional<CaseReviewStatus>>, statuses);
        QFETCH(QList<int>, counts);
        const QList<CaseReviewCountInfo> entries =
            CaseReviewCountInfo::listFromMap(JsonTransformUtil::transformMap(data));
        QCOMPARE(entries.size(), statuses.size());
        for (qsizetype i = 0; i < entries.size(); ++i) {
            QCOMPARE(entries[i].status, statuses[i]);
            QCOMPARE(entries[i].count, qint64(counts[i]));
        }
    }

    // A count that is no whole number fails the counts, so that the previous ones stay on screen.
    void reviewCountsThatAreNoWholeNumbersFail_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::newRow("decimal") << QByteArray(R"({"0":2.5,"1":3})");
        QTest::newRow("words") << QByteArray(R"({"0":"很多"})");
        QTest::newRow("negative") << QByteArray(R"({"1":-1})");
        QTest::newRow("negative text") << QByteArray(R"({"1":"-5"})");
        QTest::newRow("boolean") << QByteArray(R"({"1":true})");
        // 1e300 is whole as a double but lies above 2^53, where doubles stop holding every
        // integer, so it is refused like a fraction.
        QTest::newRow("past 2^53") << QByteArray(R"({"1":1e300})");
    }
    void reviewCountsThatAreNoWholeNumbersFail() {
        QFETCH(QByteArray, json);
        // The map is read straight from the document, without transformMap, so each row tests
        // listFromMap alone.
        const QJsonObject map = QJsonDocument::fromJson(json).object();
        QVERIFY_THROWS_EXCEPTION(DecodeError, CaseReviewCountInfo::listFromMap(map));
    }

    // Amounts read leniently accept numbers sent as text; the two strict ones must be JSON numbers.
    void amountsLenientOrStrict_data() {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<double>("amount");
        QTest::addColumn<bool>("fails");
        // Lenient reads give 0 for text that is no number and for a boolean, rather than failing.
        QTest::newRow("lenient as text") << "ExternalMediationInfo.delegationAmount"
                                         << QByteArray(R"({"delegationAmount":"1000.50"})") << 1000.5 << false;
        QTest::newRow("lenient not a number")
            << "ExternalMediationInfo.delegationAmount" << QByteArray(R"({"delegationAmount":"很多"})") << 0.0 << false;
        QTest::newRow("lenient boolean") << "ExternalMediationInfo.remainingMediationAmount"
                                         << QByteArray(R"({"remainingMediationAmount":true})") << 0.0 << false;
        QTest::newRow("bracket as text") << "RuleDetail.minNum" << QByteArray(R"({"minNum":"5000"})") << 5000.0
                                         << false;
        QTest::newRow("agreed as text") << "RepaymentInfo.agreedRepaymentAmount"
                                        << QByteArray(R"({"agreedRepaymentAmount":"8000.25"})") << 8000.25 << false;
        QTest::newRow("count as text") << "RepaymentInfo.instalmentCount" << QByteArray(R"({"instalmentCount":"6"})")
                                       << 6.0 << false;
        // The instalment count truncates a real, so 6.9 gives 6. Text with a fraction such as
        // "6.5" gives 0 instead.
        QTest::newRow("count real truncated")
            << "RepaymentInfo.instalmentCount" << QByteArray(R"({"instalmentCount":6.9})") << 6.0 << false;
        QTest::newRow("count text with fraction")
            << "RepaymentInfo.instalmentCount" << QByteArray(R"({"instalmentCount":"6.5"})") << 0.0 << false;
        // repaymentAmount and disposalAmount take a JSON number, or null for 0, and fail on text
        // or a boolean.
        QTest::newRow("strict number") << "RepaymentInfo.repaymentAmount" << QByteArray(R"({"repaymentAmount":300.5})")
                                       << 300.5 << false;
        QTest::newRow("strict null") << "RepaymentInfo.repaymentAmount" << QByteArray(R"({"repaymentAmount":null})")
                                     << 0.0 << false;
        QTest::newRow("strict as text") << "RepaymentInfo.repaymentAmount"
                                        << QByteArray(R"({"repaymentAmount":"300.5"})") << 0.0 << true;
        QTest::newRow("disposal as text")
            << "RepaymentInfo.disposalAmount" << QByteArray(R"({"disposalAmount":"9"})") << 0.0 << true;
        QTest::newRow("disposal boolean")
            << "RepaymentInfo.disposalAmount" << QByteArray(R"({"disposalAmount":false})") << 0.0 << true;
    }
    void amountsLenientOrStrict() {
        QFETCH(QString, field);
        QFETCH(QByteArray, json);
        QFETCH(double, amount);
        QFETCH(bool, fails);
        // A row either throws or yields its expected amount; the amount column is unused in
        // failing rows.
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(DecodeError, amountOf(field, parse(json)));
        } else {
            QCOMPARE(amountOf(field, parse(json)), amount);
        }
    }

    // A case skips nested members that are not objects; a review fails on them. A nested object
    // that does not decode fails either record, even where it is not kept.
    void nestedMembersSkipOrFail_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("fails");
        QTest::newRow("case: agreement text")
            << "ExternalMediationInfo" << QByteArray(R"({"repaymentInfo":"x"})") << false;
        QTest::newRow("case: record list") << "ExternalMediationInfo" << QByteArray(R"({"mediateRecord":[]})") << false;
        QTest::newRow("case: rule number")
            << "ExternalMediationInfo" << QByteArray(R"({"mediateRuleEntity":1})") << false;
        QTest::newRow("case: review flag")
            << "ExternalMediationInfo" << QByteArray(R"({"caseReviewRecord":true})") << false;
        QTest::newRow("case: bad record")
            << "ExternalMediationInfo" << QByteArray(R"({"mediateRecord":{"content":5}})") << true;
        QTest::newRow("case: bad review row, not kept")
            << "ExternalMediationInfo" << QByteArray(R"({"caseReviewRecord":{"reviewStatus":1}})") << true;
        QTest::newRow("case: bad rule flag")
            << "ExternalMediationInfo" << QByteArray(R"({"mediateRuleEntity":{"allowSettle":"1"}})") << true;
        QTest::newRow("case: bad debtor")
            << "ExternalMediationInfo" << QByteArray(R"({"debtorDtoList":[{"debtorSex":1}]})") << true;
        // A debtor element that is not an object fails, although a debtor list that is not an
        // array, in the next row, is skipped.
        QTest::newRow("case: debtor not an object")
            << "ExternalMediationInfo" << QByteArray(R"({"debtorDtoList":["张三"]})") << true;
        QTest::newRow("case: debtors not a list")
            << "ExternalMediationInfo" << QByteArray(R"({"debtorDtoList":"张三"})") << false;
        QTest::newRow("case: wrong text kind") << "ExternalMediationInfo" << QByteArray(R"({"caseNo":12})") << true;
        QTest::newRow("case: status as number")
            << "ExternalMediationInfo" << QByteArray(R"({"mediationStatus":381})") << true;
        QTest::newRow("case: reviewing flag kind")
            << "ExternalMediationInfo" << QByteArray(R"({"isReviewing":"false"})") << true;
        QTest::newRow("review: agreement text") << "CaseReviewInfo" << QByteArray(R"({"repaymentInfo":"x"})") << true;
        QTest::newRow("review: agreement entity list")
            << "CaseReviewInfo" << QByteArray(R"({"repaymentInfoEntity":[]})") << true;
        QTest::newRow("review: repayment number") << "CaseReviewInfo" << QByteArray(R"({"repaymentRecord":1})") << true;
        QTest::newRow("review: litigation list")
            << "CaseReviewInfo" << QByteArray(R"({"litigationEntity":[]})") << true;
        QTest::newRow("review: execution text")
            << "CaseReviewInfo" << QByteArray(R"({"caseExecutionEntity":"x"})") << true;
        // For a review, null nested members count as absent, unlike other non-object values.
        QTest::newRow("review: nested null")
            << "CaseReviewInfo" << QByteArray(R"({"repaymentInfo":null,"litigationEntity":null})") << false;
        QTest::newRow("review: litigation fine")
            << "CaseReviewInfo"
            << QByteArray(R"({"litigationEntity":{"courtName":"西湖区人民法院","isAppeal":true,)"
                          R"("judgmentAmount":"100","fileIds":[{"fileId":"f"}]}})")
            << false;
        QTest::newRow("review: litigation flag kind")
            << "CaseReviewInfo" << QByteArray(R"({"litigationEntity":{"isAppeal":"yes"}})") << true;
        QTest::newRow("review: litigation file kind")
            << "CaseReviewInfo" << QByteArray(R"({"litigationEntity":{"fileIds":[{"fileName":3}]}})") << true;
        QTest::newRow("review: execution text kind")
            << "CaseReviewInfo" << QByteArray(R"({"caseExecutionEntity":{"judgeName":7}})") << true;
        QTest::newRow("review: execution flag kind")
            << "CaseReviewInfo" << QByteArray(R"({"caseExecutionEntity":{"isRepayment":1}})") << true;
        // judgmentResult takes any JSON value, so an array holding a number passes.
        QTest::newRow("review: judgment result any")
            << "CaseReviewInfo" << QByteArray(R"({"judgmentResult":[1]})") << false;
        QTest::newRow("review: dropped text kind") << "CaseReviewInfo" << QByteArray(R"({"waitingTime":3})") << true;
        QTest::newRow("agreement: bad repayment row")
            << "RepaymentInfo" << QByteArray(R"({"repaymentRecordList":[{"certificateUrl":1}]})") << true;
        QTest::newRow("agreement: dropped text kind") << "RepaymentInfo" << QByteArray(R"({"projectId":5})") << true;
    }
    void nestedMembersSkipOrFail() {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        QFETCH(bool, fails);
        // In the passing branch, decoding only has to return; an exception there fails the slot.
        const Decoder decode = decoderOf(record);
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(DecodeError, decode(parse(json)));
        } else {
            decode(parse(json));
        }
    }

    // A skipped member leaves its optional empty and the annex list empty instead of holding a
    // default-built value.
    void skippedMembersLeaveNothing() {
        const ExternalMediationInfo info = ExternalMediationInfo::fromJson(
            parse(R"({"repaymentInfo":"x","mediateRecord":[],"mediateRuleEntity":1,"annexes":{}})"));
        QVERIFY(!info.repaymentInfo);
        QVERIFY(!info.mediateRecord);
        QVERIFY(!info.mediateRuleEntity);
        QVERIFY(info.annexes.isEmpty());
    }

    // One page is decoded end to end. totalElements sent as text becomes a number. Nested debtor,
    // record, rule and agreement members are filled. Numbers sent as text, such as maxNum "5000"
    // and fileSize "10", are read. A missing allowSettle defaults to false. Code "1" maps to
    // inRepayment, and review code "2" maps to fail.
    void caseDecodesEveryPart() {
        const ExternalMediationResponse page = ExternalMediationResponse::fromJson(parse(
            R"({"totalElements":"1203","content":[{"id":"r1","caseId":"k1","caseNo":"(2026)浙0106调1号",)"
            R"("debtorDtoList":[{"debtorName":"张三","debtorIdCard":"330106199001011234","debtorPhone":"13800000000",)"
            R"("debtorAddressIdCard":"杭州市"}],"mediateRecord":{"id":"m1","content":"已电话联系"},)"
            R"("mediateRuleEntity":{"allowRepayment":true,"repaymentRuleDetailList":[{"minNum":0,"maxNum":"5000",)"
            R"("amount":50}]},"repaymentInfo":{"repaymentStatus":"1","repaymentRecordList":[{"repaymentAmount":"200",)"
            R"("reviewStatus":"2"}]},"annexes":[{"fileId":"f1","fileSize":"10"}]}]})"));
        QCOMPARE(page.totalElements, 1203);
        QCOMPARE(page.content.size(), 1);
        const ExternalMediationInfo &info = page.content.first();
        QCOMPARE(info.debtorDtoList.size(), 1);
        QCOMPARE(info.debtorDtoList.first().debtorAddressIdCard, std::optional<QString>("杭州市"));
        QCOMPARE(info.mediateRecord->content, std::optional<QString>("已电话联系"));
        QVERIFY(info.mediateRuleEntity->allowRepayment);
        QVERIFY(!info.mediateRuleEntity->allowSettle);
        QCOMPARE(info.mediateRuleEntity->repaymentRuleDetailList.first().maxNum, 5000.0);
        QCOMPARE(info.repaymentInfo->repaymentStatus, std::optional(RepaymentStatus::inRepayment));
        QCOMPARE(info.repaymentInfo->repaymentRecordList.first().repaymentAmount, 200.0);
        QCOMPARE(info.repaymentInfo->repaymentRecordList.first().reviewStatus,
                 std::optional(RepaymentReviewStatus::fail));
        QCOMPARE(info.annexes.first().fileSize, qint64(10));
    }

    // Every key is written even when unset. Unset dates, card number, mode, company and channel
    // are written as null, unset texts as empty strings and numbers as 0. repaymentMode is "1"
    // unless instalment is set.
    void writtenAgreementHasFixedKeyOrder_data() {
        QTest::addColumn<RepaymentInfo>("info");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("new instance")
            << RepaymentInfo()
            << QByteArray(R"({"instalmentCount":0,"instalmentDate":0,"agreedRepaymentAmount":0,)"
                          R"("agreedRepaymentDate":null,"settleCertificateUrl":"","creditorName":"",)"
                          R"("repaymentAmount":0,"repaymentDate":null,"paymentBankCardNo":null,"paymentMode":null,)"
                          R"("repaymentMode":"1","repaymentCompanyId":null,"repaymentCompanyName":null,)"
                          R"("repaymentChannel":null})");
        QTest::newRow("instalment agreement")
            << agreement()
            << QByteArray(
                   R"({"instalmentCount":6,"instalmentDate":15,"agreedRepaymentAmount":12000.5,)"
                   R"("agreedRepaymentDate":"2026-12-31","settleCertificateUrl":"",)"
                   R"("creditorName":"杭州信达资产管理有限公司","repaymentAmount":0,"repaymentDate":null,)"
                   R"("paymentBankCardNo":null,"paymentMode":null,"repaymentMode":"2",)"
                   R"("repaymentCompanyId":"{committeeId}","repaymentCompanyName":"西湖调委会","repaymentChannel":"2"})")
                   .replace("{committeeId}", DemoPeople::committeeId.toUtf8());
        // A record read back keeps its texts as sent, including the blanks in the card number and
        // the semicolon-joined certificate list. instalmentCount sent as "1" is written as the
        // number 1. id and caseId are read but are not part of the written body.
        RepaymentInfo repayment = RepaymentInfo::fromJson(
            parse(R"({"id":"x","caseId":"k1","repaymentMode":"1","instalmentCount":"1","paymentMode":"1",)"
                  R"("paymentBankCardNo":"6222 0000 1111 2222","repaymentDate":"2026-05-05","repaymentAmount":300.25,)"
                  R"("settleCertificateUrl":"u1;u2","repaymentCompanyName":"甲方"})"));
        repayment.repaymentChannel = QStringLiteral("1");
        repayment.repaymentCompanyId = QStringLiteral("p1");
        QTest::newRow("repayment read back")
            << repayment
            << QByteArray(R"({"instalmentCount":1,"instalmentDate":0,"agreedRepaymentAmount":0,)"
                          R"("agreedRepaymentDate":null,"settleCertificateUrl":"u1;u2","creditorName":"",)"
                          R"("repaymentAmount":300.25,"repaymentDate":"2026-05-05",)"
                          R"("paymentBankCardNo":"6222 0000 1111 2222","paymentMode":"1","repaymentMode":"1",)"
                          R"("repaymentCompanyId":"p1","repaymentCompanyName":"甲方","repaymentChannel":"1"})");
    }
    void writtenAgreementHasFixedKeyOrder() {
        QFETCH(RepaymentInfo, info);
        QFETCH(QByteArray, text);
        // The text fixes the key order, and the object comparison shows that the two writers agree
        // on the values.
        QCOMPARE(info.toJsonText(), text);
        QCOMPARE(info.toOrderedJson().toObject(), parse(text));
    }

    // Annex keys come out in alphabetical order because toJson returns a QJsonObject, which keeps
    // its keys sorted. type is "3", subtype is the subtype's code, the upload's fields are copied,
    // and the remaining ids and names are null.
    void writtenAnnexHasFixedKeyOrder_data() {
        QTest::addColumn<int>("subtype");
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("repayment proof")
            << int(CaseAnnexSubtype::externalMediationRepayment)
            << QByteArray(R"({"caseId":null,"createTime":null,"fileId":"f-9","fileName":"还款凭证.jpg",)"
                          R"("fileSize":20480,"fileSuffix":"jpg","fileUrl":"/file/f-9","id":null,)"
                          R"("modifyTime":"2026-05-05 09:07:03","modifyUserId":null,"modifyUserName":null,)"
                          R"("subtype":"302","type":"3"})");
        QTest::newRow("notarization")
            << int(CaseAnnexSubtype::externalMediationNotarization)
            << QByteArray(R"({"caseId":null,"createTime":null,"fileId":"f-9","fileName":"还款凭证.jpg",)"
                          R"("fileSize":20480,"fileSuffix":"jpg","fileUrl":"/file/f-9","id":null,)"
                          R"("modifyTime":"2026-05-05 09:07:03","modifyUserId":null,"modifyUserName":null,)"
                          R"("subtype":"301","type":"3"})");
    }
    void writtenAnnexHasFixedKeyOrder() {
        QFETCH(int, subtype);
        QFETCH(QByteArray, text);
        const CaseAnnex annex = CaseAnnex::ofUpload(upload(), CaseAnnexSubtype(subtype));
        // The two rows differ only in the subtype code.
        QCOMPARE(QJsonDocument(annex.toJson()).toJson(QJsonDocument::Compact), text);
    }

    // submitType writes the status as a JSON number: 2 for repayment and 1 for repaymentAgreement.
    // The status itself is read from text codes. Only the head, the join between the agreement
    // body and the annex list, and the end are compared; the nested bodies are covered by their
    // own tests.
    void updateBodyHasFixedKeyOrder() {
        ExternalMediateUpdateParam param;
        param.caseId = QStringLiteral("k1");
        param.caseNo = QStringLiteral("N1");
        param.lawyerId = QStringLiteral("u1");
        param.lawyerName = QStringLiteral("李调解");
        param.lawyerCoId = DemoPeople::committeeId;
        param.lawyerCoName = QStringLiteral("西湖调委会");
        param.submitType = ExternalMediationStatus::repayment;
        param.proveAnnexList = {CaseAnnex::ofUpload(upload(), CaseAnnexSubtype::externalMediationRepayment)};
        const QByteArray text = param.toOrderedJson().toJson();
        const QByteArray head = QByteArray(R"({"caseId":"k1","caseNo":"N1","lawyerId":"u1","lawyerName":"李调解",)"
                                           R"("lawyerCoId":"{committeeId}","lawyerCoName":"西湖调委会","submitType":2,)"
                                           R"("repaymentInfoDto":{"instalmentCount":0,)")
                                    .replace("{committeeId}", DemoPeople::committeeId.toUtf8());
        QVERIFY2(text.startsWith(head), text.constData());
        QVERIFY(text.contains(R"("repaymentChannel":null},"proveAnnexList":[{"caseId":null,)"));
        QVERIFY(text.endsWith(R"("type":"3"}]})"));
        param.submitType = ExternalMediationStatus::repaymentAgreement;
        QCOMPARE(param.toOrderedJson().toObject().value(QStringLiteral("submitType")), QJsonValue(1));
    }

    // The same code means different subtypes in the litigation and mediation families. Some codes
    // exist in only one family and give none in the other.
    void annexCodesDependOnFamily_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<bool>("mediation");
        QTest::addColumn<std::optional<CaseAnnexSubtype>>("subtype");
        QTest::newRow("101 litigation") << "101" << false << std::optional(CaseAnnexSubtype::disagreeToRegisterCase);
        QTest::newRow("101 mediation") << "101" << true << std::optional(CaseAnnexSubtype::mediatedDoc);
        QTest::newRow("201 litigation") << "201" << false << std::optional(CaseAnnexSubtype::acceptanceNotice);
        QTest::newRow("201 mediation") << "201" << true << std::optional(CaseAnnexSubtype::mediationFailed);
        QTest::newRow("301 mediation") << "301" << true
                                       << std::optional(CaseAnnexSubtype::externalMediationNotarization);
        QTest::newRow("1503 litigation") << "1503" << false
                                         << std::optional(CaseAnnexSubtype::withdrawalOfRepaymentRepaymentCertificate);
        QTest::newRow("1503 mediation") << "1503" << true << std::optional<CaseAnnexSubtype>();
        QTest::newRow("302 litigation") << "302" << false << std::optional<CaseAnnexSubtype>();
    }
    void annexCodesDependOnFamily() {
        QFETCH(QString, code);
        QFETCH(bool, mediation);
        QFETCH(std::optional<CaseAnnexSubtype>, subtype);
        const CaseAnnexFamily family = mediation ? CaseAnnexFamily::mediation : CaseAnnexFamily::litigation;
        const std::optional<CaseAnnexSubtype> found = caseAnnexSubtypeOfCode(code, family);
        QCOMPARE(found, subtype);
        // A found subtype must map both ways. Its code is the one looked up, its type belongs to
        // the family asked for, and the type's code leads back to the same type.
        if (found) {
            QCOMPARE(caseAnnexSubtypeCode(*found), code);
            const CaseAnnexType type = caseAnnexSubtypeType(*found);
            QCOMPARE(caseAnnexTypeFamily(type), family);
            QCOMPARE(caseAnnexTypeOfCode(caseAnnexTypeCode(type), family), std::optional(type));
        }
    }

    // The four status kinds share the codes "0" to "3" but use different labels. An unknown code
    // such as "8" gives an empty label in each rather than failing.
    void statusLabels_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("badge");
        QTest::addColumn<QString>("header");
        QTest::addColumn<QString>("repayment");
        QTest::addColumn<QString>("repaymentReview");
        QTest::newRow("0") << "0"
                           << "审核中"
                           << "审核中"
                           << "待还款"
                           << "审核中";
        QTest::newRow("1") << "1"
                           << "审核成功"
                           << "审核通过"
                           << "还款中"
                           << "审核通过";
        QTest::newRow("2") << "2"
                           << "审核驳回"
                           << "审核驳回"
                           << "已结清"
                           << "审核不通过";
        QTest::newRow("3") << "3"
                           << "已取消"
                           << "已取消"
                           << "已超时"
                           << "已取消";
        QTest::newRow("8") << "8"
                           << ""
                           << ""
                           << ""
                           << "";
    }
    void statusLabels() {
        QFETCH(QString, code);
        QFETCH(QString, badge);
        QFETCH(QString, header);
        QFETCH(QString, repayment);
        QFETCH(QString, repaymentReview);
        QCOMPARE(caseReviewStatusBadgeLabel(caseReviewStatusOfCode(code)), badge);
        QCOMPARE(caseReviewStatusHeaderLabel(caseReviewStatusOfCode(code)), header);
        QCOMPARE(repaymentStatusLabel(repaymentStatusOfCode(code)), repayment);
        QCOMPARE(repaymentReviewStatusLabel(repaymentReviewStatusOfCode(code)), repaymentReview);
        // Only the case review status is checked for a round trip back to its code.
        if (const auto status = caseReviewStatusOfCode(code)) {
            QCOMPARE(caseReviewStatusCode(*status), code);
        }
    }

    // Keys that are no known state are left out of statusCounts and of the total, so 5 and 120 sum
    // to 125, but they must still hold a valid count. Unlike the review counts, a count here must
    // be a whole, non-negative JSON number, so text and null fail.
    void repaymentCountsSumStates_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<qint64>("total");
        QTest::addColumn<int>("states");
        QTest::addColumn<bool>("fails");
        QTest::newRow("unknown key left out") << QByteArray(R"({"0":5,"2":120,"x":7})") << qint64(125) << 2 << false;
        QTest::newRow("empty") << QByteArray("{}") << qint64(0) << 0 << false;
        // Two counts of 2^31 - 1 overflowed a 32-bit total.
        QTest::newRow("sum past 32 bits")
            << QByteArray(R"({"0":2147483647,"1":2147483647})") << qint64(4294967294) << 2 << false;
        QTest::newRow("negative") << QByteArray(R"({"0":-5})") << qint64(0) << 0 << true;
        QTest::newRow("past 2^53") << QByteArray(R"({"0":1e300})") << qint64(0) << 0 << true;
        QTest::newRow("count as text") << QByteArray(R"({"0":"5"})") << qint64(0) << 0 << true;
        QTest::newRow("fraction") << QByteArray(R"({"1":2.5})") << qint64(0) << 0 << true;
        QTest::newRow("null") << QByteArray(R"({"1":null})") << qint64(0) << 0 << true;
        QTest::newRow("bad unknown key") << QByteArray(R"({"x":"7"})") << qint64(0) << 0 << true;
    }
    void repaymentCountsSumStates() {
        QFETCH(QByteArray, json);
        QFETCH(qint64, total);
        QFETCH(int, states);
        QFETCH(bool, fails);
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(DecodeError, RepaymentSearchCondition::fromMap(parse(json)));
            return;
        }
        const RepaymentSearchCondition condition = RepaymentSearchCondition::fromMap(parse(json));
        QCOMPARE(condition.total, total);
        QCOMPARE(condition.statusCounts.size(), states);
    }

    // Each count and amount must be a JSON number or absent or null. A count with a fraction
    // fails, and text fails for counts and amounts alike.
    void performanceNumbersAreStrict_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("fails");
        QTest::newRow("whole") << QByteArray(R"({"mediationCaseNum":3,"totalCaseNum":4,"mediationAmount":10.5})")
                               << false;
        QTest::newRow("absent and null") << QByteArray(R"({"recycle":null})") << false;
        QTest::newRow("fraction in a count") << QByteArray(R"({"complete":1.5})") << true;
        QTest::newRow("count as text") << QByteArray(R"({"mediation":"2"})") << true;
        QTest::newRow("amount as text") << QByteArray(R"({"allowance":"2.5"})") << true;
    }
    void performanceNumbersAreStrict() {
        QFETCH(QByteArray, json);
        QFETCH(bool, fails);
        if (fails) {
            QVERIFY_THROWS_EXCEPTION(DecodeError, MediationPerformanceInfo::fromJson(parse(json)));
        } else {
            MediationPerformanceInfo::fromJson(parse(json));
        }
    }

    // acceptanceShare gives 0.75 for 3 of 4 cases. With mediationAmount 0 the success rate comes
    // out as 0, even though repaymentAmount is 50.
    void performanceShares() {
        const MediationPerformanceInfo info = MediationPerformanceInfo::fromJson(
            parse(R"({"mediationCaseNum":3,"totalCaseNum":4,"mediationAmount":0,"repaymentAmount":50})"));
        QCOMPARE(info.acceptanceShare(), 0.75);
        QCOMPARE(info.mediationSuccessRate(), 0.0);
    }

    // The save body writes isConnect as it was read, so the unknown code "7" is kept even though
    // its label falls back to the unverified one. An absent code is saved as "0".
    void contactReachability_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("saved");
        QTest::newRow("absent") << QByteArray(R"({"name":"王五"})") << "未验证"
                                << "0";
        QTest::newRow("reachable") << QByteArray(R"({"isConnect":"1"})") << "可联"
                                   << "1";
        QTest::newRow("unreachable") << QByteArray(R"({"isConnect":"2"})") << "不可联"
                                     << "2";
        QTest::newRow("unknown code") << QByteArray(R"({"isConnect":"7"})") << "未验证"
                                      << "7";
    }
    void contactReachability() {
        QFETCH(QByteArray, json);
        QFETCH(QString, label);
        QFETCH(QString, saved);
        const MediationContactInfo contact = MediationContactInfo::fromJson(parse(json));
        QCOMPARE(contactConnectTypeLabel(contact.connectType()), label);
        const QJsonObject body = contact.toSaveJson();
        QCOMPARE(body.value(QStringLiteral("isConnect")).toString(), saved);
        QCOMPARE(body.value(QStringLiteral("sourceType")).toString(), QStringLiteral("2"));
        QVERIFY(body.value(QStringLiteral("id")).isNull());
        // The body has exactly ten keys, with sourceType fixed at "2" and id null; adding a key to
        // toSaveJson changes this count.
        QCOMPARE(body.size(), 10);
    }

    // isSelf must be a JSON boolean and phone a string. A sex of "男" makes isMan true.
    void contactFlagsAndKinds() {
        const MediationContactInfo self = MediationContactInfo::fromJson(parse(R"({"isSelf":true,"sex":"男"})"));
        QVERIFY(self.isSelf);
        QVERIFY(self.isMan());
        QVERIFY_THROWS_EXCEPTION(DecodeError, MediationContactInfo::fromJson(parse(R"({"isSelf":"true"})")));
        QVERIFY_THROWS_EXCEPTION(DecodeError, MediationContactInfo::fromJson(parse(R"({"phone":138})")));
    }

    // Payee texts that are null or absent become empty strings, but a number where text belongs
    // still fails.
    void payeeTextsDefaultToEmpty() {
        const RepaymentChannel channel = RepaymentChannel::fromJson(parse(R"({"partyACoId":"a","partyBCoName":null})"));
        QCOMPARE(channel.partyACoId, QStringLiteral("a"));
        QCOMPARE(channel.partyBCoName, QString());
        QVERIFY_THROWS_EXCEPTION(DecodeError, RepaymentChannel::fromJson(parse(R"({"partyBCoId":2})")));
    }

    // The area filter sends only the name after the last dash, the whole text when there is no
    // dash, and nothing for an empty address.
    void areaConditionSendsLastName_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<std::optional<QString>>("area");
        QTest::newRow("three names") << "浙江省-杭州市-西湖区" << std::optional<QString>("西湖区");
        QTest::newRow("one name") << "杭州市" << std::optional<QString>("杭州市");
        QTest::newRow("empty") << "" << std::optional<QString>();
    }
    void areaConditionSendsLastName() {
        QFETCH(QString, address);
        QFETCH(std::optional<QString>, area);
        QCOMPARE(ExternalMediationSearch::areaNameOf(address), area);
    }
};

QTEST_GUILESS_MAIN(TestCaseRecords)
#include "tst_case_records.moc"
