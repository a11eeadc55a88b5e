/*
 * Checks how ErrorClassifier and BaseModel turn a failure into a view-state error, a message and a
 * toast. A data table feeds each kind of HttpError, plus a plain std::runtime_error, through
 * classify and toastText. Further cases drive BaseModel through setBusy, setError, setIdle,
 * setEmpty, dispose and showErrorMessage, and watch its changed signal and the recorded feedback.
 * Together they show that the classified error is stored before changed fires, that a toast
 * arrives on a later event-loop turn, and that a disposed model neither signals nor toasts.
 */
#include "net/api/http_error.h"
#include "support/recording_feedback.h"
#include "view_model/base/base_model.h"
#include "view_model/view_state/error_classifier.h"

#include <QSignalSpy>
#include <QTimer>
#include <QTest>

#include <stdexcept>

// Registers std::exception_ptr with the meta-type system so it can be a QTest data column and be
// read back by QFETCH.
Q_DECLARE_METATYPE(std::exception_ptr)

namespace {

// Wraps an HttpError in an exception_ptr, the form classify and toastText take, just as a thrown
// error would reach them.
std::exception_ptr failure(const HttpError &error) { return std::make_exception_ptr(error); }

}  // namespace

class TestViewState : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a failure with its expected type, message and toast, and the toast need not
    // match the message. A cancelled request keeps its own message but gets the timeout toast, and
    // a failure that is no HttpError falls back to its what() text with no toast.
    void classification_data() {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<ViewStateErrorType>("type");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("toast");
        QTest::newRow("receive timeout") << failure(HttpError::timeout(HttpError::Kind::receiveTimeout, 10000))
                                         << ViewStateErrorType::networkTimeOutError << "连接超时" << "网络连接超时";
        QTest::newRow("connect timeout") << failure(HttpError::timeout(HttpError::Kind::connectTimeout, 10000))
                                         << ViewStateErrorType::networkTimeOutError << "连接超时" << "网络连接超时";
        QTest::newRow("bad response") << failure(HttpError::badResponse(502, {}, {}))
                                      << ViewStateErrorType::defaultError << "Http status error [502]"
                                      << "Http status error [502]";
        QTest::newRow("cancelled") << failure(HttpError::cancelled()) << ViewStateErrorType::defaultError
                                   << "Request cancelled" << "网络连接超时";
        QTest::newRow("envelope message")
            << failure(HttpError::notSuccess(NotSuccessException(QStringLiteral("该案件已被接单"))))
            << ViewStateErrorType::defaultError << "该案件已被接单" << "该案件已被接单";
        // With no message in the envelope, the message becomes the exception's own text and the
        // toast comes out empty.
        QTest::newRow("envelope without message")
            << failure(HttpError::notSuccess(NotSuccessException(std::nullopt))) << ViewStateErrorType::defaultError
            << "NotExpectedException{respData: null}" << "";
        QTest::newRow("socket error") << failure(HttpError::socket(QStringLiteral("Connection refused")))
                                      << ViewStateErrorType::networkTimeOutError << "网络错误" << "网络连接超时";
        QTest::newRow("other inner error") << failure(HttpError::otherError(QStringLiteral("FormatException: x")))
                                           << ViewStateErrorType::defaultError << "FormatException: x" << "出现未知错误";
        QTest::newRow("not a client error") << std::make_exception_ptr(std::runtime_error("boom"))
                                            << ViewStateErrorType::defaultError << "boom" << "";
    }
    void classification() {
        QFETCH(std::exception_ptr, error);
        QFETCH(ViewStateErrorType, type);
        QFETCH(QString, message);
        QFETCH(QString, toast);
        const ViewStateError classified = ErrorClassifier::classify(error);
        QCOMPARE(classified.errorType, type);
        QCOMPARE(classified.message, message);
        // errorMessage is not compared here; every row only requires it to be non-empty.
        QVERIFY(!classified.errorMessage.isEmpty());
        // value_or turns an absent toast into an empty string, so an empty expected toast accepts
        // both no toast and an empty one.
        QCOMPARE(ErrorClassifier::toastText(error, std::nullopt).value_or(QString()), toast);
    }

    void toastWithoutErrorShowsTheMessage() {
        RecordingFeedback feedback;
        BaseModel::showErrorToast(nullptr, QStringLiteral("请选择案件"));
        BaseModel::showErrorToast(nullptr, QString());
        BaseModel::showErrorToast(nullptr, std::nullopt);
        // Of the three calls, only the non-empty text is recorded, with an error prefix; an empty
        // string and nullopt show nothing.
        QCOMPARE(feedback.shown, QStringList{QStringLiteral("error:请选择案件")});
    }

    void timeoutErrorMessageGivesNetworkAdvice() {
        RecordingFeedback feedback;
        auto model = std::make_shared<BaseModel>();
        // A receive timeout classifies with the short timeout message, yet showErrorMessage posts
        // a longer network-advice toast with a toast prefix.
        model->setError(failure(HttpError::timeout(HttpError::Kind::receiveTimeout, 10000)));
        QCOMPARE(model->viewState(), ViewState::error);
        QCOMPARE(model->viewStateError()->message, QStringLiteral("连接超时"));
        model->showErrorMessage();
        QVERIFY(feedback.shown.isEmpty());  // on the next turn of the event loop
        // QTRY_COMPARE spins the event loop until the toast is recorded or its default timeout
        // ends.
        QTRY_COMPARE(feedback.shown, QStringList{QStringLiteral("toast:网络连接异常,请检查网络或稍后重试")});
    }

    // A closed page's model (its request ended as cancelled) tells nobody.
    void aDisposedModelShowsNoErrorMessage() {
        RecordingFeedback feedback;
        auto model = std::make_shared<BaseModel>();
        model->setError(failure(HttpError::timeout(HttpError::Kind::receiveTimeout, 10000)));
        // dispose comes after setError, so the model still holds an error when showErrorMessage is
        // asked to show it.
        model->dispose();
        model->showErrorMessage();
        bool turned = false;
        QTimer::singleShot(0, [&turned] { turned = true; });  // queued after any toast
        // Once the zero-delay timer has run, any toast queued earlier would already have been
        // recorded, so the empty list proves none was posted.
        QTRY_VERIFY(turned);
        QVERIFY(feedback.shown.isEmpty());
    }

    // A page rebuilds its error view while the model notifies: the classified error must be
    // there at that moment, or every kind shows the generic view.
    void errorIsStoredBeforeTheChangeIsSignalled_data() {
        QTest::addColumn<std::exception_ptr>("error");
        QTest::addColumn<ViewStateErrorType>("type");
        QTest::addColumn<QString>("message");
        QTest::newRow("network error") << failure(HttpError::socket(QStringLiteral("Network unreachable")))
                                       << ViewStateErrorType::networkTimeOutError << "网络错误";
        QTest::newRow("receive timeout") << failure(HttpError::timeout(HttpError::Kind::receiveTimeout, 10000))
                                         << ViewStateErrorType::networkTimeOutError << "连接超时";
        QTest::newRow("bad response") << failure(HttpError::badResponse(503, {}, {}))
                                      << ViewStateErrorType::defaultError << "Http status error [503]";
        QTest::newRow("not success with message")
            << failure(HttpError::notSuccess(NotSuccessException(QStringLiteral("机构不存在"))))
            << ViewStateErrorType::defaultError << "机构不存在";
        QTest::newRow("not a client error") << std::make_exception_ptr(std::runtime_error("boom"))
                                            << ViewStateErrorType::defaultError << "boom";
    }
    void errorIsStoredBeforeTheChangeIsSignalled() {
        QFETCH(std::exception_ptr, error);
        QFETCH(ViewStateErrorType, type);
        QFETCH(QString, message);
        auto model = std::make_shared<BaseModel>();
        // setBusy comes first, so setError is a real change from busy to error and emits changed.
        model->setBusy();
        QList<std::optional<ViewStateError>> seen;
        // The lambda reads the model inside the signal, as a rebuilding page would. A direct
        // same-thread connection runs it during setError, before setError returns.
        connect(model.get(), &BaseModel::changed, this, [&seen, &model] {
            if (model->isError()) {
                seen << model->viewStateError();
            }
        });
        model->setError(error);
        // Exactly one emission must find the model in error, and it must already carry the
        // classified type and message.
        QCOMPARE(seen.size(), 1);
        QVERIFY(seen.first().has_value());
        QCOMPARE(seen.first()->errorType, type);
        QCOMPARE(seen.first()->message, message);
    }

    void statesNotifyUntilDisposed() {
        auto model = std::make_shared<BaseModel>();
        QSignalSpy changes(model.get(), &BaseModel::changed);
        model->setBusy();
        // Busy, error and idle each emit once, and the cancelled error is dropped again when the
        // model goes idle.
        model->setError(failure(HttpError::cancelled()));
        model->setIdle();
        QCOMPARE(changes.size(), 3);
        QVERIFY(!model->viewStateError());
        model->dispose();
        // After dispose the state still changes to empty, but changed is no longer emitted, so the
        // count stays at three.
        model->setEmpty();
        QCOMPARE(model->viewState(), ViewState::empty);
        QCOMPARE(changes.size(), 3);
    }
};

// Runs the test object under a non-GUI application. The included moc output supplies the Q_OBJECT
// code for the test class declared here.
QTEST_GUILESS_MAIN(TestViewState)
#include "tst_view_state.moc"
