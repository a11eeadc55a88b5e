#pragma once

#include "support/dev_server_process.h"
#include "support/test_storage.h"

#include <QJsonObject>
#include <QStringList>

#include <memory>

class UserModel;

// One devserver for a test binary, the client's configuration pointed at it, and a clean local
// store for every test. Call its three steps from the test's slots of the same names:
//   void initTestCase() { QVERIFY(fixture_.initTestCase()); }
//   void init() { fixture_.init(); }
//   void cleanup() { QVERIFY(fixture_.cleanup()); }
// A test that shows pages closes them before cleanup(), so that their models are disposed when
// their last requests end.
class DevServerFixture {
public:
    explicit DevServerFixture(QStringList serverArguments = {});
    ~DevServerFixture();

    // Test-mode standard paths, the devserver started, the production flavour's base URL set to it
    // (before anything creates the application's API client). False when the devserver did not start.
    bool initTestCase();
    // A fresh local store; the devserver's faults and records cleared.
    void init();
    // Ends every request the application's clients still have in flight, aborting those not
    // answered yet, so that no coroutine stays suspended after the test; then closes the local
    // store. False when a request was still running after the time allowed.
    [[nodiscard]] bool cleanup();

    DevServerProcess &server() { return server_; }
    QString baseUrl() const { return server_.baseUrl(); }
    // The local store of the running test (between init() and cleanup()).
    TestStorage &storage() { return *storage_; }

    // Signs a seeded user in on the devserver and stores the user with its token under "kUser",
    // as a login does; answers the stored record.
    QJsonObject signIn(const QString &mobile = DevServerProcess::demoMobile);
    // signIn(), and a new UserModel that reads the stored user.
    std::shared_ptr<UserModel> signedInUserModel(const QString &mobile = DevServerProcess::demoMobile);

private:
    QStringList serverArguments_;
    DevServerProcess server_;
    std::unique_ptr<TestStorage> storage_;
};
