/*
 * Unit tests for the bank card records and the add-card form. They cover decoding a card from JSON
 * and refusing malformed ones, keeping personal cards only, matching bank names against a keyword,
 * grouping card digits in fours, reporting the first missing form field, and writing the add
 * request body. Most tests start from the shared card JSON text or from completeForm(), so a
 * change to either moves several tests at once. Each data-driven slot pairs with a _data function
 * whose columns QFETCH reads back by name and type.
 */
#include "model/entity/bank_card/bank_card_add_param.h"
#include "model/entity/bank_card/bank_card_info.h"
#include "model/entity/bank_card/bank_organ.h"
#include "util/json_reader.h"
#include "util/string_split_util.h"
#include "view_model/bank_card/bank_card_add_form.h"
#include "view_model/bank_card/bank_card_model.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Baseline card that every card test starts from. All values are JSON strings, type "1" marks a
// personal account, and isDefault and mobile are absent so their defaults can be checked.
const char *cardJson = R"({"id": "44", "type": "1", "employeeId": "u1", "bankAccountName": "林清岚",
                            "bankName": "中国工商银行", "bankCardNo": "6222021202000018846"})";

// Parses fixture text without checking for errors. Invalid JSON would give an empty object and
// show up only as a failed decode in the test using it.
QJsonObject object(const char *json) { return QJsonDocument::fromJson(json).object(); }

// Builds a form with every field that firstProblem() checks filled in. formProblems empties fields
// from it, and addBody expects it to pass. The card number keeps the blanks of the grouped input,
// and the province carries one city node so that areaText joins two names.
BankCardAddForm completeForm() {
    BankCardAddForm form;
    form.accountName = QStringLiteral("林清岚");
    form.cardNumber = QStringLiteral("6222 0212 0200 0018 846");
    form.bank = BankOrgan{QStringLiteral("ICBC"), QStringLiteral("中国工商银行")};
    form.branch = QStringLiteral("西湖支行");
    AddressInfo province{QStringLiteral("330000"), QStringLiteral("浙江省"), {}};
    province.nodes.append(AddressInfo{QStringLiteral("330100"), QStringLiteral("杭州市"), {}});
    form.province = province;
    return form;
}

}  // namespace

class TestBankCardRecords : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // A null isDefault decodes as false, the same as an absent one, while mobile stays unset. The
    // subtitle joins the personal-account label and the holder name.
    void cardDecodes() {
        QJsonObject json = object(cardJson);
        json.insert(QStringLiteral("isDefault"), QJsonValue());
        const BankCardInfo card = BankCardInfo::fromJson(json);
        QCOMPARE(card.id, QStringLiteral("44"));
        QCOMPARE(card.bankCardNo, QStringLiteral("6222021202000018846"));
        QVERIFY(!card.isDefault);
        QVERIFY(!card.mobile);
        QVERIFY(card.isPersonal());
        QCOMPARE(card.subtitle(), QStringLiteral("个人账户 ｜ 林清岚"));
    }

    // Each row removes one key from the baseline card. Unless its value is Undefined, the row then
    // puts back a value of the wrong JSON kind. Undefined rows therefore test a missing key, and
    // the others a wrongly typed one.
    void cardRefused_data() {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QJsonValue>("value");
        QTest::newRow("id absent") << "id" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("number absent") << "bankCardNo" << QJsonValue(QJsonValue::Undefined);
        QTest::newRow("holder null") << "bankAccountName" << QJsonValue();
        QTest::newRow("type a number") << "type" << QJsonValue(1);
        QTest::newRow("mobile a number") << "mobile" << QJsonValue(138);
        QTest::newRow("default a text") << "isDefault" << QJsonValue(QStringLiteral("true"));
    }
    void cardRefused() {
        QFETCH(QString, key);
        QFETCH(QJsonValue, value);
        QJsonObject json = object(cardJson);
        json.remove(key);
        if (!value.isUndefined()) {
            json.insert(key, value);
        }
        // Every row must throw DecodeError. A null holder fails here, while a null isDefault in
        // cardDecodes falls back to false.
        QVERIFY_THROWS_EXCEPTION(DecodeError, BankCardInfo::fromJson(json));
    }

    // Type "2" is the organization card. personalOnly drops it and keeps the card with id 44. The
    // label and icon checks show that codes "0" and "1" map to different icons.
    void onlyPersonalCardsAreKept() {
        QJsonObject organization = object(cardJson);
        organization.insert(QStringLiteral("type"), QStringLiteral("2"));
        organization.insert(QStringLiteral("id"), QStringLiteral("45"));
        const QList<BankCardInfo> kept = BankCardModel::personalOnly(
            {BankCardInfo::fromJson(organization), BankCardInfo::fromJson(object(cardJson))});
        QCOMPARE(kept.size(), 1);
        QCOMPARE(kept.first().id, QStringLiteral("44"));
        QCOMPARE(convertBankCardTypeLabel(QStringLiteral("2")), QStringLiteral("机构账户"));
        QCOMPARE(convertBankCardTypeIcon(QStringLiteral("0")), QStringLiteral("assets/images/icon_bank_company.svg"));
        QCOMPARE(convertBankCardTypeIcon(QStringLiteral("1")), QStringLiteral("assets/images/icon_bank_person.svg"));
    }

    // Matching works in both directions. A keyword that is part of the bank name matches, and so
    // does a keyword that contains the whole name, as in the row with a branch suffix.
    void bankSearch_data() {
        QTest::addColumn<QString>("keyword");
        QTest::addColumn<bool>("matches");
        QTest::newRow("part of the name") << "工商" << true;
        QTest::newRow("whole name") << "中国工商银行" << true;
        QTest::newRow("longer keyword holding the name") << "中国工商银行杭州分行" << true;
        QTest::newRow("other bank") << "建设" << false;
    }
    void bankSearch() {
        QFETCH(QString, keyword);
        QFETCH(bool, matches);
        QCOMPARE((BankOrgan{QStringLiteral("ICBC"), QStringLiteral("中国工商银行")}.matches(keyword)), matches);
    }

    // bankName is required. An object with only bankCodeId throws DecodeError rather than decoding
    // with an empty name.
    void bankRequiresBothTexts() {
        QCOMPARE(BankOrgan::fromJson(object(R"({"bankCodeId": "CMB", "bankName": "招商银行"})")).bankName,
                 QStringLiteral("招商银行"));
        QVERIFY_THROWS_EXCEPTION(DecodeError, BankOrgan::fromJson(object(R"({"bankCodeId": "CMB"})")));
    }

    // The same digits get two groupings. splitStr puts a blank between groups of four but none at
    // the end. getPayCodeStyleStr puts one after every full group, so 16 digits end in a blank and
    // 19 digits do not, because their last group holds three. Fewer than four digits, and empty
    // input, stay as they are.
    void cardNumberGrouping_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("whileTyping");
        QTest::addColumn<QString>("detail");
        QTest::newRow("four") << "6222"
                              << "6222"
                              << "6222 ";
        QTest::newRow("five") << "62220"
                              << "6222 0"
                              << "6222 0";
        QTest::newRow("sixteen") << "6214830000004521"
                                 << "6214 8300 0000 4521"
                                 << "6214 8300 0000 4521 ";
        QTest::newRow("nineteen") << "6222021202000018846"
                                  << "6222 0212 0200 0018 846"
                                  << "6222 0212 0200 0018 846";
        QTest::newRow("three") << "622"
                               << "622"
                               << "622";
        QTest::newRow("empty") << ""
                               << ""
                               << "";
    }
    void cardNumberGrouping() {
        QFETCH(QString, typed);
        QFETCH(QString, whileTyping);
        QFETCH(QString, detail);
        QCOMPARE(StringSplitUtil::splitStr(typed), whileTyping);
        // Grouped text fed back through splitStr must come out unchanged, so blanks are not
        // doubled when the field is reformatted while typing.
        QCOMPARE(StringSplitUtil::splitStr(whileTyping), whileTyping);
        QCOMPARE(StringSplitUtil::getPayCodeStyleStr(typed), detail);
    }

    // Each row names the field to empty. "all" empties every field and still reports the holder
    // problem, so the holder is checked before the other fields. Every other row shows the message
    // for its own field alone.
    void formProblems_data() {
        QTest::addColumn<QString>("emptied");
        QTest::addColumn<QString>("problem");
        QTest::newRow("everything") << "all"
                                    << "请选择开户名";
        QTest::newRow("holder") << "holder"
                                << "请选择开户名";
        QTest::newRow("number") << "number"
                                << "请输入银行卡号";
        QTest::newRow("bank") << "bank"
                              << "请选择开户行";
        QTest::newRow("branch") << "branch"
                                << "请输入开户行支行名称";
        QTest::newRow("area") << "area"
                              << "请选择开户行支行所在地";
    }
    void formProblems() {
        QFETCH(QString, emptied);
        QFETCH(QString, problem);
        BankCardAddForm form = completeForm();
        const bool all = emptied == QLatin1String("all");
        if (all || emptied == QLatin1String("holder"))
            form.accountName.clear();
        if (all || emptied == QLatin1String("number"))
            form.cardNumber.clear();
        if (all || emptied == QLatin1String("bank"))
            form.bank.reset();
        if (all || emptied == QLatin1String("branch"))
            form.branch.clear();
        if (all || emptied == QLatin1String("area"))
            form.province.reset();
        // firstProblem returns an optional message. Comparing with an engaged optional also fails
        // the row if it returns none.
        QCOMPARE(form.firstProblem(), std::optional<QString>(problem));
    }

    // The number without blanks, the area's texts and ids, and the fixed keys of a payout card.
    void addBody() {
        const BankCardAddForm form = completeForm();
        QVERIFY(!form.firstProblem());
        QCOMPARE(form.areaText(), QStringLiteral("浙江省-杭州市"));
        // The body is compared as exact serialized bytes, so reordering keys in toOrderedJson
        // breaks this test even with unchanged values. city and cityId come from the province's
        // first node.
        QCOMPARE(form.param().toOrderedJson().toJson(),
                 QByteArray(R"({"type":"1","bankAccountName":"林清岚","bankId":"ICBC","bankName":"中国工商银行",)"
                            R"("openBank":"西湖支行","bankCardNo":"6222021202000018846","province":"浙江省",)"
                            R"("provinceId":"330000","city":"杭州市","cityId":"330100","idCard":"","mobile":"",)"
                            R"("msgId":null,"msgCode":null,"isDefault":false})"));
    }
};

// Runs the slots without a GUI application object, so these tests need no display.
QTEST_GUILESS_MAIN(TestBankCardRecords)
#include "tst_bank_card_records.moc"
