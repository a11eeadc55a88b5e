#include "support/dev_server_fixture.h"

#include "config/build_config.h"
#include "manager/storage_keys.h"
#include "manager/storage_manager.h"
#include "net/service/user_service.h"
#include "view_model/session/user_model.h"

#include <QStandardPaths>

DevServerFixture::DevServerFixture(QStringList serverArguments) : serverArguments_(std::move(serverArguments)) {}

DevServerFixture::~DevServerFixture() = default;

bool DevServerFixture::initTestCase() {
    QStandardPaths::setTestModeEnabled(true);
    if (!server_.start(serverArguments_)) {
        return false;
    }
    buildConfig().hosts.productionBaseUrl = server_.baseUrl();
    buildConfig().flavor = Flavor::production;
    return true;
}

void DevServerFixture::init() {
    storage_ = std::make_unique<TestStorage>();
    server_.clearFaults();
    server_.clearRecords();
}

void DevServerFixture::cleanup() { storage_.reset(); }

QJsonObject DevServerFixture::signIn(const QString &mobile) {
    const QJsonObject user = server_.signIn(mobile);
    StorageManager::putObject(StorageKeys::user, user);
    return user;
}

std::shared_ptr<UserModel> DevServerFixture::signedInUserModel(const QString &mobile) {
    signIn(mobile);
    return std::make_shared<UserModel>(UserService::instance());
}
