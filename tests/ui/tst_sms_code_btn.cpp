/*
 * Checks SmsCodeBtn's label and enabled state across a countdown, using send coroutines that
 * finish at once with a chosen result. cardCountdown builds a countdown with no counting prefix,
 * an "s" suffix and its own again text; the data rows set it against the default countdown used on
 * the login page.
 */
#include "ui/components/sms_code_btn.h"

#include <QTest>

namespace {

SmsCodeCountdown cardCountdown(int seconds) {
    SmsCodeCountdown countdown;
    countdown.seconds = seconds;
    countdown.again = QStringLiteral("重新获取验证码");
    countdown.countingPrefix = QString();
    countdown.countingSuffix = QStringLiteral("s");
    return countdown;
}

// Finishes at once with the given result, so the button sees the send's outcome on the next
// event-loop turn.
QCoro::Task<bool> answering(bool sent) { co_return sent; }

}  // namespace

class TestSmsCodeBtn : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The login page's button and the card binding's: each counts as its caller says.
    void countsAsTheCallerSays_data() {
        QTest::addColumn<SmsCodeCountdown>("countdown");
        QTest::addColumn<QString>("idle");
        QTest::addColumn<QString>("counting");
        QTest::addColumn<QString>("again");
        QTest::newRow("login") << SmsCodeCountdown() << QStringLiteral("获取验证码")
                               << QStringLiteral("获取验证码（60 s）") << QStringLiteral("获取验证码");
        // With a 120-second countdown and no prefix, the counting text is just the number and "s".
        QTest::newRow("binding a card") << cardCountdown(120) << QStringLiteral("获取验证码") << QStringLiteral("120s")
                                        << QStringLiteral("重新获取验证码");
    }
    void countsAsTheCallerSays() {
        QFETCH(SmsCodeCountdown, countdown);
        QFETCH(QString, idle);
        QFETCH(QString, counting);
        QFETCH(QString, again);
        SmsCodeBtn button([] { return answering(true); }, nullptr, false, Theme::mutedText(), false, countdown);
        QCOMPARE(button.text(), idle);
        QTest::mouseClick(&button, Qt::LeftButton);
        QTRY_COMPARE(button.text(), counting);
        QVERIFY(!button.isEnabled());
        // label(0) is the text for zero seconds left, which for both rows is the again text.
        QCOMPARE(button.label(0), idle == again ? idle : again);
    }

    // Once the countdown has run out the button reads its "again" text and takes taps again.
    void runsOutToItsAgainText() {
        // Passing true with a one-second countdown shows the count before any click: "1s" at
        // construction, then the again text and an enabled button once it runs out.
        SmsCodeBtn button([] { return answering(true); }, nullptr, true, Theme::mutedText(), false, cardCountdown(1));
        QCOMPARE(button.text(), QStringLiteral("1s"));
        QTRY_COMPARE(button.text(), QStringLiteral("重新获取验证码"));
        QVERIFY(button.isEnabled());
    }

    void aFailedSendDoesNotCount() {
        SmsCodeBtn button([] { return answering(false); });
        QTest::mouseClick(&button, Qt::LeftButton);
        // Lets the coroutine's false answer reach the button; a failed send leaves no seconds
        // counting and the button idle and enabled.
        QCoreApplication::processEvents();
        QCOMPARE(button.secondsLeft(), 0);
        QCOMPARE(button.text(), QStringLiteral("获取验证码"));
        QVERIFY(button.isEnabled());
    }
};

QTEST_MAIN(TestSmsCodeBtn)
#include "tst_sms_code_btn.moc"
