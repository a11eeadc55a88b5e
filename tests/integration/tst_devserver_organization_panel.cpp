/*
 * Drives the organization panel endpoints of a running devserver through Qt Test: profile reads,
 * settings edits, mobile hiding, address books, membership removal, administrator grants and exit
 * notices. Every call goes through request(), which sends a signed-in POST through SignedInCalls
 * and returns the response envelope, and outcomeOf reduces that envelope to the outcome string
 * each case compares. The fixture's initTestCase, init and cleanup wrap every case. Cases that
 * need a fresh Gongshu member draw the next applicant through nextApplicant_, a counter shared by
 * all cases that only grows. The notice case opens a STOMP listener built by noticeSettings and
 * waits until the server has seen its SUBSCRIBE before it triggers the removal.
 */
#include "config/build_config.h"
#include "net/socket/k_socket.h"
#include "net/socket/stomp_client.h"
#include "support/demo_people.h"
#include "support/dev_server_fixture.h"
#include "support/signed_in_calls.h"

#include <QDateTime>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>
#include <QUrlQuery>

#include <optional>

namespace {

using namespace DemoPeople;

// Endpoint paths; request() sends each one as a POST, except the area tree, which
// seededOrganizationsCarryTheirFacts reads with an unsigned GET.
const QString profilePath = QStringLiteral("/user-service/todoCompany/searchCreateCompanyInfoById");
const QString editPath = QStringLiteral("/user-service/companyI/companyEditApp");
const QString hidePath = QStringLiteral("/user-service/companyI/updateIsHideMobile");
const QString setAdminPath = QStringLiteral("/user-service/employeeAppI/setAdmin");
const QString leavePath = QStringLiteral("/user-service/employeeAppI/leaveAndDelete");
const QString countPath = QStringLiteral("/user-service/employeeAppI/countNewEmployee");
const QString bookPath = QStringLiteral("/user-service/employeeAppI/getAppEmployeeCompanyList");
const QString pendingPath = QStringLiteral("/user-service/employeeAppI/getTodoEmpByComId");
const QString decidePath = QStringLiteral("/user-service/todoEmployeeAppI/todoApproveEmployee");
const QString companiesPath = QStringLiteral("/user-service/companyI/getLoginUserFirmAndMediationOrg");
const QString noticesPath = QStringLiteral("/msg-service/msgRecord/findPage");
const QString areaTreePath = QStringLiteral("/user-service/area/getAreaTree");

// Outcome strings as outcomeOf returns them. notPermitted answers any role violation, and
// unknownMember answers an ecId the caller cannot see. exitCommand is the command of the exit
// notice, both when it is pushed over the socket and when it is stored in the message centre.
const QString ok = QStringLiteral("ok");
const QString notPermitted = QStringLiteral("无权限操作");
const QString unknownMember = QStringLiteral("该成员不存在");
const QString exitCommand = QStringLiteral("1020303");

// Turns a Latin-1 literal into a QString; used for every JSON key and for short literal values.
QString key(const char *name) { return QString::fromLatin1(name); }

QString outcomeOf(const QJsonObject &envelope) { return SignedInCalls::outcomeOf(envelope); }

// Items are appended in the given order, so the server receives them in that order; a pair with an
// empty value is still added.
QUrlQuery queryOf(std::initializer_list<QPair<QString, QString>> items) {
    QUrlQuery query;
    for (const auto &[name, value] : items) {
        query.addQueryItem(name, value);
    }
    return query;
}

// The members of the organization in an address book; none when it lists no such organization.
QJsonArray membersIn(const QJsonArray &book, const QString &companyId) {
    // The first entry with a matching companyId wins; an entry without empList gives the same
    // empty array as no entry at all.
    for (const QJsonValue &entry : book) {
        if (entry[key("companyId")].toString() == companyId) {
            return entry[key("empList")].toArray();
        }
    }
    return {};
}

// Gives nullopt both when the organization is missing from the book and when it does not list the
// user; ids are compared as strings.
std::optional<QJsonObject> memberIn(const QJsonArray &book, const QString &companyId, const QString &userId) {
    for (const QJsonValue &member : membersIn(book, companyId)) {
        if (member[key("id")].toString() == userId) {
            return member.toObject();
        }
    }
    return std::nullopt;
}

// The codes and names of every area of a tree {"id", "text", "nodes"}.
void collectAreaNames(const QJsonArray &nodes, QHash<QString, QString> &names) {
    for (const QJsonValue &node : nodes) {
        names.insert(node[key("id")].toString(), node[key("text")].toString());
        collectAreaNames(node[key("nodes")].toArray(), names);
    }
}

}  // namespace

// The organization panel against the devserver: the record, its settings, and the membership changes
// with their role rules. The Gongshu committee (王建国 its super administrator) takes in fresh
// applicants, so that every case starts from memberships no other case changed.
class TestDevServerOrganizationPanel : public QObject {
    Q_OBJECT

private:
    // fixture_ must stay declared before calls_: members are built in declaration order, and
    // calls_ is initialized from fixture_.server().
    DevServerFixture fixture_;
    SignedInCalls calls_{fixture_.server()};
    // Starts at 1 and is never reset, so every fresh member in the whole run is a different
    // applicant, whichever case or data row asks for him.
    int nextApplicant_ = 1;

    DevServerProcess &server() { return fixture_.server(); }

    // The mobile picks the signed-in caller whose session SignedInCalls uses; query and body
    // default to empty.
    QJsonObject request(const QString &mobile, const QString &path, const QUrlQuery &query,
                        const QJsonObject &body = {}) {
        return calls_.send("POST", path, mobile, query, body).envelope();
    }

    QString edit(const QString &mobile, const QJsonObject &body) {
        return outcomeOf(request(mobile, editPath, {}, body));
    }

    QJsonObject profile(const QString &mobile, const QString &companyId) {
        // Yields an empty object when the call is refused or carries no data; leavingAndRemoving
        // relies on that empty object once the membership is gone.
        return request(mobile, profilePath, queryOf({{key("companyId"), companyId}})).value(key("data")).toObject();
    }

    QJsonArray addressBook(const QString &mobile) {
        // The data array lists one entry per organization, each with a companyId and an empList,
        // which membersIn and memberIn search.
        return request(mobile, bookPath, {}, QJsonObject{{key("appName"), QStringLiteral("rovoziZar")}})
            .value(key("data"))
            .toArray();
    }

    // Signs the user in again on each call just to read his id from the answer.
    QString idOf(const QString &mobile) { return server().signIn(mobile).value(key("id")).toString(); }

    // The membership in the Gongshu committee of the user, as its super administrator's book lists it.
    QJsonObject gongshuMembership(const QString &mobile) {
        // Reads through wangMobile's book, so a membership counts only if the super administrator
        // sees it; an empty object means the user is not listed, which callers test with isEmpty.
        return memberIn(addressBook(wangMobile), gongshuId, idOf(mobile)).value_or(QJsonObject());
    }

    QString leave(const QString &mobile, const QString &ecId) {
        return outcomeOf(request(mobile, leavePath, queryOf({{key("ecId"), ecId}})));
    }

    QString setAdmin(const QString &mobile, const QString &ecId, const QString &isAdmin) {
        return outcomeOf(request(mobile, setAdminPath, queryOf({{key("ecId"), ecId}, {key("isAdmin"), isAdmin}})));
    }

    // The next waiting applicant, let into the Gongshu committee with the role ("0" or "1"); his mobile.
    QString freshGongshuMember(const QString &role) {
        // The post-increment means the first fresh member is applicant 1.
        const QString mobile = gongshuApplicantMobile(nextApplicant_++);
        QString applicationId;
        const QJsonArray pending =
            request(wangMobile, pendingPath, queryOf({{key("companyId"), gongshuId}})).value(key("data")).toArray();
        // If several pending items carry the mobile the last one wins; the approval's outcome is
        // not checked here, and callers check the resulting ecId or role instead.
        for (const QJsonValue &item : pending) {
            if (item[key("mobile")].toString() == mobile) {
                applicationId = item[key("id")].toString();
            }
        }
        request(wangMobile, decidePath, queryOf({{key("id"), applicationId}, {key("approveStatus"), key("1")}}));
        // Any role other than administrator leaves the applicant a plain member after approval.
        // The grant is sent as wangMobile, the super administrator, who per grantingAndRevoking is
        // the only caller allowed to grant.
        if (role == administrator) {
            setAdmin(wangMobile, gongshuMembership(mobile).value(key("ecId")).toString(), key("1"));
        }
        return mobile;
    }

    // A Gongshu member in the role: 王建国 for the super administrator, a fresh one otherwise.
    QString gongshuMemberIn(const QString &role) {
        // The super administrator role uses no applicant; every other role uses up one. So in rows
        // that name the super administrator as target, his own Gongshu membership is the one at
        // stake.
        return role == superAdministrator ? wangMobile : freshGongshuMember(role);
    }

    // The newest notice in the user's message centre.
    QJsonObject newestNotice(const QString &mobile) {
        // With pageSize 1 only the first entry of page 1 comes back. If content is empty, index 0
        // is undefined and toObject yields an empty object.
        const QJsonObject page{{key("pageNumber"), 1}, {key("pageSize"), 1}};
        return request(mobile, noticesPath, {}, page).value(key("data"))[key("content")][0].toObject();
    }

    qint64 noticeCount(const QString &mobile) {
        const QJsonObject page{{key("pageNumber"), 1}, {key("pageSize"), 1}};
        // totalElements is read as a JSON double and truncated to qint64; a missing field gives 0.
        return qint64(request(mobile, noticesPath, {}, page).value(key("data"))[key("totalElements")].toDouble());
    }

private Q_SLOTS:
    // initTestCase and cleanup fail the run when the fixture reports false; init only resets the
    // fixture before each case.
    void initTestCase() { QVERIFY(fixture_.initTestCase()); }
    void init() { fixture_.init(); }
    void cleanup() { QVERIFY(fixture_.cleanup()); }

    // Each organization carries the facts of its settings page; its service areas name real areas.
    void seededOrganizationsCarryTheirFacts_data() {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("companyId");
        // Each row pairs an organization with the mobile of a user allowed to read its profile.
        QTest::newRow("committee") << linMobile << committeeId;
        QTest::newRow("law firm") << zhouMobile << lawFirmId;
        QTest::newRow("Gongshu committee") << wangMobile << gongshuId;
    }

    void seededOrganizationsCarryTheirFacts() {
        QFETCH(QString, mobile);
        QFETCH(QString, companyId);
        QHash<QString, QString> areaNames;
        // Builds the code-to-name map that the serviceAreas check below looks codes up in.
        collectAreaNames(server().call("GET", areaTreePath).toArray(), areaNames);
        const QJsonObject company = profile(mobile, companyId);
        for (const char *code : {"socialCreditCode", "corporateIdCard", "adminIdCard"}) {
            // Only the length of the string form is checked, not its characters.
            QCOMPARE(company.value(key(code)).toString().size(), 18);
        }
        for (const char *name : {"corporateName", "corporatePhone", "adminName", "companyDescription"}) {
            QVERIFY2(!company.value(key(name)).toString().isEmpty(), name);
        }
        for (const char *date : {"corporateIdCardExpireDate", "adminIdCardExpireDate"}) {
            // Dates must be exactly in the yyyy-MM-dd HH:mm:ss form; any other form gives an
            // invalid QDateTime and the failure names the key.
            QVERIFY2(QDateTime::fromString(company.value(key(date)).toString(), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
                         .isValid(),
                     date);
        }
        QVERIFY(company.value(key("adminIsCreator")).isBool());
        QStringList names;
        // serviceAreas is a comma-separated list of codes, and serviceAreasName must be their
        // names in the same order, e.g. "330105,110000" gives "拱墅区,北京市". An empty serviceAreas
        // splits into one empty id, which fails the lookup, so every seeded organization needs at
        // least one area.
        for (const QString &id : company.value(key("serviceAreas")).toString().split(QLatin1Char(','))) {
            QVERIFY2(areaNames.contains(id), qPrintable(id));
            names.append(areaNames.value(id));
        }
        QCOMPARE(company.value(key("serviceAreasName")).toString(), names.join(QLatin1Char(',')));
    }

    // The record as the member's own list gives it: with his role and the number of members.
    void theRecordIsForMembers() {
        // wangMobile reads the committee, where he is a plain member, so the role field reflects
        // the caller's own membership. totalPeople must equal the size of the committee's empList
        // in linMobile's book.
        const QJsonObject company = profile(wangMobile, committeeId);
        QCOMPARE(company.value(key("id")).toString(), committeeId);
        QCOMPARE(company.value(key("role")).toString(), member);
        QCOMPARE(company.value(key("corporateName")).toString(), committeeCorporateName);
        QCOMPARE(company.value(key("serviceAreasName")).toString(), committeeServiceAreasName);
        QCOMPARE(company.value(key("totalPeople")).toInteger(), membersIn(addressBook(linMobile), committeeId).size());
        // An outsider is refused outright, and a call without companyId gets the missing-parameter
        // text.
        QCOMPARE(outcomeOf(request(chenMobile, profilePath, queryOf({{key("companyId"), committeeId}}))), notPermitted);
        QCOMPARE(outcomeOf(request(linMobile, profilePath, {})), QStringLiteral("缺少参数：companyId"));
    }

    // Editing, hiding mobiles and counting applications belong to the organization's administrators.
    void settingsAreForAdministrators_data() {
        QTest::addColumn<QString>("mobile");
        QTest::addColumn<QString>("outcome");
        // Each row names the caller's role in the committee; chenMobile belongs to none.
        QTest::newRow("super administrator") << linMobile << ok;
        QTest::newRow("administrator") << zhouMobile << ok;
        QTest::newRow("member") << wangMobile << notPermitted;
        QTest::newRow("outsider") << chenMobile << notPermitted;
    }

    void settingsAreForAdministrators() {
        QFETCH(QString, mobile);
        QFETCH(QString, outcome);
        // The values sent are chosen so that even accepted calls leave the record as it was: the
        // final comparison needs the committee's nick name to already be committeeNickName and its
        // isHideMobile to be "0".
        const QJsonObject before = profile(linMobile, committeeId);
        QCOMPARE(edit(mobile, QJsonObject{{key("id"), committeeId}, {key("nickName"), committeeNickName}}), outcome);
        QCOMPARE(outcomeOf(request(mobile, hidePath,
                                   queryOf({{key("isHideMobile"), key("0")}, {key("companyId"), committeeId}}))),
                 outcome);
        // Counting new applications changes nothing; only who may ask is checked.
        QCOMPARE(outcomeOf(request(mobile, countPath, queryOf({{key("companyId"), committeeId}}))), outcome);
        QCOMPARE(profile(linMobile, committeeId), before);
    }

    void editsAreValidated_data() {
        QTest::addColumn<QJsonObject>("body");
        QTest::addColumn<QString>("outcome");
        // One character repeated 20 and 200 times; the "21" and "201" rows each append one more
        // character, landing exactly one past the limit.
        const QString name20(20, QChar(0x8C03));
        const QString text200(200, QChar(0x89E3));
        QTest::newRow("short name of 20") << QJsonObject{{key("id"), lawFirmId}, {key("nickName"), name20}} << ok;
        QTest::newRow("short name of 21")
            << QJsonObject{{key("id"), lawFirmId}, {key("nickName"), name20 + QStringLiteral("所")}}
            << QStringLiteral("机构简称不能超过20个字");
        QTest::newRow("description of 200")
            << QJsonObject{{key("id"), lawFirmId}, {key("companyDescription"), text200}} << ok;
        QTest::newRow("description of 201")
            << QJsonObject{{key("id"), lawFirmId}, {key("companyDescription"), text200 + QStringLiteral("。")}}
            << QStringLiteral("机构简介不能超过200个字");
        // One unknown code in the list refuses the whole edit, and the tree's root code "0" is
        // refused as unknown too.
        QTest::newRow("unknown area") << QJsonObject{{key("id"), lawFirmId},
                                                     {key("serviceAreas"), key("330102,999999")}}
                                      << QStringLiteral("服务区域不存在");
        QTest::newRow("the tree's root") << QJsonObject{{key("id"), lawFirmId}, {key("serviceAreas"), key("0")}}
                                         << QStringLiteral("服务区域不存在");
        // A number where text is expected is a format error, and a body without id is a missing
        // parameter.
        QTest::newRow("short name not a text")
            << QJsonObject{{key("id"), lawFirmId}, {key("nickName"), 7}} << QStringLiteral("参数格式不正确：nickName");
        QTest::newRow("no id") << QJsonObject{{key("nickName"), key("澄岚")}} << QStringLiteral("缺少参数：id");
    }

    // A refused edit changes nothing; an accepted one stores what was sent.
    void editsAreValidated() {
        QFETCH(QJsonObject, body);
        QFETCH(QString, outcome);
        const QJsonObject before = profile(zhouMobile, lawFirmId);
        QCOMPARE(edit(zhouMobile, body), outcome);
        const QJsonObject after = profile(zhouMobile, lawFirmId);
        // On refusal the whole record must be unchanged; on acceptance every key sent, id
        // included, must read back equal. Accepted rows do not restore the old values here.
        if (outcome != ok) {
            QCOMPARE(after, before);
            return;
        }
        for (const QString &name : body.keys()) {
            QCOMPARE(after.value(name), body.value(name));
        }
    }

    // Only the keys sent change; the area names come from the tree, whatever names were sent.
    void editsChangeOnlyWhatWasSent() {
        const QJsonObject before = profile(linMobile, committeeId);
        // The serviceAreasName sent is ignored: the server derives the names from the codes
        // through the area tree.
        const QJsonObject areas{{key("id"), committeeId},
                                {key("serviceAreas"), key("330105,110000")},
                                {key("serviceAreasName"), QStringLiteral("随便写的名字")}};
        // The edit answers with the full record, including the caller's role and totalPeople, not
        // just the changed keys.
        const QJsonObject answered = request(linMobile, editPath, {}, areas).value(key("data")).toObject();
        QCOMPARE(answered.value(key("serviceAreas")).toString(), key("330105,110000"));
        QCOMPARE(answered.value(key("serviceAreasName")).toString(), QStringLiteral("拱墅区,北京市"));
        QCOMPARE(answered.value(key("role")).toString(), superAdministrator);
        QCOMPARE(answered.value(key("totalPeople")), before.value(key("totalPeople")));
        for (const char *kept : {"nickName", "companyDescription", "companyName", "isHideMobile", "socialCreditCode"}) {
            QCOMPARE(answered.value(key(kept)), before.value(key(kept)));
        }
        // The stored record must equal the edit's answer, so both endpoints give the same record.
        QCOMPARE(profile(linMobile, committeeId), answered);

        // An edit that sends only nickName keeps the areas stored by the previous edit.
        QCOMPARE(edit(linMobile, QJsonObject{{key("id"), committeeId}, {key("nickName"), QStringLiteral("西湖调解")}}),
                 ok);
        const QJsonObject renamed = profile(linMobile, committeeId);
        QCOMPARE(renamed.value(key("nickName")).toString(), QStringLiteral("西湖调解"));
        QCOMPARE(renamed.value(key("serviceAreasName")).toString(), QStringLiteral("拱墅区,北京市"));
        // An empty serviceAreas clears the names to an empty string.
        QCOMPARE(edit(linMobile, QJsonObject{{key("id"), committeeId}, {key("serviceAreas"), QString()}}), ok);
        QCOMPARE(profile(linMobile, committeeId).value(key("serviceAreasName")).toString(), QString());
        // Restoring nickName and the areas must bring back the whole record; the equality below
        // fails if any change above is left undone.
        QCOMPARE(edit(linMobile, QJsonObject{{key("id"), committeeId},
                                             {key("nickName"), committeeNickName},
                                             {key("serviceAreas"), committeeServiceAreas}}),
                 ok);
        QCOMPARE(profile(linMobile, committeeId), before);
    }

    void hidingTakesOnlyTheTwoFlags_data() {
        QTest::addColumn<QString>("flag");
        QTest::addColumn<QString>("outcome");
        // Only "0" and "1" are accepted; another value is an incorrect parameter, and an empty one
        // counts as missing.
        QTest::newRow("show") << key("0") << ok;
        QTest::newRow("hide") << key("1") << ok;
        QTest::newRow("other") << key("2") << QStringLiteral("参数不正确：isHideMobile");
        QTest::newRow("none") << QString() << QStringLiteral("缺少参数：isHideMobile");
    }

    void hidingTakesOnlyTheTwoFlags() {
        QFETCH(QString, flag);
        QFETCH(QString, outcome);
        const QString before = profile(zhouMobile, lawFirmId).value(key("isHideMobile")).toString();
        QCOMPARE(outcomeOf(request(zhouMobile, hidePath,
                                   queryOf({{key("isHideMobile"), flag}, {key("companyId"), lawFirmId}}))),
                 outcome);
        // After the call the flag reads as the sent value on success and as the previous value on
        // refusal.
        QCOMPARE(profile(zhouMobile, lawFirmId).value(key("isHideMobile")).toString(), outcome == ok ? flag : before);
    }

    // Hidden mobiles are masked for ordinary members only, never to the member himself; showing them
    // again unmasks them for everybody.
    void mobilesAreMaskedPerViewer_data() {
        QTest::addColumn<QString>("viewerRole");
        QTest::addColumn<bool>("masked");
        QTest::newRow("super administrator") << superAdministrator << false;
        QTest::newRow("administrator") << administrator << false;
        QTest::newRow("member") << member << true;
    }

    void mobilesAreMaskedPerViewer() {
        QFETCH(QString, viewerRole);
        QFETCH(bool, masked);
        // The first check expects masking before any hide call, so the Gongshu committee must
        // start with mobiles hidden; the literal is zhaoMobile in the masked form expected while
        // hiding is on.
        const QString viewer = gongshuMemberIn(viewerRole);
        const QString expected = masked ? QStringLiteral("135****5000") : zhaoMobile;
        QCOMPARE(memberIn(addressBook(viewer), gongshuId, zhaoId)->value(key("mobile")).toString(), expected);
        // The viewer's own entry is never masked, whatever his role.
        QCOMPARE(memberIn(addressBook(viewer), gongshuId, idOf(viewer))->value(key("mobile")).toString(), viewer);

        const auto hide = [this](const QString &flag) {
            return outcomeOf(
                request(wangMobile, hidePath, queryOf({{key("isHideMobile"), flag}, {key("companyId"), gongshuId}})));
        };
        // Showing unmasks zhaoMobile for every viewer; hiding again brings back the expected form
        // and leaves the committee hidden as it started.
        QCOMPARE(hide(key("0")), ok);
        QCOMPARE(memberIn(addressBook(viewer), gongshuId, zhaoId)->value(key("mobile")).toString(), zhaoMobile);
        QCOMPARE(hide(key("1")), ok);
        QCOMPARE(memberIn(addressBook(viewer), gongshuId, zhaoId)->value(key("mobile")).toString(), expected);
    }

    // The book tells real-name authenticated members from the others.
    void realNameAuthenticationIsListed() {
        const QJsonArray book = addressBook(wangMobile);
        // The flag comes as the string "0" or "1", not as a JSON bool.
        QCOMPARE(memberIn(book, gongshuId, zhaoId)->value(key("isRealNameAuthentication")).toString(), key("0"));
        QCOMPARE(memberIn(book, gongshuId, wangId)->value(key("isRealNameAuthentication")).toString(), key("1"));
    }

    // Who may end which membership: the caller's role, the member's role, and whether it is his own.
    void leavingAndRemoving_data() {
        QTest::addColumn<QString>("callerRole");
        QTest::addColumn<QString>("memberRole");
        QTest::addColumn<bool>("own");
        QTest::addColumn<QString>("outcome");
        // own rows target the caller's own membership; the others target a second member in
        // memberRole.
        QTest::newRow("member leaves") << member << member << true << ok;
        QTest::newRow("administrator leaves") << administrator << administrator << true << ok;
        QTest::newRow("super administrator stays")
            << superAdministrator << superAdministrator << true << QStringLiteral("超级管理员不能退出机构");
        QTest::newRow("super administrator removes an administrator")
            << superAdministrator << administrator << false << ok;
        QTest::newRow("super administrator removes a member") << superAdministrator << member << false << ok;
        QTest::newRow("administrator removes a member") << administrator << member << false << ok;
        QTest::newRow("administrator removes an administrator")
            << administrator << administrator << false << notPermitted;
        QTest::newRow("administrator removes the super administrator")
            << administrator << superAdministrator << false << notPermitted;
        QTest::newRow("member removes a member") << member << member << false << notPermitted;
        QTest::newRow("member removes an administrator") << member << administrator << false << notPermitted;
        QTest::newRow("member removes the super administrator")
            << member << superAdministrator << false << notPermitted;
    }

    void leavingAndRemoving() {
        QFETCH(QString, callerRole);
        QFETCH(QString, memberRole);
        QFETCH(bool, own);
        QFETCH(QString, outcome);
        // Caller and target are fresh members unless their role is super administrator, so a
        // removal never reaches a membership another case uses.
        const QString caller = gongshuMemberIn(callerRole);
        const QString target = own ? caller : gongshuMemberIn(memberRole);
        const QString ecId = gongshuMembership(target).value(key("ecId")).toString();
        QVERIFY(!ecId.isEmpty());

        // After a successful leave the membership is gone from the book and the target's own
        // profile read comes back empty; a second leave then finds no such member. After a refusal
        // the same refusal repeats and the membership stays.
        QCOMPARE(leave(caller, ecId), outcome);
        QCOMPARE(gongshuMembership(target).isEmpty(), outcome == ok);
        QCOMPARE(profile(target, gongshuId).isEmpty(), outcome == ok);
        QCOMPARE(leave(caller, ecId), outcome == ok ? unknownMember : outcome);
    }

    // Only the super administrator grants and revokes, and only between member and administrator.
    void grantingAndRevoking_data() {
        QTest::addColumn<QString>("callerRole");
        QTest::addColumn<QString>("memberRole");
        QTest::addColumn<QString>("isAdmin");
        QTest::addColumn<QString>("outcome");
        QTest::addColumn<QString>("roleAfter");
        // isAdmin "1" grants and "0" revokes; granting to an administrator or revoking from a
        // member is refused as not permitted rather than treated as a no-op.
        QTest::newRow("grant to a member") << superAdministrator << member << key("1") << ok << administrator;
        QTest::newRow("revoke from an administrator")
            << superAdministrator << administrator << key("0") << ok << member;
        QTest::newRow("grant to an administrator")
            << superAdministrator << administrator << key("1") << notPermitted << administrator;
        QTest::newRow("revoke from a member") << superAdministrator << member << key("0") << notPermitted << member;
        QTest::newRow("revoke from the super administrator")
            << superAdministrator << superAdministrator << key("0") << notPermitted << superAdministrator;
        QTest::newRow("grant by an administrator") << administrator << member << key("1") << notPermitted << member;
        QTest::newRow("revoke by an administrator")
            << administrator << administrator << key("0") << notPermitted << administrator;
        QTest::newRow("grant by a member") << member << member << key("1") << notPermitted << member;
        // Only "0" and "1" are valid flags; "true" is an incorrect parameter and the role stays.
        QTest::newRow("unknown flag") << superAdministrator << member << key("true")
                                      << QStringLiteral("参数不正确：isAdmin") << member;
    }

    void grantingAndRevoking() {
        QFETCH(QString, callerRole);
        QFETCH(QString, memberRole);
        QFETCH(QString, isAdmin);
        QFETCH(QString, outcome);
        QFETCH(QString, roleAfter);
        // In the row revoking from the super administrator, caller and target are both wangMobile.
        const QString caller = gongshuMemberIn(callerRole);
        const QString target = gongshuMemberIn(memberRole);
        const QString ecId = gongshuMembership(target).value(key("ecId")).toString();
        // Checks the starting role first, so a failed grant inside freshGongshuMember shows up
        // here rather than as a wrong outcome.
        QCOMPARE(gongshuMembership(target).value(key("role")).toString(), memberRole);

        QCOMPARE(setAdmin(caller, ecId, isAdmin), outcome);
        // The role must agree in the super administrator's book and in the target's own profile.
        QCOMPARE(gongshuMembership(target).value(key("role")).toString(), roleAfter);
        QCOMPARE(profile(target, gongshuId).value(key("role")).toString(), roleAfter);
    }

    // A membership nobody may see is answered as unknown, whatever it is.
    void unknownMembershipsAreRefused_data() {
        QTest::addColumn<QString>("ecId");  // empty: 赵雅琴's membership of the Gongshu committee
        QTest::addColumn<QString>("outcome");
        QTest::newRow("no such id") << key("6509999999") << unknownMember;
        QTest::newRow("not a number") << key("abc") << unknownMember;
        // linMobile cannot see Gongshu memberships, so a real membership of that committee must be
        // answered just like an id that does not exist.
        QTest::newRow("another organization's") << QString() << unknownMember;
    }

    void unknownMembershipsAreRefused() {
        QFETCH(QString, ecId);
        QFETCH(QString, outcome);
        // An empty row value is swapped for zhaoMobile's real Gongshu ecId; the QVERIFY stops the
        // case if that membership could not be found.
        const QString id = ecId.isEmpty() ? gongshuMembership(zhaoMobile).value(key("ecId")).toString() : ecId;
        QVERIFY(!id.isEmpty());
        QCOMPARE(leave(linMobile, id), outcome);
        QCOMPARE(setAdmin(linMobile, id, key("1")), outcome);
        // Both refused calls must leave zhaoMobile's membership in place, and a call without ecId
        // gets the missing-parameter text.
        QVERIFY(!gongshuMembership(zhaoMobile).isEmpty());
        QCOMPARE(outcomeOf(request(linMobile, leavePath, {})), QStringLiteral("缺少参数：ecId"));
    }

    // A removed member leaves the book and hears of it, and so do the administrators who remain, but
    // the one who removed him.
    void removalIsNoticed() {
        // The removal is done by an administrator, not the super administrator, so the counts
        // taken before it can show who gets a notice and who does not.
        const QString removed = freshGongshuMember(member);
        const QString otherAdministrator = freshGongshuMember(administrator);
        const qint64 superAdministratorNotices = noticeCount(wangMobile);
        const qint64 callerNotices = noticeCount(otherAdministrator);
        const QString removedId = idOf(removed);
        // The listener connects as the removed member, with his own token.
        StompClient listener(noticeSettings(removedId, calls_.tokenOf(removed)));
        QStringList heard;
        // Subscribing inside onConnect means the subscription is sent only once the connection is
        // up; each pushed frame adds its command to heard.
        listener.onConnect = [&] {
            listener.subscribe(KSocket::noticeDestination, [&heard](const StompFrame &frame) {
                heard << QJsonDocument::fromJson(frame.body).object().value(key("command")).toString();
            });
        };
        listener.activate();
        // Waiting until the server sees SUBSCRIBE makes sure the exit notice cannot be pushed
        // before the listener is subscribed.
        QVERIFY(server().waitForStompFrame(QStringLiteral("SUBSCRIBE")));

        QCOMPARE(leave(otherAdministrator, gongshuMembership(removed).value(key("ecId")).toString()), ok);
        // QTRY_COMPARE keeps the event loop running until exactly one exit command has been heard,
        // or times out.
        QTRY_COMPARE(heard, QStringList{exitCommand});
        QVERIFY(!memberIn(addressBook(wangMobile), gongshuId, removedId));
        // The removed member had no other organization, so his list of organizations is now empty.
        QCOMPARE(request(removed, companiesPath, {}).value(key("data")).toArray(), QJsonArray());
        const QJsonObject told = newestNotice(removed);
        QCOMPARE(told.value(key("command")).toString(), exitCommand);
        QVERIFY(told.value(key("title")).toString().contains(gongshuName));
        const QJsonObject notice = newestNotice(wangMobile);
        QCOMPARE(notice.value(key("command")).toString(), exitCommand);
        // The title must start with the removed member's name, taken from the 成员 field of the
        // notice content.
        QVERIFY(notice.value(key("title"))
                    .toString()
                    .startsWith(notice.value(key("content"))[QStringLiteral("成员")].toString()));
        // The super administrator gets exactly one new notice; the administrator who removed the
        // member gets none.
        QCOMPARE(noticeCount(wangMobile), superAdministratorNotices + 1);
        QCOMPARE(noticeCount(otherAdministrator), callerNotices);
        // Reached only when every check passed; otherwise the listener is destroyed at the end of
        // the scope.
        listener.deactivate();
    }

private:
    // The socket URL is derived from the fixture's base URL, the userId header from
    // KSocket::identity with the "panel" name, and the token goes as the Authorization header;
    // preConnectWaitMs 0 connects without waiting.
    StompSettings noticeSettings(const QString &userId, const QByteArray &token) const {
        StompSettings settings;
        settings.url = QUrl(BuildConfig::socketUrlOf(fixture_.baseUrl()));
        settings.connectHeaders = {{"userId", KSocket::identity(userId, QStringLiteral("panel")).toUtf8()},
                                   {"Authorization", token}};
        settings.preConnectWaitMs = 0;
        return settings;
    }
};

// QTEST_GUILESS_MAIN runs the cases under a QCoreApplication, whose event loop QTRY_COMPARE and
// the socket need; the moc include is required because the Q_OBJECT class is declared in this
// .cpp.
QTEST_GUILESS_MAIN(TestDevServerOrganizationPanel)
#include "tst_devserver_organization_panel.moc"
