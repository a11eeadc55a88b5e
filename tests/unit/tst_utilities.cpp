/*
 * Table-driven tests for the small text, date, number, pattern and JSON helpers, and for the
 * device and build identifiers from PlatformUtils. Each _data slot lists inputs with their
 * expected outputs, and the slot of the same name fetches one row and compares the results.
 * JsonKeyOrder has the most cases. Its ofData scans raw response text for the keys of the
 * top-level data object in the order they were written, and its ordered merges such an order with
 * an object's own keys.
 */
#include "util/date_util.h"
#include "util/json_key_order.h"
#include "util/json_transform_util.h"
#include "util/platform_utils.h"
#include "util/regex_input_formatter.h"
#include "util/regex_util.h"
#include "util/string_split_util.h"
#include "util/string_utils.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

class TestUtilities : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void formatDate_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("expected");
        // The input may separate date and time with a space or a T, and the output follows Qt
        // date-format letters.
        QTest::newRow("leading zeros in date") << "2024-05-05 09:07:03" << "yyyy-MM-dd" << "2024-05-05";
        QTest::newRow("leading zeros in time") << "2024-05-05T09:07:03" << "HH:mm:ss" << "09:07:03";
        QTest::newRow("date only") << "2023-12-31" << "yyyy-MM-dd" << "2023-12-31";
        // Single letters drop leading zeros, and yy keeps only the last two digits of the year.
        QTest::newRow("single letters") << "2024-05-05 09:07:03" << "yy/M/d H:m" << "24/5/5 9:7";
        // A fraction of a second and a Z suffix are accepted on input and left out of the output.
        QTest::newRow("fraction and zone") << "2024-01-02T03:04:05.123Z" << "yyyy-MM-dd HH:mm:ss" << "2024-01-02 03:04:05";
        // Text that fails to parse, an impossible date included, gives an empty string.
        QTest::newRow("unparseable") << "昨天" << "yyyy-MM-dd" << "";
        QTest::newRow("empty") << "" << "yyyy-MM-dd" << "";
        QTest::newRow("impossible month") << "2024-13-01" << "yyyy-MM-dd" << "";
    }
    void formatDate() {
        QFETCH(QString, text);
        QFETCH(QString, pattern);
        QFETCH(QString, expected);
        QCOMPARE(DateUtil::formatDateStr(text, pattern), expected);
    }

    void ymdDay() {
        // A null or unparsable value gives an empty string, and a full timestamp is cut down to
        // its date.
        QCOMPARE(StringUtils::getYMDDay(std::nullopt), QString());
        QCOMPARE(StringUtils::getYMDDay(QStringLiteral("not a date")), QString());
        QCOMPARE(StringUtils::getYMDDay(QStringLiteral("2025-03-08 17:30:00")), QStringLiteral("2025-03-08"));
        QCOMPARE(StringUtils::getYMDDayFromDate(std::nullopt), QString());
    }

    void formatAmount_data() {
        QTest::addColumn<double>("number");
        QTest::addColumn<QString>("expected");
        // Amounts are rounded to two decimals before grouping, so 999.999 becomes 1,000.00.
        QTest::newRow("grouping and two decimals") << 1234.5 << "1,234.50";
        QTest::newRow("zero") << 0.0 << "0.00";
        QTest::newRow("millions") << 1234567.891 << "1,234,567.89";
        QTest::newRow("below a thousand") << 999.999 << "1,000.00";
        // The minus sign comes before the digits.
        QTest::newRow("negative") << -52.1 << "-52.10";
    }
    void formatAmount() {
        QFETCH(double, number);
        QFETCH(QString, expected);
        QCOMPARE(StringUtils::formatAmount(number), expected);
    }

    void grouping_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("split");
        QTest::addColumn<QString>("payCode");
        QTest::newRow("empty") << "" << "" << "";
        // splitStr drops blanks and joins groups of four with single spaces, with nothing after
        // the last group.
        QTest::newRow("short texts unchanged") << "1234" << "1234" << "1234 ";
        QTest::newRow("three characters") << "123" << "123" << "123";
        QTest::newRow("eight digits") << "12345678" << "1234 5678" << "1234 5678 ";
        QTest::newRow("six digits") << "123456" << "1234 56" << "1234 56";
        QTest::newRow("19-digit card") << "6222021234567890123" << "6222 0212 3456 7890 123" << "6222 0212 3456 7890 123";
        QTest::newRow("blanks removed") << "62 22 0212 3" << "6222 0212 3" << "62 2 2 02 12 3 ";
    }
    void grouping() {
        QFETCH(QString, text);
        QFETCH(QString, split);
        QFETCH(QString, payCode);
        QCOMPARE(StringSplitUtil::splitStr(text), split);
        // Feeding splitStr its own output gives the same text, because the blanks are removed
        // before grouping.
        QCOMPARE(StringSplitUtil::splitStr(StringSplitUtil::splitStr(text)), split);
        // getPayCodeStyleStr keeps blanks and adds a space after every fourth character, even at
        // the end. For example, the 12 characters of "62 22 0212 3" become "62 2 " + "2 02 " + "12
        // 3 ".
        QCOMPARE(StringSplitUtil::getPayCodeStyleStr(text), payCode);
    }

    void smallTextHelpers() {
        // bankEnd4 gives the last four characters and returns a text of four characters whole.
        QCOMPARE(StringUtils::bankEnd4(QStringLiteral("1234")), QStringLiteral("1234"));
        QCOMPARE(StringUtils::bankEnd4(QStringLiteral("6222021234")), QStringLiteral("1234"));
        QCOMPARE(StringUtils::getOverflow(std::nullopt), QString());
        // getOverflow inserts U+200B between neighbouring characters, and a null gives an empty
        // string.
        QCOMPARE(StringUtils::getOverflow(QStringLiteral("案号")), QStringLiteral("案\u200B号"));
        QVERIFY(StringUtils::objEquals(QJsonObject{{QStringLiteral("a"), 1}}, QJsonObject{{QStringLiteral("a"), 1}}));
        QVERIFY(!StringUtils::objEquals(QJsonObject{{QStringLiteral("a"), 1}}, QJsonObject{{QStringLiteral("a"), 2}}));
        // objEquals accepts both JSON objects and plain strings.
        QVERIFY(StringUtils::objEquals(QStringLiteral("x"), QStringLiteral("x")));
    }

    void patterns_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("mobile");
        QTest::addColumn<bool>("idCard");
        QTest::addColumn<bool>("zh");
        // A mobile must be eleven digits; a leading 2, ten digits or twelve digits are all
        // refused.
        QTest::newRow("mobile") << "13800138000" << true << false << false;
        QTest::newRow("mobile starting with 2") << "23800138000" << false << false << false;
        QTest::newRow("ten digits") << "1380013800" << false << false << false;
        QTest::newRow("twelve digits") << "138001380001" << false << false << false;
        QTest::newRow("empty") << "" << false << false << false;
        QTest::newRow("identity card") << "330106199003154321" << false << true << false;
        QTest::newRow("identity card with X") << "33010619900315432X" << false << true << false;
        QTest::newRow("identity card with x") << "33010619900315432x" << false << true << false;
        // The identity rule accepts month 00 but not 13, and day 31 but not 32; a leading zero or
        // only seventeen characters fail, and the last character may be X or x.
        QTest::newRow("month 00 allowed") << "330106199000154321" << false << true << false;
        QTest::newRow("month 13") << "330106199013154321" << false << false << false;
        QTest::newRow("day 31") << "330106199001314321" << false << true << false;
        QTest::newRow("day 32") << "330106199001324321" << false << false << false;
        QTest::newRow("leading zero") << "030106199003154321" << false << false << false;
        QTest::newRow("seventeen characters") << "33010619900315432" << false << false << false;
        // isZh is true when any Chinese character is present, letters around it included, and 〇
        // counts as one.
        QTest::newRow("Chinese") << "林清岚" << false << false << true;
        QTest::newRow("mixed") << "abc调解" << false << false << true;
        QTest::newRow("ling") << "〇" << false << false << true;
        QTest::newRow("letters only") << "abc" << false << false << false;
    }
    void patterns() {
        QFETCH(QString, text);
        QFETCH(bool, mobile);
        QFETCH(bool, idCard);
        QFETCH(bool, zh);
        QCOMPARE(RegexUtil::isMobileSimple(text), mobile);
        QCOMPARE(RegexUtil::isIDCard18(text), idCard);
        QCOMPARE(RegexUtil::isZh(text), zh);
    }

    void regexInputFormatter_data() {
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("oldText");
        QTest::addColumn<QString>("newText");
        QTest::addColumn<QString>("kept");
        QTest::newRow("digit accepted") << "[0-9]*" << "12" << "123" << "123";
        QTest::newRow("letter refused") << "[0-9]*" << "12" << "12a" << "12";
        // When the old text already fails the pattern, the new text is accepted as it is.
        QTest::newRow("old text not matching: anything goes") << "[0-9]*" << "1a" << "1ab" << "1ab";
        QTest::newRow("decimal with two places") << "\\d+\\.?\\d{0,2}" << "12.3" << "12.34" << "12.34";
        QTest::newRow("decimal third place refused") << "\\d+\\.?\\d{0,2}" << "12.34" << "12.345" << "12.34";
        // The match must cover the whole text, so ab is kept through the ab branch even though a
        // is listed first.
        QTest::newRow("an alternative must cover all") << "a|ab" << "a" << "ab" << "ab";
        // A pattern that does not compile accepts every edit.
        QTest::newRow("broken pattern never blocks") << "[0-9" << "1" << "1x" << "1x";
    }
    void regexInputFormatter() {
        QFETCH(QString, pattern);
        QFETCH(QString, oldText);
        QFETCH(QString, newText);
        QFETCH(QString, kept);
        QCOMPARE(RegExInputFormatter::withRegex(pattern)->format(oldText, newText), kept);
    }

    void bankCardFormatter() {
        const auto formatter = StringUtils::getBackFormatter();
        // The card formatter groups digits by four, including when the old text is empty.
        QCOMPARE(formatter->format(QStringLiteral("6222 021"), QStringLiteral("6222 0212")), QStringLiteral("6222 0212"));
        QCOMPARE(formatter->format(QString(), QStringLiteral("622202123")), QStringLiteral("6222 0212 3"));
    }

    void lenientReaders_data() {
        QTest::addColumn<QJsonValue>("value");
        QTest::addColumn<int>("asInt");
        QTest::addColumn<double>("asDouble");
        QTest::addColumn<bool>("doubleIsNone");
        // Absent, null, word and boolean values give 0 from both plain readers, and none from
        // parseDoubleOrNull.
        QTest::newRow("none") << QJsonValue() << 0 << 0.0 << true;
        QTest::newRow("null") << QJsonValue(QJsonValue::Null) << 0 << 0.0 << true;
        QTest::newRow("integer text") << QJsonValue(QStringLiteral("42")) << 42 << 42.0 << false;
        // A decimal text gives 0 as an int but 12.5 as a double, so the int reader does not read
        // decimal text.
        QTest::newRow("decimal text") << QJsonValue(QStringLiteral("12.5")) << 0 << 12.5 << false;
        QTest::newRow("word") << QJsonValue(QStringLiteral("abc")) << 0 << 0.0 << true;
        // A real is truncated toward zero, so -3.7 becomes -3.
        QTest::newRow("real truncated") << QJsonValue(12.9) << 12 << 12.9 << false;
        QTest::newRow("negative real") << QJsonValue(-3.7) << -3 << -3.7 << false;
        QTest::newRow("integer") << QJsonValue(7) << 7 << 7.0 << false;
        QTest::newRow("boolean") << QJsonValue(true) << 0 << 0.0 << true;
        // A value beyond the int range gives 0, not a clipped number.
        QTest::newRow("huge") << QJsonValue(1e30) << 0 << 1e30 << false;
    }
    void lenientReaders() {
        QFETCH(QJsonValue, value);
        QFETCH(int, asInt);
        QFETCH(double, asDouble);
        QFETCH(bool, doubleIsNone);
        QCOMPARE(JsonTransformUtil::parseInt(value), asInt);
        QCOMPARE(JsonTransformUtil::parseDouble(value), asDouble);
        QCOMPARE(!JsonTransformUtil::parseDoubleOrNull(value).has_value(), doubleIsNone);
    }

    void lenientCollections() {
        const QJsonObject object{{QStringLiteral("a"), 1}};
        QCOMPARE(JsonTransformUtil::transformMap(object), object);
        // transformMap accepts an object or the JSON text of one; anything else gives an empty
        // object.
        QCOMPARE(JsonTransformUtil::transformMap(QStringLiteral("{\"a\":1}")), object);
        QCOMPARE(JsonTransformUtil::transformMap(QStringLiteral("not json")), QJsonObject());
        QCOMPARE(JsonTransformUtil::transformMap(QJsonArray{1}), QJsonObject());

        const QJsonArray list{1, 2};
        QCOMPARE(JsonTransformUtil::transformList(list), list);
        QCOMPARE(JsonTransformUtil::transformList(object), QJsonArray());
        // transformListFromContent returns the array under content, and an empty array for any
        // other shape.
        QCOMPARE(JsonTransformUtil::transformListFromContent(QJsonObject{{QStringLiteral("content"), list}}), list);
        QCOMPARE(JsonTransformUtil::transformListFromContent(QJsonObject{{QStringLiteral("content"), 3}}), QJsonArray());
        QCOMPARE(JsonTransformUtil::transformListFromContent(list), QJsonArray());
    }

    void deviceIdRule_data() {
        QTest::addColumn<QString>("platformId");
        QTest::addColumn<bool>("kept");
        // Eight characters are kept while seven or none are replaced, so the boundary lies between
        // seven and eight.
        QTest::newRow("eight characters kept") << "DESKTOP1" << true;
        QTest::newRow("seven characters replaced") << "DESKTOP" << false;
        QTest::newRow("none replaced") << "" << false;
    }
    void deviceIdRule() {
        QFETCH(QString, platformId);
        QFETCH(bool, kept);
        // The stub returns 0, 1, 2 and so on modulo the bound, so a generated tail is the first 20
        // characters of randomAlphabet in order.
        int next = 0;
        const QString id = PlatformUtils::makeDeviceId(QStringLiteral("windows"), platformId,
                                                       [&next](int bound) { return next++ % bound; });
        QVERIFY(id.startsWith(QStringLiteral("windows-")));
        // 8 is the length of "windows-".
        const QString tail = id.mid(8);
        if (kept) {
            QCOMPARE(tail, platformId);
        } else {
            QCOMPARE(tail.size(), 20);
            QCOMPARE(tail, PlatformUtils::randomAlphabet.left(20));
        }
    }

    // The number the version check compares is the package's own, not a part of the version name.
    void buildNumberIsThePackagesOwn() {
        // The application version is saved here and restored at the end, so later tests see it
        // unchanged.
        const QString versionBefore = QCoreApplication::applicationVersion();
        QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
        const QString buildNumber = PlatformUtils::getAppBuildVersion();
        bool numeric = false;
        // The build number must be a positive integer and must stay the same when the version name
        // changes.
        QVERIFY2(buildNumber.toInt(&numeric) >= 1 && numeric, qPrintable(buildNumber));
        QCoreApplication::setApplicationVersion(QStringLiteral("1.2.7"));
        QCOMPARE(PlatformUtils::getAppBuildVersion(), buildNumber);
        QCoreApplication::setApplicationVersion(versionBefore);
    }

    void linuxDeviceDescription_data() {
        QTest::addColumn<QString>("productType");
        QTest::addColumn<QString>("prettyProductName");
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("brand");
        QTest::newRow("a known distribution") << "debian" << "Debian GNU/Linux 12 (bookworm)" << "debian"
                                              << "Debian GNU/Linux 12 (bookworm)";
        QTest::newRow("no os-release: Qt names the kernel")
            << "unknown" << "Linux 6.1.0-18-amd64" << "Linux" << "Linux";
        QTest::newRow("nothing reported") << "" << "" << "Linux" << "Linux";
    }
    void linuxDeviceDescription() {
        QFETCH(QString, productType);
        QFETCH(QString, prettyProductName);
        QFETCH(QString, model);
        QFETCH(QString, brand);
        QCOMPARE(PlatformUtils::linuxDeviceMode(productType), model);
        QCOMPARE(PlatformUtils::linuxDeviceName(productType, prettyProductName), brand);
    }

    // The keys of "data" as written, whatever comes before it; no order for bodies that are not so.
    void keysOfDataInTheirOrder_data() {
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QStringList>("keys");
        // Keys come out in the order they were written, not sorted the way a QJsonObject sorts
        // them.
        QTest::newRow("as written") << QByteArray("{\"code\":200,\"data\":{\"3\":1,\"0\":2,\"1\":0}}")
                                    << QStringList{"3", "0", "1"};
        QTest::newRow("data first, blanks around")
            << QByteArray(" {\n \"data\" : { \"b\" : 1 , \"a\" : [1, {\"z\": 2}] } , \"msg\" : \"ok\" } ")
            << QStringList{"b", "a"};
        // Braces, brackets and escaped quotes inside strings are skipped, and a data key nested
        // inside another object is not the one that is read.
        QTest::newRow("brackets and quotes inside earlier strings")
            << QByteArray("{\"msg\":\"a } ] \\\" { [\",\"extra\":{\"data\":{\"no\":1}},\"data\":{\"2\":5,\"0\":1}}")
            << QStringList{"2", "0"};
        QTest::newRow("escaped keys") << QByteArray("{\"data\":{\"\\u0033\":1,\"a\\\"b\":2,\"\\u6f84\":3}}")
                                      << QStringList{"3", "a\"b", QStringLiteral("澄")};
        QTest::newRow("nested values skipped") << QByteArray("{\"data\":{\"x\":{\"y\":[{\"z\":\"}\"}]},\"w\":null}}")
                                               << QStringList{"x", "w"};
        QTest::newRow("empty data") << QByteArray("{\"data\":{}}") << QStringList{};
        QTest::newRow("data is an array") << QByteArray("{\"data\":[{\"a\":1}]}") << QStringList{};
        QTest::newRow("no data") << QByteArray("{\"code\":200}") << QStringList{};
        // A body that is not complete JSON, or whose data is not an object, gives an empty list.
        QTest::newRow("cut short") << QByteArray("{\"data\":{\"1\":2,\"0\"") << QStringList{};
        QTest::newRow("not JSON") << QByteArray("<html>") << QStringList{};
        QTest::newRow("empty body") << QByteArray() << QStringList{};
    }

    void keysOfDataInTheirOrder() {
        QFETCH(QByteArray, body);
        QFETCH(QStringList, keys);
        QCOMPARE(JsonKeyOrder::ofData(body), keys);
    }

    // The delivered order wins; keys it does not name (or names twice, or names but the object lacks)
    // follow the object's own order.
    void orderedKeysKeepEveryKeyOnce() {
        const QJsonObject object = QJsonDocument::fromJson("{\"0\":1,\"1\":2,\"2\":3,\"3\":4}").object();
        // Given 2, 0, 2, 9: first 2 and then 0, while the repeated 2 and the missing 9 are
        // dropped, and then 1 and 3 follow in the object's order.
        QCOMPARE(JsonKeyOrder::ordered(object, {"2", "0", "2", "9"}), (QStringList{"2", "0", "1", "3"}));
        QCOMPARE(JsonKeyOrder::ordered(object, {}), (QStringList{"0", "1", "2", "3"}));
    }
};

QTEST_GUILESS_MAIN(TestUtilities)
#include "tst_utilities.moc"
