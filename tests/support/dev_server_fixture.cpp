/*
 * Carries a devserver-backed test binary through its three phases: initTestCase() once, to start
 * the server and point the production configuration at it, then init() and cleanup() around each
 * test. Between init() and cleanup() a fresh TestStorage exists, and signIn() writes the
 * devserver's session record into it. cleanup() drains both application clients before dropping
 * that store and reports whether they went quiet in time.
 */
#include "support/dev_server_fixture.h"

#include "config/build_config.h"
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/api/api_client.h"
#include "net/api/file_client.h"
#include "net/service/user_service.h"
#include "ui/pages/page_routes.h"
#include "view_model/session/user_model.h"

#include <QStandardPaths>
#include <QTest>

namespace {

// Time for a request to end once aborted: an answer already arrived may still be decoding.
constexpr int requestEndTimeoutMs = 10000;

// Calls abortAll() on every poll, not just once, so a request started while waiting is aborted
// too; true once nothing is in flight, false after requestEndTimeoutMs.
bool endRequests(BaseHttp &client) {
    return QTest::qWaitFor(
        [&client] {
            client.abortAll();
            return client.requestsInFlight() == 0;
        },
        requestEndTimeoutMs);
}

}  // namespace

DevServerFixture::DevServerFixture(QStringList serverArguments) : serverArguments_(std::move(serverArguments)) {}

DevServerFixture::~DevServerFixture() = default;

bool DevServerFixture::initTestCase() {
    registerPageRoutes();
    QStandardPaths::setTestModeEnabled(true);
    if (!server_.start(serverArguments_)) {
        return false;
    }
    // The base URL and flavour go into the shared build configuration, so a client that reads its
    // production host afterwards addresses the devserver.
    buildConfig().hosts.productionBaseUrl = server_.baseUrl();
    buildConfig().flavor = Flavor::production;
    return true;
}

void DevServerFixture::init() {
    storage_ = std::make_unique<TestStorage>();
    server_.clearFaults();
    server_.clearRecords();
}

bool DevServerFixture::cleanup() {
    // Both clients are drained even when the first times out, and only then is the store reset.
    const bool apiRequestsEnded = endRequests(ApiClient::instance());
    const bool fileRequestsEnded = endRequests(FileClient::instance());
    storage_.reset();
    return apiRequestsEnded && fileRequestsEnded;
}

QJsonObject DevServerFixture::signIn(const QString &mobile) {
    const QJsonObject user = server_.signIn(mobile);
    StorageManager::putObject(StorageKeys::user, user);
    return user;
}

// The model is built after signIn() has stored the user, so it finds that record.
std::shared_ptr<UserModel> DevServerFixture::signedInUserModel(const QString &mobile) {
    signIn(mobile);
    return std::make_shared<UserModel>(UserService::instance());
}
