/*
 * Exercises the app's dialogs and feedback widgets on a fresh 1000x700 parent window, created and
 * exposed in init and destroyed in cleanup. Each test opens a dialog through a static show
 * function or DialogHelper and drives it with QTest keys and clicks. It then checks the callbacks,
 * the finished signal count, the geometry or the visibility. The coroutine tests run QCoro tasks
 * to completion with TestAwait::waitFor and watch the LoadingOverlay owned by a WindowFeedback.
 * Tests with a _data companion run once per row.
 */
#include "support/recording_feedback.h"
#include "support/wait_for.h"
#include "ui/components/app_bottom_buttons.h"
#include "ui/components/loading_overlay.h"
#include "ui/components/toast_host.h"
#include "ui/components/window_feedback.h"
#include "ui/dialog/action_list_dialog.h"
#include "ui/dialog/card_dialog.h"
#include "ui/dialog/center_alert.h"
#include "ui/dialog/dialog_helper.h"
#include "ui/dialog/progress_dialog.h"
#include "ui/dialog/right_window.h"
#include "ui/pages/session/splash_page.h"

#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <stdexcept>

#include <qcoro/qcorotimer.h>

namespace {

// Suspends briefly before throwing, so the exception reaches the awaiting code only after the task
// has really suspended, as an asynchronous failure would.
QCoro::Task<int> failingAction() {
    co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    throw std::runtime_error("提交失败");
}

// Resumes after 5 ms and yields 7, the number the progress test compares against.
QCoro::Task<int> succeedingAction() {
    co_await QCoro::sleepFor(std::chrono::milliseconds(5));
    co_return 7;
}

}  // namespace

class TestDialogs : public QObject {
    Q_OBJECT

private:
    // Parent of every dialog; it is rebuilt for each test so that no dialog from one test survives
    // into the next.
    std::unique_ptr<QWidget> window_;

private Q_SLOTS:
    // The window must be exposed before dialogs open, since tests rely on geometry and on mouse
    // positions inside mapped widgets.
    void init() {
        window_ = std::make_unique<QWidget>();
        window_->resize(1000, 700);
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    }
    // Destroying the window also destroys any dialogs still parented to it.
    void cleanup() { window_.reset(); }

    void nonDismissibleAlertIgnoresEscAndOutsideClicks() {
        bool confirmed = false;
        CenterAlert::Options options;
        options.title = QStringLiteral("账号安全提示");
        options.content = QStringLiteral("您的账号已在其他设备登录");
        options.confirmText = QStringLiteral("确定");
        options.dismissible = false;
        options.confirmCallback = [&confirmed] { confirmed = true; };
        // The QPointer becomes null once the alert deletes itself, which is how
        // QTRY_VERIFY(!alert) detects the close.
        QPointer<CenterAlert> alert = CenterAlert::show(window_.get(), options);
        QSignalSpy finished(alert.data(), &OverlayDialog::finished);

        // Escape and a click at (5,5), a corner of the overlay outside the centred card, are the
        // two ways a dismissible alert closes; both must do nothing here.
        QTest::keyClick(alert, Qt::Key_Escape);
        QTest::mouseClick(alert, Qt::LeftButton, {}, QPoint(5, 5));
        QVERIFY(alert->isVisible());
        QCOMPARE(finished.size(), 0);

        // The confirm button is found by its objectName; pressing it runs the callback and emits
        // finished exactly once.
        QTest::mouseClick(alert->findChild<QPushButton *>(QStringLiteral("alertConfirm")), Qt::LeftButton);
        QVERIFY(confirmed);
        QCOMPARE(finished.size(), 1);
        // QTRY_VERIFY keeps running the event loop because the alert's deletion is deferred.
        QTRY_VERIFY(!alert);
    }

    void dismissibleAlertClosesWithoutCallbacks() {
        bool called = false;
        CenterAlert::Options options;
        options.title = QStringLiteral("提示");
        options.confirmText = QStringLiteral("确认");
        options.cancel = QStringLiteral("取消");
        options.confirmCallback = [&called] { called = true; };
        options.cancelCallback = [&called] { called = true; };
        QPointer<CenterAlert> alert = CenterAlert::show(window_.get(), options);
        // An outside click closes a dismissible alert without running either callback, so called
        // stays false.
        QTest::mouseClick(alert, Qt::LeftButton, {}, QPoint(5, 5));
        QTRY_VERIFY(!alert);
        QVERIFY(!called);
    }

    void textInputRefusesAnEmptyText() {
        // RecordingFeedback collects messages as "kind:text" strings in shown, which lets the
        // empty-input prompt be compared.
        RecordingFeedback feedback;
        // The nested optional tells three outcomes apart: outer empty means the callback never
        // ran, inner empty means cancelled, inner value means the confirmed text.
        std::optional<std::optional<QString>> answer;
        CardDialog *dialog = DialogHelper::showTextInputDialog(
            window_.get(), QStringLiteral("请输入备注"), QStringLiteral("备注"), QString(), {},
            [&answer](std::optional<QString> text) { answer = text; });
        QPushButton *confirm = dialog->buttons()->confirmButton();
        // Confirming with no text shows an info message, leaves the callback uncalled and keeps
        // the dialog open.
        QTest::mouseClick(confirm, Qt::LeftButton);
        QCOMPARE(feedback.shown, QStringList{QStringLiteral("info:请输入内容")});
        QVERIFY(!answer);
        QVERIFY(dialog->isVisible());

        dialog->findChild<QPlainTextEdit *>(QStringLiteral("textInput"))->insertPlainText(QStringLiteral("已电话联系"));
        QTest::mouseClick(confirm, Qt::LeftButton);
        QCOMPARE(answer, std::optional<std::optional<QString>>(QStringLiteral("已电话联系")));
    }

    void textInputCancelAnswersNothing() {
        std::optional<std::optional<QString>> answer;
        CardDialog *dialog = DialogHelper::showTextInputDialog(window_.get(), QString(), QStringLiteral("备注"),
                                                               QStringLiteral("旧内容"), {},
                                                               [&answer](std::optional<QString> text) { answer = text; });
        // Cancel answers with an empty inner optional even though the dialog was opened with
        // existing text.
        QTest::mouseClick(dialog->buttons()->cancelButton(), Qt::LeftButton);
        QVERIFY(answer.has_value());
        QVERIFY(!answer->has_value());
    }

    void datePickerRange() {
        // Traced: 2024 - 10 = 2014 and 2024 + 10 = 2034, each on January 1, so the month and day
        // of the given date do not matter.
        const auto [first, last] = DialogHelper::datePickerRange(QDate(2024, 6, 15), 10);
        QCOMPARE(first, QDate(2014, 1, 1));
        QCOMPARE(last, QDate(2034, 1, 1));
        // With 50 years the first year is 2024 - 50 = 1974.
        const auto wide = DialogHelper::datePickerRange(QDate(2024, 6, 15), 50);
        QCOMPARE(wide.first, QDate(1974, 1, 1));
    }

    void datePickerAnswersToday() {
        std::optional<QDate> answer;
        CardDialog *dialog = DialogHelper::showDatePickerDialog(window_.get(), 10,
                                                                [&answer](std::optional<QDate> date) { answer = date; });
        // Confirming without touching the picker answers today's date, so the picker starts on
        // today.
        QTest::mouseClick(dialog->buttons()->confirmButton(), Qt::LeftButton);
        QCOMPARE(answer, std::optional<QDate>(QDate::currentDate()));
    }

    void actionListAnswersTheFirstOfEqualTexts() {
        std::optional<std::optional<int>> answer;
        // Two entries share a text; because the answer is an index, clicking the first of them
        // must give 0 and not 1.
        auto *dialog = static_cast<ActionListDialog *>(DialogHelper::showActionList(
            window_.get(), {QStringLiteral("张三"), QStringLiteral("张三"), QStringLiteral("李四")},
            [&answer](std::optional<int> index) { answer = index; }));
        QListWidget *list = dialog->list();
        // QListWidget items receive clicks through the viewport, so the click goes to the centre
        // of the item's visual rectangle there.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(0)).center());
        QCOMPARE(answer, std::optional<std::optional<int>>(0));
    }

    // An action sheet is as high as its entries, up to the window's height; only beyond that it scrolls.
    void actionSheetTakesTheHeightOfItsEntries_data() {
        QTest::addColumn<int>("entries");
        QTest::addColumn<bool>("scrolls");
        QTest::newRow("five payment modes") << 5 << false;
        QTest::newRow("ten entries") << 10 << false;
        QTest::newRow("forty entries") << 40 << true;
    }
    void actionSheetTakesTheHeightOfItsEntries() {
        QFETCH(int, entries);
        QFETCH(bool, scrolls);
        // The height stays 700, and that height sets the cap the sheet grows to before it scrolls.
        window_->resize(1100, 700);
        QStringList items;
        for (int i = 1; i <= entries; ++i) {
            items << QStringLiteral("还款方式%1").arg(i);
        }
        auto *dialog = static_cast<ActionListDialog *>(
            DialogHelper::showActionList(window_.get(), items, [](std::optional<int>) {}));
        QListWidget *list = dialog->list();
        // The card's geometry is in the dialog's coordinates, so it can be compared with
        // dialog->rect().
        const QRect sheet = dialog->card()->geometry();
        QVERIFY(dialog->rect().contains(sheet));
        if (scrolls) {
            QTRY_VERIFY(list->verticalScrollBar()->isVisible());
            return;
        }
        // Maps an item's rectangle from viewport coordinates to the dialog's and requires it to
        // lie wholly inside both the viewport and the card.
        const auto entryInside = [list, dialog, sheet](int row) {
            const QRect rect = list->visualItemRect(list->item(row));
            const QRect inSheet(list->viewport()->mapTo(dialog, rect.topLeft()), rect.size());
            return list->viewport()->rect().contains(rect) && sheet.contains(inSheet);
        };
        // Waits for the layout to settle on the first and last rows, then checks every row and
        // reports its text on failure.
        QTRY_VERIFY(entryInside(0) && entryInside(entries - 1));
        for (int row = 0; row < entries; ++row) {
            QVERIFY2(entryInside(row), qPrintable(items.at(row)));
        }
        QVERIFY(!list->verticalScrollBar()->isVisible());
        dialog->finish();
    }

    // The splash pictures take their design size on screen, drawn at the screen's pixel ratio.
    void splashPicturesHaveTheirSizeOnScreen() {
        // The page is parented to the window and built with default dependencies.
        auto *page = new SplashPage(SplashPage::Dependencies{}, window_.get());
        const QList<QLabel *> pictures = page->findChildren<QLabel *>();
        // Exactly two labels: the first holds the top picture, the last the bottom one.
        QCOMPARE(pictures.size(), 2);
        const QPixmap top = pictures.first()->pixmap();
        const QPixmap bottom = pictures.last()->pixmap();
        const qreal ratio = page->devicePixelRatioF();
        // top and bottom are QPixmap values, so they remain usable after the page is gone.
        delete page;  // before its sequence starts
        // deviceIndependentSize divides pixel size by the pixmap's ratio, so 160x190 holds on any
        // screen; at ratio 2 the pixmap is 320x380 pixels.
        QCOMPARE(top.deviceIndependentSize().toSize(), QSize(160, 190));
        QCOMPARE(bottom.deviceIndependentSize().toSize(), QSize(200, 24));
        QCOMPARE(top.devicePixelRatio(), ratio);
        // The pixel at half width and a quarter of the height must not be fully transparent, so
        // the picture is not blank.
        QVERIFY(!top.toImage().isNull() && top.toImage().pixelColor(top.width() / 2, top.height() / 4).alpha() > 0);
    }

    void paymentPickerOffersTheFiveModes() {
        std::optional<PaymentModeEnum> chosen;
        auto *dialog = static_cast<ActionListDialog *>(
            DialogHelper::showPaymentModelPicker(window_.get(), [&chosen](PaymentModeEnum mode) { chosen = mode; }));
        QListWidget *list = dialog->list();
        // Five entries; clicking the one at index 2 must map that row to PaymentModeEnum::alipay.
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->item(2)->text(), QStringLiteral("支付宝"));
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(2)).center());
        QCOMPARE(chosen, std::optional<PaymentModeEnum>(PaymentModeEnum::alipay));
    }

    void rightWindowAnswersItsOpener() {
        auto *content = new QPushButton(QStringLiteral("选择这张卡"));
        QVariant answer;
        // The content finds its enclosing RightWindow through RightWindow::of and finishes it with
        // a value, which reaches the opener's callback.
        QObject::connect(content, &QPushButton::clicked, content,
                         [content] { RightWindow::of(content)->finish(QStringLiteral("card-1")); });
        OverlayDialog *window = DialogHelper::showRightWindow(content, window_.get(), QStringLiteral("选择银行卡"), 2.6,
                                                              [&answer](const QVariant &value) { answer = value; });
        // Card width is the window width over the factor: 1000 / 2.6 ≈ 384.6, truncated to 384,
        // and x = 1000 - 384 = 616 puts it against the right edge; QTRY waits while it slides into
        // place.
        QTRY_COMPARE(window->card()->width(), int(1000 / 2.6));
        QTRY_COMPARE(window->card()->x(), 1000 - int(1000 / 2.6));
        QTest::mouseClick(content, Qt::LeftButton);
        QCOMPARE(answer, QVariant(QStringLiteral("card-1")));
    }

    void rightWindowClosesOnTheDimmedArea() {
        bool answered = false;
        QVariant answer = QStringLiteral("unset");
        QPointer<OverlayDialog> window = DialogHelper::showRightWindow(
            new QLabel(QStringLiteral("内容")), window_.get(), QStringLiteral("标题"), 2.6,
            [&](const QVariant &value) {
                answered = true;
                answer = value;
            });
        // The point (10,300) lies in the dimmed area left of the card, which starts near x 616.
        QTest::mouseClick(window, Qt::LeftButton, {}, QPoint(10, 300));
        QVERIFY(answered);
        // Closing that way still calls back, with an invalid QVariant that replaces "unset".
        QVERIFY(!answer.isValid());
    }

    // A loading display may say what runs ("正在清除") below its spinner; without a text it is the spinner alone.
    void loadingShowsItsText() {
        // While it exists, the WindowFeedback on the window receives Feedback's static calls and
        // shows them on its overlay.
        WindowFeedback feedback(window_.get());
        LoadingOverlay *overlay = feedback.overlay();
        Feedback::showLoading(QStringLiteral("正在清除"));
        QVERIFY(overlay->isVisible());
        QCOMPARE(overlay->text(), QStringLiteral("正在清除"));
        Feedback::dismissLoading();
        QVERIFY(!overlay->isVisible());
        // Showing without a text after one with a text leaves the overlay's text empty.
        Feedback::showLoading();
        QVERIFY(overlay->text().isEmpty());
        Feedback::dismissLoading();
    }

    void progressHidesTheOverlayAfterAFailure() {
        WindowFeedback feedback(window_.get());
        LoadingOverlay *overlay = feedback.overlay();
        bool failed = false;
        try {
            // waitFor passes the task's exception on, and the overlay must already be hidden when
            // it does.
            TestAwait::waitFor(showProgressDialog(failingAction()));
        } catch (const std::runtime_error &) {
            failed = true;
        }
        QVERIFY(failed);
        QVERIFY(!overlay->isVisible());
        // A successful run then returns the task's 7 and hides the overlay too.
        QCOMPARE(TestAwait::waitFor(showProgressDialog(succeedingAction())), 7);
        QVERIFY(!overlay->isVisible());
    }

    // An action that shows its own failure under the progress dialog: the message stays when the
    // spinner goes.
    void failureShownUnderProgressStays() {
        WindowFeedback feedback(window_.get());
        // Fails once its answer has come, as a request does.
        const auto failingWithMessage = []() -> QCoro::Task<bool> {
            // A zero-ms single-shot timer makes the coroutine resume from the event loop, so the
            // error comes after the progress spinner is up.
            QTimer answer;
            answer.setSingleShot(true);
            answer.start(0);
            co_await qCoro(&answer).waitForTimeout();
            Feedback::showError(QStringLiteral("该案件已被接单"));
            co_return false;
        };
        // The task answers false; the overlay stays visible with the error text rather than being
        // hidden along with the spinner.
        QVERIFY(!TestAwait::waitFor(showProgressDialog(failingWithMessage())));
        QVERIFY(feedback.overlay()->isVisible());
        QCOMPARE(feedback.overlay()->text(), QStringLiteral("该案件已被接单"));
    }

    void toastsStackAndPassClicksThrough() {
        ToastHost toasts(window_.get());
        toasts.show(QStringLiteral("提交成功"));
        toasts.show(QStringLiteral("网络连接异常,请检查网络或稍后重试"));
        const QList<QLabel *> shown = toasts.visibleToasts();
        QCOMPARE(shown.size(), 2);
        // Toasts ignore mouse input, so clicks reach the widgets beneath them.
        QVERIFY(shown[0]->testAttribute(Qt::WA_TransparentForMouseEvents));
        // The first toast lies wholly above the second and is centred on the window within 1 px.
        QVERIFY(shown[0]->geometry().bottom() < shown[1]->geometry().top());
        QVERIFY(qAbs(shown[0]->geometry().center().x() - window_->width() / 2) <= 1);
        // The wait covers the display time, a fade in and a fade out, plus 1500 ms of slack.
        QTRY_VERIFY_WITH_TIMEOUT(toasts.visibleToasts().isEmpty(), ToastHost::displayMs + 2 * ToastHost::fadeMs + 1500);
    }

    void statusDisplaysCloseAfterTwoSeconds() {
        WindowFeedback feedback(window_.get());
        feedback.showError(QStringLiteral("该案件已被接单"));
        QVERIFY(feedback.overlay()->isVisible());
        QCOMPARE(feedback.overlay()->text(), QStringLiteral("该案件已被接单"));
        // The overlay hides itself after LoadingOverlay::statusMs; the wait allows 1000 ms more.
        QTRY_VERIFY_WITH_TIMEOUT(!feedback.overlay()->isVisible(), LoadingOverlay::statusMs + 1000);
    }
};

// The moc include is needed because a Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(TestDialogs)
#include "tst_dialogs.moc"
