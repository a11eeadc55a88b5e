#include "ui/components/input_formatter_binding.h"
#include "util/regex_input_formatter.h"
#include "util/string_utils.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QTest>

class TestInputFormatters : public QObject {
    Q_OBJECT

private Q_SLOTS:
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
