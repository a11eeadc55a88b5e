#include "model/entity/app_remote_version_info.h"
#include "model/entity/company.h"
#include "model/entity/image_code_info.h"
#include "model/entity/user_info.h"
#include "util/json_reader.h"

#include <QJsonDocument>
#include <QTest>

namespace {

QJsonObject json(const char *text) { return QJsonDocument::fromJson(text).object(); }

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void userInfo_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<bool>("pushFlag");
        QTest::newRow("minimal") << QByteArray(R"({"id":"u1"})") << true << true;
        QTest::newRow("pushFlag text 1 is off") << QByteArray(R"({"id":"u1","pushFlag":"1"})") << true << false;
        QTest::newRow("pushFlag text 0 is on") << QByteArray(R"({"id":"u1","pushFlag":"0"})") << true << true;
        QTest::newRow("pushFlag false still on") << QByteArray(R"({"id":"u1","pushFlag":false})") << true << true;
        QTest::newRow("pushFlag number 1 is on") << QByteArray(R"({"id":"u1","pushFlag":1})") << true << true;
        QTest::newRow("missing id") << QByteArray(R"({"mobile":"13800138000"})") << false << true;
        QTest::newRow("numeric id") << QByteArray(R"({"id":7})") << false << true;
        QTest::newRow("name of another kind") << QByteArray(R"({"id":"u1","employeeName":3})") << false << true;
        QTest::newRow("nulls are defaults") << QByteArray(R"({"id":"u1","orderReceivingStatus":null,"mobile":null})")
                                            << true << true;
        QTest::newRow("extra keys ignored") << QByteArray(R"({"id":"u1","unknown":{"a":1}})") << true << true;
    }
    void userInfo() {
        QFETCH(QByteArray, text);
        QFETCH(bool, decodes);
        QFETCH(bool, pushFlag);
        try {
            const UserInfo user = UserInfo::fromJson(QJsonDocument::fromJson(text).object());
            QVERIFY(decodes);
            QCOMPARE(user.pushFlag, pushFlag);
            QCOMPARE(user.orderReceivingStatus, QStringLiteral("1"));
            QCOMPARE(user.certificationStatus, QStringLiteral("0"));
            QVERIFY(!user.mobile);
        } catch (const DecodeError &) {
            QVERIFY(!decodes);
        }
    }

    void userInfoRoundTrip() {
        UserInfo user = UserInfo::fromJson(json(R"({"id":"u1","accessToken":"t","mobile":"13800138000","pushFlag":"1","employeeName":"林清岚","certStatus":"2"})"));
        QVERIFY(!user.pushFlag);
        const QJsonObject written = user.toJson();
        QCOMPARE(written.value(QStringLiteral("pushFlag")), QJsonValue(false));
        QCOMPARE(written.keys().size(), 16);
        const UserInfo back = UserInfo::fromJson(written);
        QCOMPARE(back.pushFlag, true);  // a written boolean always reads back as on
        QCOMPARE(back.employeeName, std::optional<QString>(QStringLiteral("林清岚")));
        QCOMPARE(back.certStatus, QStringLiteral("2"));
    }

    void company_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<int>("totalPeople");
        QTest::addColumn<JobRoleType>("role");
        QTest::newRow("integer count") << QByteArray(R"({"id":"c1","totalPeople":12,"role":"-1"})") << true << 12
                                       << JobRoleType::superAdmin;
        QTest::newRow("real count truncated") << QByteArray(R"({"id":"c1","totalPeople":12.7,"role":"0"})") << true
                                              << 12 << JobRoleType::admin;
        QTest::newRow("text count") << QByteArray(R"({"id":"c1","totalPeople":"8"})") << true << 8 << JobRoleType::staff;
        QTest::newRow("unparsable count") << QByteArray(R"({"id":"c1","totalPeople":"many","role":"1"})") << true << 0
                                          << JobRoleType::staff;
        QTest::newRow("missing id") << QByteArray(R"({"companyName":"x"})") << false << 0 << JobRoleType::staff;
        QTest::newRow("name of another kind") << QByteArray(R"({"id":"c1","companyName":1})") << false << 0
                                              << JobRoleType::staff;
        QTest::newRow("adminIsCreator as text") << QByteArray(R"({"id":"c1","adminIsCreator":"1"})") << false << 0
                                                << JobRoleType::staff;
        QTest::newRow("adminPhone of another kind") << QByteArray(R"({"id":"c1","adminPhone":138})") << false << 0
                                                    << JobRoleType::staff;
    }
    void company() {
        QFETCH(QByteArray, text);
        QFETCH(bool, decodes);
        QFETCH(int, totalPeople);
        QFETCH(JobRoleType, role);
        try {
            const Company company = Company::fromJson(QJsonDocument::fromJson(text).object());
            QVERIFY(decodes);
            QCOMPARE(company.totalPeople, totalPeople);
            QCOMPARE(company.myJobRole(), role);
            QCOMPARE(company.isStaff(), role == JobRoleType::staff);
        } catch (const DecodeError &) {
            QVERIFY(!decodes);
        }
    }

    void companyWrittenFormHasFiveKeys() {
        const Company company = Company::fromJson(json(R"({"id":"c1","companyName":"西湖调委会","nickName":"西湖","businessType":"4.2","role":"0","address":"文三路","totalPeople":5})"));
        QCOMPARE(company.companyType(), std::optional<CompanyType>(CompanyType::peopleMediation));
        const QJsonObject written = company.toJson();
        QCOMPARE(written.keys(), (QStringList{QStringLiteral("businessType"), QStringLiteral("companyName"),
                                              QStringLiteral("id"), QStringLiteral("nickName"), QStringLiteral("role")}));
        const Company back = Company::fromJson(written);
        QVERIFY(!back.address);
        QCOMPARE(back.totalPeople, 0);
        QVERIFY(back.sameAs(company));
    }

    void versionInfo() {
        QVERIFY(AppRemoteVersionInfo::fromJson(json("{\"hasUpdate\":true,\"path\":\"https://x\"}")).newVersionAvailable());
        QVERIFY(!AppRemoteVersionInfo::fromJson(json(R"({"hasUpdate":true,"path":""})")).newVersionAvailable());
        QVERIFY(!AppRemoteVersionInfo::fromJson(json("{\"hasUpdate\":false,\"path\":\"https://x\"}")).newVersionAvailable());
        QVERIFY_THROWS_EXCEPTION(DecodeError, AppRemoteVersionInfo::fromJson(json(R"({"fileSize":"12"})")));
    }

    void imageCode() {
        QVERIFY_THROWS_EXCEPTION(DecodeError, ImageCodeInfo::fromJson(json(R"({"codeImage":"x","id":"1"})")));
        const ImageCodeInfo info = ImageCodeInfo::fromJson(json(R"({"codeImage":"QUJD","imgCode":"aB3d","id":"9"})"));
        QCOMPARE(info.toJson().value(QStringLiteral("imgCode")).toString(), QStringLiteral("aB3d"));
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
