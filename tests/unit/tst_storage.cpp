/*
 * Tests the StorageManager key-value facade, the per-user helpers in SpHelper, and where the
 * user's access token is kept. The token goes to a credential store when one is given; otherwise
 * it goes to the settings file, which only its owner can read. Most slots first create a
 * TestStorage and call its reopen to check that values survive being loaded again. The last slot
 * drives SecretStore directly with a credential store that answers nothing until a gate signal
 * fires, to check the time limit and that late answers are ignored.
 */
#include "manager/secret_store.h"
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "model/storage/sp_helper.h"
#include "support/test_storage.h"
#include "support/wait_for.h"
#include "util/platform_utils.h"

#include <QFile>
#include <QJsonObject>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <qcoro/qcorosignal.h>

using namespace std::chrono_literals;

namespace {

// The id is derived from the mobile, so records built with different mobiles are different users,
// and the token is stored under accessToken.
QJsonObject userRecord(const QString &mobile, const QString &token) {
    return QJsonObject{{QStringLiteral("id"), QStringLiteral("u-") + mobile},
                       {QStringLiteral("mobile"), mobile},
                       {QStringLiteral("employeeName"), QStringLiteral("林清岚")},
                       {QStringLiteral("accessToken"), token}};
}

// Reads the raw bytes on disk, so the tests can check what actually reached the file rather than
// what the store returns.
QByteArray fileText(const QString &path) {
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    return file.readAll();
}

// Holds a silent store's operations until the test lets them answer.
class Gate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    // Each emit resumes every operation that is waiting on it at that moment; an operation that
    // starts later waits for the next emit.
    void opened();
};

// A credential store that does not answer (a locked desktop, a hung D-Bus) until its gate opens.
class SilentCredentialStore final : public CredentialStore {
public:
    QCoro::Task<ReadResult> read(QString key) override {
        co_await qCoro(&gate, &Gate::opened);
        // Counts the operations that have resumed, so the test can tell when a late answer has
        // arrived.
        ++lateAnswers;
        // Answers with a token that differs from the fallback, so any late read that took effect
        // would show up in the value.
        co_return ReadResult{true, QStringLiteral("late-token")};
    }
    QCoro::Task<bool> write(QString key, QString value) override {
        co_await qCoro(&gate, &Gate::opened);
        ++lateAnswers;
        co_return true;
    }
    QCoro::Task<bool> remove(QString key) override {
        co_await qCoro(&gate, &Gate::opened);
        ++lateAnswers;
        co_return true;
    }

    Gate gate;
    int lateAnswers = 0;
};

}  // namespace

class TestStorage_ : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Test mode points QStandardPaths at test locations, so the user's real settings are not
    // touched.
    void initTestCase() { QStandardPaths::setTestModeEnabled(true); }

    void closedStoreAnswersDefaults() {
        // With the store closed, reads give the supplied default or an empty value, and writes and
        // removes report false.
        StorageManager::closeForTesting();
        QCOMPARE(StorageManager::getString(StorageKeys::loginName), QString());
        QCOMPARE(StorageManager::getBool(StorageKeys::newsStatus, true), true);
        QVERIFY(!StorageManager::getObject(StorageKeys::user));
        QVERIFY(!StorageManager::putString(StorageKeys::loginName, QStringLiteral("x")));
        QVERIFY(!StorageManager::remove(StorageKeys::user));
    }

    void signedOutDefaults() {
        TestStorage storage;
        QCOMPARE(SpHelper::getUserToken(), QString());
        // With no user stored, the per-user suffix is empty, which leaves only the base key with a
        // trailing underscore.
        QCOMPARE(SpHelper::perUserKey(StorageKeys::selectCompanyId), QStringLiteral("kSelectCompanyId_"));
        QCOMPARE(SpHelper::perUserKey(StorageKeys::companyList), QStringLiteral("kCompanyList_"));
        QCOMPARE(SpHelper::getNewsStatus(), true);
        QCOMPARE(SpHelper::getUserAgree(), false);
        // setUserAgree takes no value; it can only set the flag to true.
        SpHelper::setUserAgree();
        QCOMPARE(SpHelper::getUserAgree(), true);
    }

    void perUserKeysKeepSelectionsApart() {
        TestStorage storage;
        StorageManager::putObject(StorageKeys::user, userRecord(QStringLiteral("13800138000"), QStringLiteral("t1")));
        SpHelper::setSelectCompanyId(QStringLiteral("c-1"));
        StorageManager::putObject(StorageKeys::user, userRecord(QStringLiteral("13900139000"), QStringLiteral("t2")));
        // The selection is keyed by the stored user's mobile, so switching users hides the first
        // choice and switching back finds it again.
        QCOMPARE(SpHelper::getSelectCompanyId(), QString());
        SpHelper::setSelectCompanyId(QStringLiteral("c-2"));
        StorageManager::putObject(StorageKeys::user, userRecord(QStringLiteral("13800138000"), QStringLiteral("t3")));
        QCOMPARE(SpHelper::getSelectCompanyId(), QStringLiteral("c-1"));
        // The second user's choice is stored under the base key followed by that user's mobile.
        QCOMPARE(StorageManager::getString(QStringLiteral("kSelectCompanyId_13900139000")), QStringLiteral("c-2"));
    }

    void userGettersReadTheStoredUser() {
        TestStorage storage;
        StorageManager::putObject(StorageKeys::user, userRecord(QStringLiteral("13800138000"), QStringLiteral("tok")));
        QCOMPARE(SpHelper::getUserToken(), QStringLiteral("tok"));
        QCOMPARE(SpHelper::getUserId(), QStringLiteral("u-13800138000"));
        QCOMPARE(SpHelper::getUserName(), QStringLiteral("林清岚"));
        QCOMPARE(SpHelper::getUserMobile(), QStringLiteral("13800138000"));
        // Removing the user record sends every getter back to an empty value.
        StorageManager::remove(StorageKeys::user);
        QCOMPARE(SpHelper::getUserToken(), QString());
        QCOMPARE(SpHelper::getUserMobile(), QString());
    }

    void unreadableUserReadsAsSignedOut_data() {
        QTest::addColumn<QString>("stored");
        QTest::newRow("empty text") << "";
        QTest::newRow("not JSON") << "{\"id\": \"u1\", broken";
        QTest::newRow("a JSON list") << "[1, 2]";
    }
    void unreadableUserReadsAsSignedOut() {
        QFETCH(QString, stored);
        TestStorage storage;
        StorageManager::putString(StorageKeys::user, stored);
        // Reopening forces the stored text to be read back; any text that is not a JSON object
        // reads as no user.
        storage.reopen();
        QVERIFY(!SpHelper::getUserJson());
        QCOMPARE(SpHelper::getUserToken(), QString());
    }

    void objectListsRoundTrip() {
        TestStorage storage;
        // An absent key gives no list at all, not an empty list.
        QVERIFY(!StorageManager::getObjectList(QStringLiteral("kCompanyList_")));
        const QList<QJsonObject> list{QJsonObject{{QStringLiteral("id"), QStringLiteral("c1")}},
                                      QJsonObject{{QStringLiteral("companyName"), QStringLiteral("西湖区人民调解委员会")}}};
        QVERIFY(StorageManager::putObjectList(QStringLiteral("kCompanyList_"), list));
        storage.reopen();
        QCOMPARE(StorageManager::getObjectList(QStringLiteral("kCompanyList_")).value(), list);
    }

    void deviceIdIsKeptForEver() {
        TestStorage storage;
        const QString first = PlatformUtils::getDeviceId();
        QVERIFY(first.startsWith(PlatformUtils::getDevicePlatform() + QLatin1Char('-')));
        // The length check is the six characters of "linux-" plus eight, whatever the platform
        // prefix actually is.
        QVERIFY(first.size() >= QStringLiteral("linux-").size() + 8);
        storage.reopen();
        // The same id after reopening shows that it is kept under deviceId and not generated
        // again.
        QCOMPARE(PlatformUtils::getDeviceId(), first);
        QCOMPARE(StorageManager::getString(StorageKeys::deviceId), first);
    }

    // With a credential store that answers, the plain file never holds the token.
    void tokenGoesToTheCredentialStore() {
        TestStorage storage;
        const QString token = QStringLiteral("secret-token-8f3a");
        StorageManager::putObject(StorageKeys::user, userRecord(QStringLiteral("13800138000"), token));
        // The token is kept in the credential store under the key kUser.accessToken.
        QCOMPARE(storage.credentials().valueOf(QStringLiteral("kUser.accessToken")), token);
        // The settings file holds the rest of the record, the mobile included, but never the token
        // text.
        QVERIFY(!fileText(storage.settingsPath()).contains(token.toUtf8()));
        QVERIFY(fileText(storage.settingsPath()).contains("13800138000"));

        storage.reopen();
        QCOMPARE(SpHelper::getUserToken(), token);
        StorageManager::remove(StorageKeys::user);
        // Removing the user also deletes the credential entry.
        QCOMPARE(storage.credentials().valueOf(QStringLiteral("kUser.accessToken")), QString());
    }

    // Without one, the token falls back to the settings file, which only its owner can read.
    void fallbackFileIsOwnerOnly() {
        // Passing false sets up storage without a credential store, so the token has to go into
        // the settings file.
        TestStorage storage(false);
        const QString token = QStringLiteral("fallback-token-77");
        StorageManager::putObject(StorageKeys::user, userRecord(QStringLiteral("13800138000"), token));
        QVERIFY(fileText(storage.settingsPath()).contains(token.toUtf8()));
        const auto permissions = QFile::permissions(storage.settingsPath());
        // No group or other permission bit may be set, for reading or for writing.
        QCOMPARE(permissions & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                QFileDevice::WriteOther),
                 QFileDevice::Permissions());
        QVERIFY(permissions & QFileDevice::ReadOwner);

        storage.reopen();
        QCOMPARE(SpHelper::getUserToken(), token);
        StorageManager::remove(StorageKeys::user);
        // Removing the user also takes the fallback token out of the file.
        QVERIFY(!fileText(storage.settingsPath()).contains(token.toUtf8()));
    }

    // A store that does not answer counts as absent once its time is up; what it says later is dropped.
    void silentCredentialStoreDoesNotHoldUpStartUp() {
        QTemporaryDir dir;
        SettingsFile file(dir.filePath(QStringLiteral("settings.ini")));
        // The fallback is written before the SecretStore exists, so load has a value to fall back
        // on.
        file.settings().setValue(StorageKeys::userTokenFallback, QStringLiteral("fallback-token"));
        file.sync();
        auto credentials = std::make_shared<SilentCredentialStore>();
        // 50 ms is how long load waits for the credential store before it settles on the fallback.
        auto secret = std::make_shared<SecretStore>(file, credentials, QStringLiteral("kUser.accessToken"), 50ms);

        // The gate is still shut, so load can only finish here by running out of time.
        TestAwait::waitFor(secret->load());
        QCOMPARE(secret->value(), QStringLiteral("fallback-token"));

        Q_EMIT credentials->gate.opened();
        // Opening the gate lets the pending read answer late-token, but the value must stay the
        // fallback.
        QTRY_COMPARE(credentials->lateAnswers, 1);
        QCOMPARE(secret->value(), QStringLiteral("fallback-token"));

        secret->set(QStringLiteral("new-token"));
        // set writes the fallback file without waiting, as the file changes while the credential
        // write is still held at the gate.
        QTRY_COMPARE(file.settings().value(StorageKeys::userTokenFallback).toString(), QStringLiteral("new-token"));
        Q_EMIT credentials->gate.opened();
        // Only the write is waiting this time, so the count rises by one to 2, and its late answer
        // must change neither the value nor the file.
        QTRY_COMPARE(credentials->lateAnswers, 2);
        QCOMPARE(secret->value(), QStringLiteral("new-token"));
        QCOMPARE(file.settings().value(StorageKeys::userTokenFallback).toString(), QStringLiteral("new-token"));
    }
};

QTEST_GUILESS_MAIN(TestStorage_)
#include "tst_storage.moc"
