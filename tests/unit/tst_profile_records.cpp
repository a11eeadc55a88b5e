/*
 * Unit tests for profile and settings helpers: masking phone, identity and bank card numbers,
 * reading yuan amounts from JSON into integer fen and formatting them, mapping status codes to
 * enums and labels, building the profile update body, decoding and ordering login device records,
 * and formatting cache sizes. Most checks are data driven: a _data slot lists inputs and expected
 * outputs, and the matching slot feeds each row to the function under test. Two helpers build
 * device records from an id and render a list of them back as ids, with a star on the current one,
 * so that an ordering compares as plain strings.
 */
#include "model/entity/profile/cash_stat.h"
#include "model/entity/profile/certification_status.h"
#include "model/entity/profile/e_cert_status.h"
#include "model/entity/profile/profile_update_param.h"
#include "model/entity/profile/real_name_status.h"
#include "model/entity/profile/receive_order_status.h"
#include "model/entity/settings/recent_login_device.h"
#include "util/file_util.h"
#include "util/identity_mask.h"
#include "util/json_reader.h"
#include "util/money.h"
#include "view_model/profile/qualification_entry.h"
#include "view_model/settings/login_device_model.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

// Registers QualificationEntry with the meta-type system so it can serve as a QTest column type in
// qualificationEntry_data.
Q_DECLARE_METATYPE(QualificationEntry)

namespace {

// Parses a JSON literal into an object; text that is not a JSON object gives an empty object.
QJsonObject object(const char *json) { return QJsonDocument::fromJson(json).object(); }

// Sets only deviceId and brand; the ordering tests depend on deviceId alone.
RecentLoginDevice device(const QString &id) {
    RecentLoginDevice record;
    record.deviceId = id;
    record.brand = id.toUpper();
    return record;
}

// Shows each record as its device id, plus a star when isCurrent is set, so a current me followed
// by a becomes me*, a.
QStringList idsOf(const QList<RecentLoginDevice> &devices) {
    QStringList ids;
    for (const RecentLoginDevice &record : devices) {
        ids.append(record.deviceId + (record.isCurrent ? QStringLiteral("*") : QString()));
    }
    return ids;
}

}  // namespace

class TestProfileRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // For an eleven-digit number the four characters after the third become stars. For
    // 010-62345678 the masked run starts later, keeping 010- and 5678. An already masked number,
    // one with no run of four digits after the third character, a four-character number and the
    // empty string all come back unchanged.
    void maskedMobile_data() {
        QTest::addColumn<QString>("number");
        QTest::addColumn<QString>("shown");
        QTest::newRow("eleven digits") << "13800138000"
                                       << "138****8000";
        QTest::newRow("already masked") << "138****8000"
                                        << "138****8000";
        QTest::newRow("no run of four after the third") << "138-12-345"
                                                        << "138-12-345";
        QTest::newRow("run found later") << "010-62345678"
                                         << "010-****5678";
        QTest::newRow("short") << "1380"
                               << "1380";
        QTest::newRow("empty") << ""
                               << "";
    }
    void maskedMobile() {
        QFETCH(QString, number);
        QFETCH(QString, shown);
        QCOMPARE(IdentityMask::mobile(number), shown);
        // Masking a second time must give the same text, so a masked value is never masked
        // further.
        QCOMPARE(IdentityMask::mobile(IdentityMask::mobile(number)), shown);
    }

    void maskedIdentityAndCardNumbers() {
        // An 18-character id keeps its first and last four characters with ten stars between,
        // while 8 characters come back unchanged. A bank card shows only its last four digits
        // after three starred groups, and a 3-digit number is shown whole after them.
        QCOMPARE(IdentityMask::idCard(QStringLiteral("330106199003154321")), QStringLiteral("3301**********4321"));
        QCOMPARE(IdentityMask::idCard(QStringLiteral("12345678")), QStringLiteral("12345678"));
        QCOMPARE(IdentityMask::bankCard(QStringLiteral("6222021202000018846")), QStringLiteral("**** **** **** 8846"));
        QCOMPARE(IdentityMask::bankCard(QStringLiteral("884")), QStringLiteral("**** **** **** 884"));
    }

    // Yuan become integer fen rounded to the nearest fen. 0.1 + 0.2 is not exactly 0.3 in binary
    // yet gives 30, and text 1.006 rounds to 101. Text is trimmed and may be negative; anything
    // that is neither a number nor numeric text, including null and booleans, gives 0.
    void fenOfJson_data() {
        QTest::addColumn<QJsonValue>("yuan");
        QTest::addColumn<qint64>("fen");
        QTest::newRow("number") << QJsonValue(2030.5) << qint64(203050);
        QTest::newRow("number needing rounding") << QJsonValue(783.45) << qint64(78345);
        QTest::newRow("tiny binary error") << QJsonValue(0.1 + 0.2) << qint64(30);
        QTest::newRow("text") << QJsonValue(QStringLiteral("1234.56")) << qint64(123456);
        QTest::newRow("text with blanks") << QJsonValue(QStringLiteral(" 12.5 ")) << qint64(1250);
        QTest::newRow("negative text") << QJsonValue(QStringLiteral("-3.2")) << qint64(-320);
        QTest::newRow("three decimals") << QJsonValue(QStringLiteral("1.006")) << qint64(101);
        QTest::newRow("not a number") << QJsonValue(QStringLiteral("abc")) << qint64(0);
        QTest::newRow("null") << QJsonValue() << qint64(0);
        QTest::newRow("boolean") << QJsonValue(true) << qint64(0);
    }
    void fenOfJson() {
        QFETCH(QJsonValue, yuan);
        QFETCH(qint64, fen);
        QCOMPARE(Money::fenOfJson(yuan), fen);
    }

    // Fen print as yuan with two decimals and commas between groups of three in the whole part, so
    // 123456780 fen is 1,234,567.80; a negative amount puts its minus sign before the groups.
    void groupedYuan() {
        QCOMPARE(Money::groupedYuan(0), QStringLiteral("0.00"));
        QCOMPARE(Money::groupedYuan(99999), QStringLiteral("999.99"));
        QCOMPARE(Money::groupedYuan(123456780), QStringLiteral("1,234,567.80"));
        QCOMPARE(Money::groupedYuan(-100000), QStringLiteral("-1,000.00"));
    }

    // Each figure may be a number, numeric text or null; unknown keys such as x are ignored, and
    // an empty object gives zero.
    void cashStatReadsEachFigureLeniently() {
        const CashStat stat = CashStat::fromJson(
            object(R"({"canWithdrawal": 2030.5, "inReviewWithdrawal": "783.45", "totalWithdrawal": null, "x": 1})"));
        QCOMPARE(stat.canWithdrawal, qint64(203050));
        QCOMPARE(stat.inReviewWithdrawal, qint64(78345));
        QCOMPARE(stat.totalWithdrawal, qint64(0));
        QCOMPARE(CashStat::fromJson(QJsonObject()).canWithdrawal, qint64(0));
    }

    // Only receive code 1 means receiving; 2, 0 and the empty string all map to unReceive, which
    // goes back out as code 2. For real name, code 1 counts as passed and 2 does not, even though
    // 2 maps to the recognised status.
    void statusCodes() {
        QCOMPARE(receiveOrderStatusOf(QStringLiteral("1")), ReceiveOrderStatus::receive);
        for (const QString &other : {QStringLiteral("2"), QStringLiteral("0"), QString()}) {
            QCOMPARE(receiveOrderStatusOf(other), ReceiveOrderStatus::unReceive);
        }
        QCOMPARE(receiveOrderStatusLabel(ReceiveOrderStatus::receive), QStringLiteral("接单中"));
        QCOMPARE(receiveOrderStatusLabel(ReceiveOrderStatus::unReceive), QStringLiteral("停止接单"));
        QCOMPARE(receiveOrderStatusCode(ReceiveOrderStatus::unReceive), QStringLiteral("2"));
        QCOMPARE(receiveOrderStatusActions(), (QStringList{QStringLiteral("接单"), QStringLiteral("停止接单")}));
        QVERIFY(isRealNamePassed(QStringLiteral("1")));
        QVERIFY(!isRealNamePassed(QStringLiteral("2")));
        QCOMPARE(realNameStatusOf(QStringLiteral("2")), RealNameStatus::recognised);
    }

    // Codes 1 to 3 each have their own subtitle, while 0, 4 and an absent code share one
    // not-certified subtitle.
    void certificationSubtitles_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("subtitle");
        QTest::newRow("pending") << "1"
                                 << "资质认证审核中";
        QTest::newRow("succeed") << "2"
                                 << "已完成资质认证";
        QTest::newRow("fail") << "3"
                              << "资质认证失败";
        QTest::newRow("zero") << "0"
                              << "未资质认证";
        QTest::newRow("four") << "4"
                              << "未资质认证";
        QTest::newRow("absent") << ""
                                << "未资质认证";
    }
    void certificationSubtitles() {
        QFETCH(QString, code);
        QFETCH(QString, subtitle);
        QCOMPARE(certificationSubtitle(certificationStatusOf(code)), subtitle);
    }

    // Codes 0 to 4 each have a label; empty, non-numeric, out-of-range and negative codes fall
    // back to the label for 0.
    void eCertLabels_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("0") << "0"
                           << "未发放";
        QTest::newRow("1") << "1"
                           << "使用中";
        QTest::newRow("2") << "2"
                           << "禁用中";
        QTest::newRow("3") << "3"
                           << "审核中";
        QTest::newRow("4") << "4"
                           << "审核不通过";
        QTest::newRow("empty") << ""
                               << "未发放";
        QTest::newRow("not a number") << "x"
                                      << "未发放";
        QTest::newRow("out of range") << "7"
                                      << "未发放";
        QTest::newRow("negative") << "-1"
                                  << "未发放";
    }
    void eCertLabels() {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QCOMPARE(eCertStatusLabel(code), label);
    }

    // Status 1, 2 or 3 leads to the status page whatever the real name state. Any other status,
    // including 4 and empty, leads to the qualification form when real name is 1 and to the id
    // card step otherwise, so real name 2 does not count.
    void qualificationEntry_data() {
        QTest::addColumn<QString>("status");
        QTest::addColumn<QString>("realName");
        QTest::addColumn<QualificationEntry>("entry");
        QTest::newRow("not certified, real name passed") << "0"
                                                         << "1" << QualificationEntry::qualificationForm;
        QTest::newRow("not certified, no real name") << "0"
                                                     << "0" << QualificationEntry::idCardStep;
        QTest::newRow("real name state 2 is not passed") << ""
                                                         << "2" << QualificationEntry::idCardStep;
        QTest::newRow("unknown code, real name passed") << "4"
                                                        << "1" << QualificationEntry::qualificationForm;
        QTest::newRow("pending") << "1"
                                 << "0" << QualificationEntry::statusPage;
        QTest::newRow("succeed") << "2"
                                 << "1" << QualificationEntry::statusPage;
        QTest::newRow("fail") << "3"
                              << "0" << QualificationEntry::statusPage;
    }
    void qualificationEntry() {
        QFETCH(QString, status);
        QFETCH(QString, realName);
        QFETCH(QualificationEntry, entry);
        QCOMPARE(qualificationEntryFor(status, realName), entry);
    }

    // The service fields go back as they were, "serviceAreaList" always as null, in this order.
    void profileUpdateBody() {
        // Head image and description stay unset and must come out as null, and the id is set but
        // must not appear in the body.
        UserInfo user;
        user.id = QStringLiteral("u1");
        user.employeeName = QStringLiteral("林清岚");
        user.orderReceivingStatus = QStringLiteral("2");
        user.practiceYear = QStringLiteral("6");
        user.serviceAreas = QStringLiteral("330106");
        user.serviceAreasName = QStringLiteral("西湖区");
        // The test compares exact bytes, so key order and spacing are part of what is checked, not
        // just the values.
        QCOMPARE(ProfileUpdateParam::of(user).toOrderedJson().toJson(),
                 QByteArray(R"({"employeeName":"林清岚","headImgUrl":null,"description":null,)"
                            R"("orderReceivingStatus":"2","practiceYear":"6","serviceAreas":"330106",)"
                            R"("serviceAreasName":"西湖区","serviceAreaList":null})"));
    }

    void loginDeviceRecords() {
        // Fields are read by their JSON keys: id and brand come through, a null model becomes an
        // empty string, an absent deviceId stays empty, and isCurrent is false. A deviceId given
        // as a number must throw DecodeError rather than be converted.
        const RecentLoginDevice read = RecentLoginDevice::fromJson(
            object(R"({"id": "7", "brand": "HUAWEI", "model": null, "loginTime": "2025-11-28 09:12:45"})"));
        QCOMPARE(read.id, QStringLiteral("7"));
        QCOMPARE(read.brand, QStringLiteral("HUAWEI"));
        QCOMPARE(read.model, QString());
        QCOMPARE(read.deviceId, QString());
        QVERIFY(!read.isCurrent);
        QVERIFY_THROWS_EXCEPTION(DecodeError, RecentLoginDevice::fromJson(object(R"({"deviceId": 12})")));
    }

    void currentDeviceComesFirst_data() {
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<QStringList>("ordered");
        // currentFirst swaps the first record with the matching id to the front and marks it
        // current, so a, b, me, c becomes me*, b, a, c. A second record with that id stays
        // unmarked where it was, and without any match the order and marks are unchanged.
        QTest::newRow("moved from the middle") << QStringList{"a", "b", "me", "c"} << QStringList{"me*", "b", "a", "c"};
        QTest::newRow("already first") << QStringList{"me", "a"} << QStringList{"me*", "a"};
        QTest::newRow("first of two with the id") << QStringList{"a", "me", "me"} << QStringList{"me*", "a", "me"};
        QTest::newRow("not in the list") << QStringList{"a", "b"} << QStringList{"a", "b"};
        QTest::newRow("empty") << QStringList{} << QStringList{};
    }
    void currentDeviceComesFirst() {
        QFETCH(QStringList, ids);
        QFETCH(QStringList, ordered);
        QList<RecentLoginDevice> devices;
        for (const QString &id : ids) {
            devices.append(device(id));
        }
        // The current device id is me, so the star shows which record currentFirst flagged.
        QCOMPARE(idsOf(LoginDeviceModel::currentFirst(devices, QStringLiteral("me"))), ordered);
    }

    void cacheSizeText_data() {
        QTest::addColumn<qint64>("bytes");
        QTest::addColumn<QString>("text");
        // A size stays in its unit until it exceeds 1024 of it, so 1024 bytes prints as 1024.00B
        // and 1025 as 1.00K. Each step divides by 1024 and keeps two decimals, and G is the
        // largest unit, so 2048 G prints as 2048.00G.
        QTest::newRow("empty") << qint64(0) << "0.00B";
        QTest::newRow("bytes") << qint64(500) << "500.00B";
        QTest::newRow("exactly 1024 stays bytes") << qint64(1024) << "1024.00B";
        QTest::newRow("just above") << qint64(1025) << "1.00K";
        QTest::newRow("2048") << qint64(2048) << "2.00K";
        QTest::newRow("exactly 1024 K") << qint64(1024) * 1024 << "1024.00K";
        QTest::newRow("megabytes") << qint64(5) * 1024 * 1024 + 1 << "5.00M";
        QTest::newRow("gigabytes") << qint64(3) * 1024 * 1024 * 1024 + 1 << "3.00G";
        QTest::newRow("beyond G stays G") << qint64(2048) * 1024 * 1024 * 1024 << "2048.00G";
    }
    void cacheSizeText() {
        QFETCH(qint64, bytes);
        QFETCH(QString, text);
        QCOMPARE(FileUtil::renderSize(bytes), text);
    }
};

QTEST_GUILESS_MAIN(TestProfileRecords)
#include "tst_profile_records.moc"
