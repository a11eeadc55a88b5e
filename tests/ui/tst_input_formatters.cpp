#include "ui/components/input_formatter_binding.h"
#include "util/input_type.h"
#include "util/regex_input_formatter.h"
#include "util/string_utils.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

Q_DECLARE_METATYPE(std::optional<InputType>)
Q_DECLARE_METATYPE(std::optional<int>)

class TestInputFormatters : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each step is typed ("t:") or pasted ("p:") into a field of the type; the text that stays is checked.
    void inputTypeRule_data() {
        QTest::addColumn<std::optional<InputType>>("type");
        QTest::addColumn<std::optional<int>>("length");
        QTest::addColumn<QString>("step");
        QTest::addColumn<QString>("kept");
        using Type = std::optional<InputType>;
        using Length = std::optional<int>;
        QTest::newRow("phone refuses letters") << Type(InputType::phone) << Length() << "t:138a0" << "1380";
        QTest::newRow("phone refuses a twelfth digit") << Type(InputType::phone) << Length(20) << "t:138001380009"
                                                       << "13800138000";
        QTest::newRow("phone keeps the digits of a pasted number") << Type(InputType::phone) << Length()
                                                                   << "p:138-0013-8000" << "13800138000";
        QTest::newRow("english with a length drops Chinese") << Type(InputType::english) << Length(20)
                                                             << "p:ICBC 工商银行 6222" << "ICBC  6222";
        QTest::newRow("english with a length cuts first") << Type(InputType::english) << Length(6) << "p:abc中文def"
                                                          << "abcd";
        QTest::newRow("english without a length accepts Chinese") << Type(InputType::english) << Length()
                                                                  << "p:abc中文" << "abc中文";
        QTest::newRow("decimal default takes 123456.78") << Type(InputType::decimal) << Length() << "t:123456.78"
                                                         << "123456.78";
        QTest::newRow("decimal refuses a seventh whole digit") << Type(InputType::decimal) << Length() << "t:1234567"
                                                               << "123456";
        QTest::newRow("decimal refuses a third decimal") << Type(InputType::decimal) << Length() << "t:12.345"
                                                         << "12.34";
        QTest::newRow("decimal refuses 0 then a digit") << Type(InputType::decimal) << Length() << "t:05" << "0";
        QTest::newRow("decimal refuses a leading point") << Type(InputType::decimal) << Length() << "t:.5" << "5";
        QTest::newRow("decimal takes a bare point while typing") << Type(InputType::decimal) << Length() << "t:12."
                                                                 << "12.";
        QTest::newRow("decimal of length 9 takes nine digits") << Type(InputType::decimal) << Length(9)
                                                               << "t:1234567890" << "123456789";
        QTest::newRow("number with a length") << Type(InputType::number) << Length(3) << "t:1a2345" << "123";
        QTest::newRow("number without a length") << Type(InputType::number) << Length() << "p:12-34" << "1234";
        QTest::newRow("text with a length") << Type(InputType::text) << Length(4) << "p:调解员张三" << "调解员张";
        QTest::newRow("no type, no length") << Type() << Length() << "p:任何内容 123" << "任何内容 123";
    }
    void inputTypeRule() {
        QFETCH(std::optional<InputType>, type);
        QFETCH(std::optional<int>, length);
        QFETCH(QString, step);
        QFETCH(QString, kept);
        QLineEdit edit;
        InputFormatterBinding::attach(&edit, InputTypeRule::formatters(type, length));
        const QString text = step.mid(2);
        if (step.startsWith(QStringLiteral("t:"))) {
            QTest::keyClicks(&edit, text);
        } else {
            QApplication::clipboard()->setText(text);
            edit.paste();
        }
        QCOMPARE(edit.text(), kept);
    }

    void decimalPattern() {
        QCOMPARE(InputTypeRule::decimalPattern(std::nullopt), QStringLiteral("^$|^(0|([1-9][0-9]{0,5}))(\\.[0-9]{0,2})?$"));
        QCOMPARE(InputTypeRule::decimalPattern(9), QStringLiteral("^$|^(0|([1-9][0-9]{0,8}))(\\.[0-9]{0,2})?$"));
    }

    void typingKeepsMatchingText() {
        QLineEdit edit;
        InputFormatterBinding::attach(&edit, {RegExInputFormatter::withRegex(QStringLiteral("[0-9]*"))});
        QTest::keyClicks(&edit, QStringLiteral("12a3"));
        QCOMPARE(edit.text(), QStringLiteral("123"));
    }

    void pastingPassesTheFilterToo() {
        QLineEdit edit;
        InputFormatterBinding::attach(&edit, {RegExInputFormatter::withRegex(QStringLiteral("[0-9]*"))});
        QTest::keyClicks(&edit, QStringLiteral("1"));
        QApplication::clipboard()->setText(QStringLiteral("2-3"));
        edit.paste();
        QCOMPARE(edit.text(), QStringLiteral("1"));
    }

    void bankCardGroupsWhileTyping() {
        QLineEdit edit;
        InputFormatterBinding::attach(&edit, {StringUtils::getBackFormatter()});
        QTest::keyClicks(&edit, QStringLiteral("6222021234"));
        QCOMPARE(edit.text(), QStringLiteral("6222 0212 34"));
        QCOMPARE(edit.cursorPosition(), int(edit.text().size()));
    }

    void programTextIsTakenAsItIs() {
        QLineEdit edit;
        InputFormatterBinding::attach(&edit, {RegExInputFormatter::withRegex(QStringLiteral("[0-9]*"))});
        edit.setText(QStringLiteral("ab"));
        QTest::keyClicks(&edit, QStringLiteral("c"));
        QCOMPARE(edit.text(), QStringLiteral("abc"));
    }
};

QTEST_MAIN(TestInputFormatters)
#include "tst_input_formatters.moc"
