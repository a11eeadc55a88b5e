/*
 * Tests the organization and address-book records: which JSON texts each fromJson accepts, how
 * review status codes map to states and labels, how written records read back, and what the search
 * request body looks like. Fixtures are raw JSON texts parsed by a helper that stops the run on
 * malformed input, so a typo in a fixture cannot pass as a decode failure. decodes maps a record
 * name to its fromJson and reports whether DecodeError was thrown, which lets one data table cover
 * six types. Most keys are strict about their JSON kind, while a few entry and page fields are
 * read leniently, as the later tests show.
 */
#include "model/entity/address_book/address_list_item.h"
#include "model/entity/organization/company_join_review_info_detail.h"
#include "model/entity/organization/company_review_info.h"
#include "model/entity/organization/emp_apply_item.h"
#include "model/entity/organization/organization_item.h"
#include "model/entity/organization/organization_search.h"
#include "util/json_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QTest>

#include <functional>
#include <optional>

// Registered so Qt Test columns and QFETCH can carry an optional status; an empty one means the
// code is unknown.
Q_DECLARE_METATYPE(std::optional<CompanyReviewStatus>)

namespace {

QJsonObject parse(const QByteArray &text) {
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text, &error);
    // A malformed fixture aborts with its text instead of yielding an empty object, which some
    // records would decode without complaint.
    if (error.error != QJsonParseError::NoError) {
        qFatal("bad fixture: %s", text.constData());
    }
    return document.object();
}

// Whether the record of that name decodes from the text.
bool decodes(const QString &record, const QByteArray &text) {
    // Built once; each lambda throws away the decoded record, since all that matters is whether
    // fromJson throws.
    static const QHash<QString, std::function<void(const QJsonObject &)>> decoders{
        {QStringLiteral("OrganizationItem"), [](const QJsonObject &json) { OrganizationItem::fromJson(json); }},
        {QStringLiteral("CompanyReviewInfo"), [](const QJsonObject &json) { CompanyReviewInfo::fromJson(json); }},
        {QStringLiteral("CompanyJoinReviewInfoDetail"),
         [](const QJsonObject &json) { CompanyJoinReviewInfoDetail::fromJson(json); }},
        {QStringLiteral("EmpApplyItem"), [](const QJsonObject &json) { EmpApplyItem::fromJson(json); }},
        {QStringLiteral("Emp"), [](const QJsonObject &json) { Emp::fromJson(json); }},
        {QStringLiteral("AddressListItem"), [](const QJsonObject &json) { AddressListItem::fromJson(json); }},
    };
    // Only DecodeError counts as a failed decode; any other exception propagates out of the test.
    try {
        decoders.value(record)(parse(text));
    } catch (const DecodeError &) {
        return false;
    }
    return true;
}

// A member with the five keys Emp requires; the data table removes or retypes each of them in
// turn.
const QByteArray member = R"({"employeeName":"周明远","id":"u52","role":"0","mobile":"13511112222","ecId":"e7"})";

QByteArray entryWith(const QByteArray &members) {
    // Wraps the given member list text in an entry whose role is -1, so the tests can check that
    // members inherit it.
    return R"({"companyId":"7301","role":"-1","company":{"id":"7301","companyName":"西湖调委会"},"empList":)" +
           members + "}";
}

}  // namespace

class TestOrganizationRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Which texts each record accepts: required keys present and texts, every other key absent, null or
    // of its own kind.
    void recordsDecodeOrFail_data() {
        QTest::addColumn<QString>("record");
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("decodes");
        // Lets each row be a single call, turning the record name into a QString for its column.
        const auto row = [](const char *name, const char *record, const QByteArray &json, bool ok) {
            QTest::newRow(name) << QString::fromLatin1(record) << json << ok;
        };
        row("hit", "OrganizationItem", R"({"id":"7301","companyName":"西湖调委会","businessType":"4.2"})", true);
        // For a hit only id is required, and it must be text: absence, null and a number all fail.
        row("hit with only its id", "OrganizationItem", R"({"id":"7301"})", true);
        row("hit without id", "OrganizationItem", R"({"companyName":"西湖调委会"})", false);
        row("hit with null id", "OrganizationItem", R"({"id":null})", false);
        row("hit with a numeric id", "OrganizationItem", R"({"id":7301})", false);
        row("hit with a numeric name", "OrganizationItem", R"({"id":"1","companyName":5})", false);
        row("history entry", "CompanyReviewInfo",
            R"({"joinId":"j1","companyName":"西湖调委会","approveStatus":"0","nickName":"西湖"})", true);
        // Every history key is optional, so an empty object decodes, but a key that is present
        // with another kind still fails.
        row("empty history entry", "CompanyReviewInfo", "{}", true);
        row("history nickName of another kind", "CompanyReviewInfo", R"({"joinId":"j1","nickName":3})", false);
        row("history status of another kind", "CompanyReviewInfo", R"({"createId":"c1","status":1})", false);
        row("detail", "CompanyJoinReviewInfoDetail",
            R"({"companyId":"7301","createTime":"2026-05-01 10:00:00","approveStatus":"2","approveRemark":"材料不全",)"
            R"("id":"j1","employeeName":"陈晓雯","employeeId":"u53","mobile":"13533334444","role":"1",)"
            R"("applyPersonName":"陈晓雯","applyPersonMobile":"13533334444"})",
            true);
        // employeeId given as a number fails, even though every other key of the detail is absent.
        row("detail dropped key of another kind", "CompanyJoinReviewInfoDetail", R"({"employeeId":1003})", false);
        row("detail remark of another kind", "CompanyJoinReviewInfoDetail", R"({"approveRemark":["x"]})", false);
        row("pending application", "EmpApplyItem",
            R"({"id":"a1","employeeId":"u53","employeeName":"陈晓雯","mobile":"13533334444","headImg":"f1"})", true);
        // Null is accepted for an optional key, as absence is.
        row("pending application with nulls", "EmpApplyItem", R"({"id":"a1","headImg":null})", true);
        row("pending application mobile of another kind", "EmpApplyItem", R"({"mobile":13533334444})", false);
        row("member", "Emp", member, true);
        // Each required key adds two failing rows, one without the key and one with the number 1
        // in its place, ten rows in all; addRow puts the key into the row name.
        for (const char *key : {"employeeName", "id", "role", "mobile", "ecId"}) {
            QJsonObject missing = parse(member);
            missing.remove(QLatin1String(key));
            QJsonObject wrongKind = parse(member);
            wrongKind.insert(QLatin1String(key), 1);
            QTest::addRow("member without %s", key) << "Emp" << QJsonDocument(missing).toJson() << false;
            QTest::addRow("member with a numeric %s", key) << "Emp" << QJsonDocument(wrongKind).toJson() << false;
        }
        // The flags are read from text, so a JSON boolean is refused.
        row("member flag of another kind", "Emp",
            R"({"employeeName":"a","id":"1","role":"1","mobile":"1","ecId":"e","isRealNameAuthentication":true})",
            false);
        // An entry needs a company object with an id, and every element of empList must decode as
        // an Emp, so a bad member or a text in place of a member fails the whole entry.
        row("entry", "AddressListItem", entryWith("[" + member + "]"), true);
        row("entry without company", "AddressListItem", R"({"companyId":"7301","empList":[]})", false);
        row("entry with a null company", "AddressListItem", R"({"company":null})", false);
        row("entry with a company that is a text", "AddressListItem", R"({"company":"7301"})", false);
        row("entry whose company has no id", "AddressListItem", R"({"company":{"companyName":"x"}})", false);
        row("entry with a bad member", "AddressListItem", entryWith(R"([{"employeeName":"a"}])"), false);
        row("entry with a member that is a text", "AddressListItem", entryWith(R"(["u1"])"), false);
        // A role that is present must be text, so the number 0 fails.
        row("entry role of another kind", "AddressListItem", R"({"role":0,"company":{"id":"1"}})", false);
    }
    void recordsDecodeOrFail() {
        QFETCH(QString, record);
        QFETCH(QByteArray, json);
        QFETCH(bool, decodes);
        // The helper is called with :: because the fetched bool named decodes hides it.
        QCOMPARE(::decodes(record, json), decodes);
    }

    void reviewStatusCodes_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<std::optional<CompanyReviewStatus>>("status");
        QTest::addColumn<QString>("label");
        // Codes 3 and 8 are different states that share one label.
        QTest::newRow("0") << "0" << std::optional(CompanyReviewStatus::underReview) << "审核中";
        QTest::newRow("1") << "1" << std::optional(CompanyReviewStatus::passed) << "审核通过";
        QTest::newRow("2") << "2" << std::optional(CompanyReviewStatus::rejected) << "审核不通过";
        QTest::newRow("3") << "3" << std::optional(CompanyReviewStatus::cancelled) << "已取消";
        QTest::newRow("8") << "8" << std::optional(CompanyReviewStatus::revoked) << "已取消";
        // Codes are matched exactly: an unknown code, the empty text and a padded code all give no
        // status, with no trimming.
        QTest::newRow("4") << "4" << std::optional<CompanyReviewStatus>() << "";
        QTest::newRow("empty") << "" << std::optional<CompanyReviewStatus>() << "";
        QTest::newRow("padded") << " 1" << std::optional<CompanyReviewStatus>() << "";
    }
    void reviewStatusCodes() {
        QFETCH(QString, code);
        QFETCH(std::optional<CompanyReviewStatus>, status);
        QFETCH(QString, label);
        QCOMPARE(getCompanyReviewStatus(code), status);
        if (status) {
            QCOMPARE(companyReviewStatusLabel(*status), label);
        }
        // A missing code gives no status; this is checked once per row.
        QCOMPARE(getCompanyReviewStatus(std::nullopt), std::optional<CompanyReviewStatus>());
    }

    // A creation request (it alone has "createId") takes its state from "status", a join application
    // from "approveStatus".
    void historyStatusFollowsTheKind_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("creation");
        QTest::addColumn<std::optional<CompanyReviewStatus>>("status");
        QTest::newRow("join") << QByteArray(R"({"joinId":"j1","approveStatus":"2","status":"1"})") << false
                              << std::optional(CompanyReviewStatus::rejected);
        // A creation reads status and ignores approveStatus, so 3 gives cancelled here and the
        // next row, with no status, has none.
        QTest::newRow("creation with both codes") << QByteArray(R"({"createId":"c1","approveStatus":"2","status":"3"})")
                                                  << true << std::optional(CompanyReviewStatus::cancelled);
        QTest::newRow("creation without status")
            << QByteArray(R"({"createId":"c1","approveStatus":"1"})") << true << std::optional<CompanyReviewStatus>();
        // A null createId counts as absent, so the record is a join and 8 from approveStatus reads
        // as revoked.
        QTest::newRow("null createId is a join") << QByteArray(R"({"createId":null,"approveStatus":"8"})") << false
                                                 << std::optional(CompanyReviewStatus::revoked);
        QTest::newRow("unknown code") << QByteArray(R"({"joinId":"j1","approveStatus":"5"})") << false
                                      << std::optional<CompanyReviewStatus>();
    }
    void historyStatusFollowsTheKind() {
        QFETCH(QByteArray, json);
        QFETCH(bool, creation);
        QFETCH(std::optional<CompanyReviewStatus>, status);
        const CompanyReviewInfo info = CompanyReviewInfo::fromJson(parse(json));
        QCOMPARE(info.isCreation(), creation);
        // The status comes from whichever key isCreation selects.
        QCOMPARE(info.reviewStatus(), status);
    }

    void detailKeepsItsTimesAndReason() {
        const CompanyJoinReviewInfoDetail detail = CompanyJoinReviewInfoDetail::fromJson(
            parse(R"({"companyId":"7301","createTime":"2026-05-01 10:00:00","approveStatus":"2",)"
                  R"("approvalTime":"2026-05-02 09:00:00","cancelTime":null,"approveRemark":"材料不全"})"));
        QCOMPARE(detail.companyId, std::optional<QString>("7301"));
        QCOMPARE(detail.createTime, std::optional<QString>("2026-05-01 10:00:00"));
        QCOMPARE(detail.approvalTime, std::optional<QString>("2026-05-02 09:00:00"));
        // A null time decodes as an empty optional, the same as an absent one.
        QCOMPARE(detail.cancelTime, std::optional<QString>());
        QCOMPARE(detail.approveRemark, std::optional<QString>("材料不全"));
        QCOMPARE(detail.reviewStatus(), std::optional(CompanyReviewStatus::rejected));
    }

    void pendingApplicationWritesItsFiveKeys() {
        const QJsonObject json = parse(R"({"id":"a1","employeeId":"u53","employeeName":"陈晓雯","mobile":null})");
        const QJsonObject written = EmpApplyItem::fromJson(json).toJson();
        // QJsonObject keeps its keys sorted, so keys() lists them alphabetically; headImg, absent
        // from the input, is still written as null.
        QCOMPARE(written.keys(), (QStringList{"employeeId", "employeeName", "headImg", "id", "mobile"}));
        QCOMPARE(written.value(QStringLiteral("employeeName")), QJsonValue(QStringLiteral("陈晓雯")));
        QVERIFY(written.value(QStringLiteral("headImg")).isNull());
        // Reading the written object and writing it again gives it back unchanged.
        QCOMPARE(EmpApplyItem::fromJson(written).toJson(), written);
    }

    // Every member learns the signed-in user's role in the entry's organization.
    void entryHandsItsRoleToItsMembers() {
        const QByteArray second = R"({"employeeName":"林清岚","id":"u51","role":"-1","mobile":"13555556666",)"
                                  R"("ecId":"e1","orderReceivingStatus":null,"isQualificationCertification":"1",)"
                                  R"("isRealNameAuthentication":"0","description":null})";
        // The first member's own role is 0, yet both get viewerRole -1, so viewerRole comes from
        // the entry and not from the member.
        const AddressListItem item = AddressListItem::fromJson(parse(entryWith("[" + member + "," + second + "]")));
        QCOMPARE(item.company.id, QStringLiteral("7301"));
        QCOMPARE(item.empList.size(), 2);
        QCOMPARE(item.empList[0].employeeName, QStringLiteral("周明远"));
        QCOMPARE(item.empList[1].ecId, QStringLiteral("e1"));
        for (const Emp &emp : item.empList) {
            QCOMPARE(emp.viewerRole, std::optional<QString>("-1"));
        }
        // A null orderReceivingStatus becomes 1, the flags are true only for the text 1, and a
        // null description becomes the empty text.
        QCOMPARE(item.empList[1].orderReceivingStatus, QStringLiteral("1"));
        QVERIFY(item.empList[1].isQualificationCertification);
        QVERIFY(!item.empList[1].isRealNameAuthentication);
        QCOMPARE(item.empList[1].description, QString());
    }

    void entryReadsItsCountLenientlyAndItsMembersLoosely_data() {
        QTest::addColumn<QByteArray>("extra");
        QTest::addColumn<int>("totalNewEmployee");
        QTest::addColumn<int>("members");
        QTest::newRow("nothing") << QByteArray() << 0 << 0;
        // totalNewEmployee accepts a number or numeric text, and anything unreadable gives 0; an
        // empList that is not an array, or is null, gives no members instead of failing.
        QTest::newRow("count as number") << QByteArray(R"("totalNewEmployee":3,)") << 3 << 0;
        QTest::newRow("count as text") << QByteArray(R"("totalNewEmployee":"12",)") << 12 << 0;
        QTest::newRow("count unreadable") << QByteArray(R"("totalNewEmployee":"many",)") << 0 << 0;
        QTest::newRow("members not a list") << QByteArray(R"("empList":{"a":1},)") << 0 << 0;
        QTest::newRow("members null") << QByteArray(R"("empList":null,)") << 0 << 0;
        QTest::newRow("one member") << QByteArray(R"("empList":[)" + member + "],") << 0 << 1;
    }
    void entryReadsItsCountLenientlyAndItsMembersLoosely() {
        QFETCH(QByteArray, extra);
        QFETCH(int, totalNewEmployee);
        QFETCH(int, members);
        // Each extra text ends in a comma because it is spliced in before the company key, which
        // keeps the object valid.
        const AddressListItem item = AddressListItem::fromJson(parse("{" + extra + R"("company":{"id":"1"}})"));
        QCOMPARE(item.totalNewEmployee, totalNewEmployee);
        QCOMPARE(item.empList.size(), members);
        // With no role key, role stays empty.
        QVERIFY(!item.role);
    }

    // The flags are on only for the text "1"; the written form reads back the same.
    void memberRoundTrips() {
        Emp emp = Emp::fromJson(parse(R"({"employeeName":"周明远","id":"u52","role":"0","mobile":"13511112222",)"
                                      R"("ecId":"e7","status":"1","headImgUrl":"f9","isHideMobile":"1",)"
                                      R"("orderReceivingStatus":"2","isQualificationCertification":"2",)"
                                      R"("isRealNameAuthentication":"1","description":"十年调解经验"})"));
        // The text 2 is not 1, so this flag is off.
        QVERIFY(!emp.isQualificationCertification);
        QVERIFY(emp.isRealNameAuthentication);
        emp.viewerRole = QStringLiteral("-1");
        const QJsonObject written = emp.toJson();
        // Twelve keys are written and viewerRole is not among them, so a role learnt from an entry
        // never goes back into a member's JSON.
        QCOMPARE(written.size(), 12);
        QVERIFY(!written.contains(QStringLiteral("viewerRole")));
        const Emp back = Emp::fromJson(written);
        QCOMPARE(back.toJson(), written);
        QCOMPARE(back.orderReceivingStatus, QStringLiteral("2"));
        // isHideMobile stays as optional text rather than being turned into a flag.
        QCOMPARE(back.isHideMobile, std::optional<QString>("1"));
        QCOMPARE(back.description, QStringLiteral("十年调解经验"));
    }

    void searchPagesReadTheirContent_data() {
        QTest::addColumn<QByteArray>("data");
        QTest::addColumn<QStringList>("ids");
        QTest::addColumn<bool>("decodes");
        QTest::newRow("null page") << QByteArray("null") << QStringList() << true;
        QTest::newRow("no content") << QByteArray(R"({"totalElements":3})") << QStringList() << true;
        QTest::newRow("content not a list") << QByteArray(R"({"content":{"id":"1"}})") << QStringList() << true;
        QTest::newRow("two hits") << QByteArray(R"({"content":[{"id":"7301"},{"id":"7302","companyName":"律所"}]})")
                                  << QStringList{"7301", "7302"} << true;
        QTest::newRow("a hit without id")
            << QByteArray(R"({"content":[{"id":"7301"},{"companyName":"律所"}]})") << QStringList() << false;
        QTest::newRow("a hit that is a text") << QByteArray(R"({"content":["7301"]})") << QStringList() << false;
    }
    void searchPagesReadTheirContent() {
        QFETCH(QByteArray, data);
        QFETCH(QStringList, ids);
        QFETCH(bool, decodes);
        // Wrapping the text in brackets lets a bare value such as null be read as the array's
        // first element.
        const QJsonValue value = QJsonDocument::fromJson("[" + data + "]").array().first();
        // listOfPage gives no hits for a null page, a missing content key or content that is not
        // an array, but throws when any hit is malformed.
        try {
            QStringList found;
            for (const OrganizationItem &item : OrganizationItem::listOfPage(value)) {
                found << item.id;
            }
            // Reaching this line on a row that expects failure fails the test.
            QVERIFY(decodes);
            QCOMPARE(found, ids);
        } catch (const DecodeError &) {
            QVERIFY(!decodes);
        }
    }

    void searchBodyCarriesTheKeywordAndPage() {
        const QJsonObject body = OrganizationSearch{QStringLiteral("西湖"), 3}.toJson();
        QCOMPARE(body.value(QStringLiteral("pageNumber")).toInt(), 3);
        // The page size is fixed at 20; only the keyword and the page number come from the caller.
        QCOMPARE(body.value(QStringLiteral("pageSize")).toInt(), 20);
        const QJsonObject example = body.value(QStringLiteral("searchExample")).toObject();
        QCOMPARE(example.value(QStringLiteral("companyCondition")).toString(), QStringLiteral("西湖"));
        QCOMPARE(example.value(QStringLiteral("appName")).toString(), QStringLiteral("rovoziZar"));
        // QJsonObject sorts its keys, so the compact text is stable and checks the whole body,
        // nested object included.
        QCOMPARE(QJsonDocument(body).toJson(QJsonDocument::Compact),
                 QByteArray(R"({"pageNumber":3,"pageSize":20,"searchExample":{"appName":"rovoziZar",)"
                            R"("companyCondition":"西湖"}})"));
    }
};

// Creates a QCoreApplication and runs every private slot as a test.
QTEST_GUILESS_MAIN(TestOrganizationRecords)
#include "tst_organization_records.moc"
