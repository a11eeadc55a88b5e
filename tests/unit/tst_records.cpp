/*
 * Checks how the session and organisation records decode from server JSON, what they write back,
 * and which inputs make decoding throw. Each data-driven slot pairs an input text with whether it
 * should decode. The matching test slot runs that text through the decoded helper, which turns a
 * thrown DecodeError into an empty optional, so a failure becomes a value that can be compared.
 * The round-trip slots decode, write with toJson and decode again, which fixes which fields
 * survive and in what form.
 */
#include "model/entity/organization/company.h"
#include "model/entity/session/app_remote_version_info.h"
#include "model/entity/session/image_code_info.h"
#include "model/entity/session/user_info.h"
#include "util/json_reader.h"

#include <QJsonDocument>
#include <QTest>

#include <optional>

namespace {

// Parses text as a JSON object; text that fails to parse, or that parses to an array, gives an
// empty object, because QJsonDocument::object returns one for anything that is not an object.
QJsonObject json(const char *text) { return QJsonDocument::fromJson(text).object(); }

// The record the text decodes to, or none when its decoding fails.
template <typename Record>
std::optional<Record> decoded(const QByteArray &text) {
    try {
        return Record::fromJson(QJsonDocument::fromJson(text).object());
    } catch (const DecodeError &) {
        // Only DecodeError is turned into an empty optional; any other exception still escapes and
        // fails the test.
        return std::nullopt;
    }
}

}  // namespace

class TestRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void userInfo_data() {
        // Rows that are expected not to decode never have pushFlag compared, so they simply carry
        // true.
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<bool>("pushFlag");
        QTest::newRow("minimal") << QByteArray(R"({"id":"u1"})") << true << true;
        // Only the text "1" turns the flag off; the text "0", the boolean false and the number 1
        // all read as on in the rows below.
        QTest::newRow("pushFlag text 1 is off") << QByteArray(R"({"id":"u1","pushFlag":"1"})") << true << false;
        QTest::newRow("pushFlag text 0 is on") << QByteArray(R"({"id":"u1","pushFlag":"0"})") << true << true;
        QTest::newRow("pushFlag false still on") << QByteArray(R"({"id":"u1","pushFlag":false})") << true << true;
        QTest::newRow("pushFlag number 1 is on") << QByteArray(R"({"id":"u1","pushFlag":1})") << true << true;
        // The id must be present and must be a string, and a name field of the wrong JSON type
        // fails the whole record instead of being dropped.
        QTest::newRow("missing id") << QByteArray(R"({"mobile":"13800138000"})") << false << true;
        QTest::newRow("numeric id") << QByteArray(R"({"id":7})") << false << true;
        QTest::newRow("name of another kind") << QByteArray(R"({"id":"u1","employeeName":3})") << false << true;
        // A null counts as absent, so the status fields take their defaults and mobile stays
        // empty.
        QTest::newRow("nulls are defaults") << QByteArray(R"({"id":"u1","orderReceivingStatus":null,"mobile":null})")
                                            << true << true;
        QTest::newRow("extra keys ignored") << QByteArray(R"({"id":"u1","unknown":{"a":1}})") << true << true;
    }
    void userInfo() {
        QFETCH(QByteArray, text);
        QFETCH(bool, decodes);
        QFETCH(bool, pushFlag);
        const auto user = decoded<UserInfo>(text);
        QCOMPARE(user.has_value(), decodes);
        if (user) {
            QCOMPARE(user->pushFlag, pushFlag);
            // Every row that decodes leaves these fields out or null, so each decoded record must
            // show the defaults "1" and "0".
            QCOMPARE(user->orderReceivingStatus, QStringLiteral("1"));
            QCOMPARE(user->certificationStatus, QStringLiteral("0"));
            QVERIFY(!user->mobile);
        }
    }

    void userInfoRoundTrip() {
        // Trace: the text "1" decodes pushFlag to false, and toJson writes a JSON false. Reading
        // that back gives true, because only the text "1" means off.
        UserInfo user = UserInfo::fromJson(json(R"({"id":"u1","accessToken":"t","mobile":"13800138000","pushFlag":"1","employeeName":"林清岚","certStatus":"2"})"));
        QVERIFY(!user.pushFlag);
        const QJsonObject written = user.toJson();
        QCOMPARE(written.value(QStringLiteral("pushFlag")), QJsonValue(false));
        const UserInfo back = UserInfo::fromJson(written);
        QCOMPARE(back.pushFlag, true);  // a written boolean always reads back as on
        QCOMPARE(back.employeeName, std::optional<QString>(QStringLiteral("林清岚")));
        QCOMPARE(back.certStatus, QStringLiteral("2"));
    }

    // What login answered comes back from the store field by field.
    void userInfoStoredFormKeepsEveryField() {
        // The answer is joined from adjacent literals; the middle one is an ordinary string with
        // escaped quotes because it holds a URL-like value.
        const QJsonObject answered = json(R"({"id":"u1","accessToken":"t","employeeName":"林清岚",)"
                                          "\"headImgUrl\":\"https://x.cn/h.png\",\"mobile\":\"13800138000\","
                                          R"("description":"十年调解经验","orderReceivingStatus":"2","role":"0",)"
                                          R"("isRealNameAuthentication":"1","pushFlag":"1","practiceYear":"10",)"
                                          R"("serviceAreas":"330106","serviceAreasName":"西湖区",)"
                                          R"("certificationStatus":"2","certStatus":"1",)"
                                          R"("idCard":"330106199001011234"})");
        QJsonObject expected = answered;
        expected.insert(QStringLiteral("pushFlag"), false);  // the text "1" means off; it is written as a boolean
        // QJsonObject equality compares every key and value, so this also proves that toJson
        // neither adds nor drops a key.
        QCOMPARE(UserInfo::fromJson(answered).toJson(), expected);
    }

    void company_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<int>("totalPeople");
        QTest::addColumn<JobRoleType>("role");
        // A role text of "-1" gives superAdmin and "0" gives admin; a role of "1", or no role at
        // all, gives staff.
        QTest::newRow("integer count") << QByteArray(R"({"id":"c1","totalPeople":12,"role":"-1"})") << true << 12
                                       << JobRoleType::superAdmin;
        // A real count is truncated toward zero, a numeric text is parsed, and a text that is not
        // a number gives 0 instead of failing the decode.
        QTest::newRow("real count truncated") << QByteArray(R"({"id":"c1","totalPeople":12.7,"role":"0"})") << true
                                              << 12 << JobRoleType::admin;
        QTest::newRow("text count") << QByteArray(R"({"id":"c1","totalPeople":"8"})") << true << 8 << JobRoleType::staff;
        QTest::newRow("unparsable count") << QByteArray(R"({"id":"c1","totalPeople":"many","role":"1"})") << true << 0
                                          << JobRoleType::staff;
        QTest::newRow("missing id") << QByteArray(R"({"companyName":"x"})") << false << 0 << JobRoleType::staff;
        QTest::newRow("name of another kind") << QByteArray(R"({"id":"c1","companyName":1})") << false << 0
                                              << JobRoleType::staff;
        // The boolean and admin phone fields are strict: a wrong JSON type in either rejects the
        // record.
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
        const auto company = decoded<Company>(text);
        QCOMPARE(company.has_value(), decodes);
        if (company) {
            QCOMPARE(company->totalPeople, totalPeople);
            QCOMPARE(company->myJobRole(), role);
            // isStaff must agree with myJobRole for every decoded row.
            QCOMPARE(company->isStaff(), role == JobRoleType::staff);
        }
    }

    void companyWrittenFormHasFiveKeys() {
        // A businessType of "4.2" maps to peopleMediation, as the next line checks.
        const Company company = Company::fromJson(json(R"({"id":"c1","companyName":"西湖调委会","nickName":"西湖","businessType":"4.2","role":"0","address":"文三路","totalPeople":5})"));
        QCOMPARE(company.companyType(), std::optional<CompanyType>(CompanyType::peopleMediation));
        const QJsonObject written = company.toJson();
        // keys() returns the keys sorted, so this list is alphabetical. Address and totalPeople
        // are not among the five written keys.
        QCOMPARE(written.keys(), (QStringList{QStringLiteral("businessType"), QStringLiteral("companyName"),
                                              QStringLiteral("id"), QStringLiteral("nickName"), QStringLiteral("role")}));
        const Company back = Company::fromJson(written);
        QVERIFY(!back.address);
        QCOMPARE(back.totalPeople, 0);
        // sameAs holds even though the copy lost its address and its count, so neither of those
        // fields plays a part in it.
        QVERIFY(back.sameAs(company));
    }

    void versionInfo_data() {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<bool>("decodes");
        QTest::addColumn<bool>("newVersion");
        QTest::newRow("update with an address")
            << QByteArray("{\"hasUpdate\":true,\"path\":\"https://x\"}") << true << true;
        // A new version counts only when hasUpdate is true and path is not empty.
        QTest::newRow("update without an address") << QByteArray(R"({"hasUpdate":true,"path":""})") << true << false;
        QTest::newRow("no update") << QByteArray("{\"hasUpdate\":false,\"path\":\"https://x\"}") << true << false;
        // fileSize must be a JSON number; a text fails the decode, even though every other key may
        // be missing.
        QTest::newRow("size of another kind") << QByteArray(R"({"fileSize":"12"})") << false << false;
    }
    void versionInfo() {
        QFETCH(QByteArray, text);
        QFETCH(bool, decodes);
        QFETCH(bool, newVersion);
        const auto info = decoded<AppRemoteVersionInfo>(text);
        QCOMPARE(info.has_value(), decodes);
        // A record that failed to decode compares as having no new version.
        QCOMPARE(info && info->newVersionAvailable(), newVersion);
    }

    void imageCode() {
        // Without imgCode the decode throws, even when codeImage and id are both present.
        QVERIFY_THROWS_EXCEPTION(DecodeError, ImageCodeInfo::fromJson(json(R"({"codeImage":"x","id":"1"})")));
        const ImageCodeInfo info = ImageCodeInfo::fromJson(json(R"({"codeImage":"QUJD","imgCode":"aB3d","id":"9"})"));
        // The code is written back unchanged, letter case included.
        QCOMPARE(info.toJson().value(QStringLiteral("imgCode")).toString(), QStringLiteral("aB3d"));
    }
};

QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
