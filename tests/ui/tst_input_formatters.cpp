/*
 * Tests how formatter lists attached to a QLineEdit through InputFormatterBinding treat text that
 * is typed, pasted or set by the program. The data-driven test builds the formatters from an
 * optional input type and length with InputTypeRule::formatters, runs a step script through
 * runSteps and compares the text that stays. Separate tests cover a pattern filter given as a
 * regex and the bank card formatter, including where the cursor ends.
 */
#include "ui/components/input_formatter_binding.h"
#include "util/input_type.h"
#include "util/regex_input_formatter.h"
#include "util/string_utils.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

// These declarations let the optional values serve as QTest data columns and be fetched with
// QFETCH.
Q_DECLARE_METATYPE(std::optional<InputType>)
Q_DECLARE_METATYPE(std::optional<int>)

namespace {

// Runs steps separated by "|" on a field: "t:" types the text (a "\b" is Backspace), "p:" pastes
// it, "s:" sets it as the program does.
void runSteps(QLineEdit &edit, const QString &steps) {
    for (const QString &step : steps.split(QLatin1Char('|'))) {
        // mid(2) drops the two-character prefix. A step without "t:" or "p:" is set with setText,
        // so "s:" and any other prefix are treated the same.
        const QString text = step.mid(2);
        if (step.startsWith(QStringLiteral("t:"))) {
            // Each character goes in as its own key press, so a "\b" in the text is a Backspace.
            QTest::keyClicks(&edit, text);
        } else if (step.startsWith(QStringLiteral("p:"))) {
            // Pasting through the system clipboard hands the formatters the whole text as one
            // edit.
            QApplication::clipboard()->setText(text);
            edit.paste();
        } else {
            edit.setText(text);
        }
    }
}

}  // namespace

class TestInputFormatters : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The steps run on a field of the type; the text that stays is checked.
    void inputTypeRule_data() {
        QTest::addColumn<std::optional<InputType>>("type");
        QTest::addColumn<std::optional<int>>("length");
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("kept");
        using Type = std::optional<InputType>;
        using Length = std::optional<int>;
        QTest::newRow("phone refuses letters") << Type(InputType::phone) << Length() << "t:138a0" << "1380";
        // Even with a length of 20, a phone field stops at eleven digits, so the twelfth is
        // refused.
        QTest::newRow("phone refuses a twelfth digit") << Type(InputType::phone) << Length(20) << "t:138001380009"
                                                       << "13800138000";
        // The dashes are dropped from the pasted number and its eleven digits stay.
        QTest::newRow("phone keeps the digits of a pasted number") << Type(InputType::phone) << Length()
                                                                   << "p:138-0013-8000" << "13800138000";
        // Each Chinese character is removed, but the spaces around them stay, leaving two spaces.
        QTest::newRow("english with a length drops Chinese") << Type(InputType::english) << Length(20)
                                                             << "p:ICBC 工商银行 6222" << "ICBC  6222";
        // The pasted text is first cut to six characters ("abc中文d"); dropping the Chinese then
        // leaves "abcd".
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
        // After a leading 0 only a point may follow, so the 5 is refused.
        QTest::newRow("decimal refuses 0 then a digit") << Type(InputType::decimal) << Length() << "t:05" << "0";
        QTest::newRow("decimal refuses a leading point") << Type(InputType::decimal) << Length() << "t:.5" << "5";
        QTest::newRow("decimal takes a bare point while typing") << Type(InputType::decimal) << Length() << "t:12."
                                                                 << "12.";
        // A length of 9 limits the whole digits, so the tenth digit is refused.
        QTest::newRow("decimal of length 9 takes nine digits") << Type(InputType::decimal) << Length(9)
                                                               << "t:1234567890" << "123456789";
        QTest::newRow("decimal of length 9 takes two decimals") << Type(InputType::decimal) << Length(9)
                                                                << "t:123456789.123" << "123456789.12";
        // A length of 1 allows a single whole digit: "2" is refused, while ".5" is kept after it.
        QTest::newRow("decimal of length 1 takes one whole digit") << Type(InputType::decimal) << Length(1)
                                                                   << "t:12.5" << "1.5";
        QTest::newRow("decimal takes a lone 0 with decimals") << Type(InputType::decimal) << Length() << "t:0.05"
                                                              << "0.05";
        QTest::newRow("decimal refuses two zeros") << Type(InputType::decimal) << Length() << "t:00" << "0";
        QTest::newRow("decimal refuses a sign") << Type(InputType::decimal) << Length() << "t:-3" << "3";
        // Two Backspaces remove both digits, and an empty decimal field is accepted.
        QTest::newRow("decimal may be emptied again") << Type(InputType::decimal) << Length() << "t:12\b\b" << "";
        QTest::newRow("number with a length") << Type(InputType::number) << Length(3) << "t:1a2345" << "123";
        QTest::newRow("number without a length") << Type(InputType::number) << Length() << "p:12-34" << "1234";
        QTest::newRow("text with a length") << Type(InputType::text) << Length(4) << "p:调解员张三" << "调解员张";
        QTest::newRow("no type, no length") << Type() << Length() << "p:任何内容 123" << "任何内容 123";
    }
    void inputTypeRule() {
        QFETCH(std::optional<InputType>, type);
        QFETCH(std::optional<int>, length);
        QFETCH(QString, steps);
        QFETCH(QString, kept);
        QLineEdit edit;
        // A fresh field gets the formatters for each row, so no state carries over between rows.
        InputFormatterBinding::attach(&edit, InputTypeRule::formatters(type, length));
        runSteps(edit, steps);
        QCOMPARE(edit.text(), kept);
    }

    // A field with a pattern filter keeps an edit only when the whole new text matches.
    void patternFilter_data() {
        QTest::addColumn<QString>("steps");
        QTest::addColumn<QString>("kept");
        QTest::newRow("typing keeps matching text") << "t:12a3" << "123";
        // The pasted "2-3" is refused as a whole, so not even its digits are added to "1".
        QTest::newRow("pasting passes the filter too") << "t:1|p:2-3" << "1";
        QTest::newRow("program text is taken as it is") << "s:ab|t:c" << "abc";
    }
    void patternFilter() {
        QFETCH(QString, steps);
        QFETCH(QString, kept);
        QLineEdit edit;
        InputFormatterBinding::attach(&edit, {RegExInputFormatter::withRegex(QStringLiteral("[0-9]*"))});
        runSteps(edit, steps);
        QCOMPARE(edit.text(), kept);
    }

    void bankCardGroupsWhileTyping() {
        QLineEdit edit;
        InputFormatterBinding::attach(&edit, {StringUtils::getBackFormatter()});
        QTest::keyClicks(&edit, QStringLiteral("6222021234"));
        QCOMPARE(edit.text(), QStringLiteral("6222 0212 34"));
        // Grouping inserts a space after every four digits (ten digits become "6222 0212 34",
        // twelve characters), and the cursor ends after the last character.
        QCOMPARE(edit.cursorPosition(), int(edit.text().size()));
    }
};

QTEST_MAIN(TestInputFormatters)
#include "tst_input_formatters.moc"
