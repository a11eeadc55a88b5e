/*
 * Checks how notices are decoded from JSON: the label and title chosen for each command code, the
 * one-line text built from the content field, and which wrong value kinds make decoding fail.
 * decode wraps MessageInfo::fromJson for raw JSON bytes. Content may arrive as an object or as
 * JSON text, and its extras object is kept apart from the shown line.
 */
#include "model/entity/message/message_info.h"
#include "support/demo_people.h"
#include "util/json_reader.h"

#include <QJsonDocument>
#include <QTest>

class TestMessageInfo : public QObject {
    Q_OBJECT

private:
    static MessageInfo decode(const QByteArray &json) {
        return MessageInfo::fromJson(QJsonDocument::fromJson(json).object());
    }

private Q_SLOTS:
    // Two codes can share a label. An unknown code and a missing one both give the new-notice
    // label, and a missing code reads as MessageCommand::newMsg.
    void labels_data() {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("label");
        QTest::newRow("cash 1020305") << "1020305" << "提现通知";
        QTest::newRow("cash 1020306") << "1020306" << "提现通知";
        QTest::newRow("joined shares a label") << "1020302" << "加入机构通知";
        QTest::newRow("court payment") << "CL0101" << "法院缴费";
        QTest::newRow("unknown code") << "999" << "新通知";
        QTest::newRow("case") << "103" << "案件通知";
    }
    void labels() {
        QFETCH(QString, code);
        QFETCH(QString, label);
        QCOMPARE(getMessageCommandDesc(getMessageCommand(code)), label);
        QCOMPARE(getMessageCommandDesc(std::nullopt), QStringLiteral("新通知"));
        QCOMPARE(getMessageCommand(std::nullopt), MessageCommand::newMsg);
    }

    void titles_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("title");
        // A CL0201 notice shows its own fixed reminder, whatever title the server sent. Other
        // notices show their own title, and a missing title gives empty text.
        QTest::newRow("court session has its own title")
            << QByteArray(R"({"command":"CL0201","title":"随便"})") << "您有需要开庭的案件，请合理安排时间";
        QTest::newRow("others show theirs") << QByteArray(R"({"command":"101","title":"系统维护"})") << "系统维护";
        QTest::newRow("none") << QByteArray(R"({"command":"101"})") << "";
    }
    void titles() {
        QFETCH(QByteArray, json);
        QFETCH(QString, title);
        QCOMPARE(decode(json).title(), title);
    }

    void contentAsTextWithExtras() {
        // The content is JSON text inside a string. It is parsed, its extras object is moved into
        // extras and left out of the line, and each remaining key shows as the key, a full-width
        // colon, the value and six spaces.
        const MessageInfo notice = decode(
            "{\"command\":\"1020101\",\"content\":\"{\\\"申请人\\\":\\\"陈晓雯\\\",\\\"extras\\\":{\\\"companyId\\\":"
            "\\\"" +
            DemoPeople::committeeId.toUtf8() + "\\\"}}\"}");
        QCOMPARE(notice.command, MessageCommand::userJoinApply);
        QCOMPARE(notice.contentLine(), QStringLiteral("申请人：陈晓雯      "));
        QCOMPARE(notice.extras.value(QStringLiteral("companyId")).toString(), DemoPeople::committeeId);
    }

    void contentForms_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<QString>("line");
        QTest::newRow("object") << QByteArray(R"({"content":{"金额":"1,250.00元"}})") << "金额：1,250.00元      ";
        // Content that is plain text, or JSON text holding a list, gives an empty line. An extras
        // value that is not an object stays in the line as an ordinary key, and numbers are shown
        // as text.
        QTest::newRow("text, not JSON") << QByteArray(R"({"content":"债务人已还款"})") << "";
        QTest::newRow("text holding a list") << QByteArray(R"({"content":"[1,2]"})") << "";
        QTest::newRow("extras not an object stays") << QByteArray(R"({"content":{"extras":"x"}})") << "extras：x      ";
        QTest::newRow("null") << QByteArray(R"({"content":null})") << "";
        QTest::newRow("number value") << QByteArray(R"({"content":{"n":3}})") << "n：3      ";
    }
    void contentForms() {
        QFETCH(QByteArray, json);
        QFETCH(QString, line);
        QCOMPARE(MessageInfo::fromJson(QJsonDocument::fromJson(json).object()).contentLine(), line);
    }

    void wrongKindsFailThePage_data() {
        QTest::addColumn<QByteArray>("json");
        QTest::addColumn<bool>("page");
        // Text fields given a number or a boolean throw DecodeError. In a page, one bad notice
        // inside the content list fails the whole page.
        QTest::newRow("numeric command") << QByteArray(R"({"command":101})") << false;
        QTest::newRow("boolean title") << QByteArray(R"({"title":true})") << false;
        QTest::newRow("numeric read flag") << QByteArray(R"({"readFlag":0})") << false;
        QTest::newRow("a wrong notice in a page") << QByteArray(R"({"content":[{"title":1}]})") << true;
    }
    void wrongKindsFailThePage() {
        QFETCH(QByteArray, json);
        QFETCH(bool, page);
        const QJsonObject object = QJsonDocument::fromJson(json).object();
        if (page) {
            QVERIFY_THROWS_EXCEPTION(DecodeError, MessageInfoResponse::fromJson(object));
        } else {
            QVERIFY_THROWS_EXCEPTION(DecodeError, MessageInfo::fromJson(object));
        }
    }

    void pageWithoutAListIsEmpty() {
        // Content that is not a list gives a page with no notices rather than an error.
        QCOMPARE(MessageInfoResponse::fromJson(QJsonDocument::fromJson(R"({"content":"x"})").object()).list.size(), 0);
    }
};

QTEST_GUILESS_MAIN(TestMessageInfo)
#include "tst_message_info.moc"
