/*
 * Backs the settings panel. initData reads the stored push choice, the version and the cache size,
 * then notifies listeners and starts the update check. The cache is sized and cleared on the
 * QtConcurrent pool and awaited through QCoro. setNewsNotify asks the server first and changes
 * local state only on success.
 */
#include "view_model/settings/system_settings_model.h"

#include "model/storage/sp_helper.h"
#include "net/service/app_version_service.h"
#include "net/service/user_service.h"
#include "util/file_util.h"
#include "util/platform_utils.h"
#include "view_model/session/user_model.h"
#include "view_model/view_state/error_classifier.h"

#include <QDebug>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

SystemSettingsModel::SystemSettingsModel(Services services, std::shared_ptr<UserModel> userModel,
                                         std::function<void()> clearMemoryCaches)
    : services_(services), userModel_(std::move(userModel)), clearMemoryCaches_(std::move(clearMemoryCaches)) {}

QCoro::Task<> SystemSettingsModel::initData() {
    auto keepAlive = shared_from_this();
    newsStatus_ = SpHelper::getNewsStatus();
    const QString version = PlatformUtils::getAppVersion();
    // An empty platform version keeps the default "1.0.0".
    if (!version.isEmpty()) {
        versionName_ = version;
    }
    // The size is awaited before the first notification, so listeners never see the "0K" default
    // once initData has notified.
    co_await loadCacheSize();
    notifyListeners();
    // The check is not awaited; it notifies on its own when the answer arrives.
    checkUpdate();
}

QCoro::Task<> SystemSettingsModel::loadCacheSize() {
    auto keepAlive = shared_from_this();
    const QString size = co_await QtConcurrent::run(&FileUtil::loadCacheFormatSize);
    // loadCacheSize does not notify; its callers do after it returns.
    cacheSize_ = size;
}

QCoro::Task<> SystemSettingsModel::checkUpdate() {
    auto keepAlive = shared_from_this();
    try {
        const AppRemoteVersionInfo info = co_await services_.versions.checkAppVersion(
            AppVersionService::optSystem(), PlatformUtils::getAppBundleId(), PlatformUtils::getAppBuildVersion());
        remoteVersion_ = info;
        notifyListeners();
    } catch (...) {
        // On failure remoteVersion_ keeps its previous value, so isHaveNewVersion is unchanged.
        qDebug().noquote() << ErrorClassifier::describe(std::current_exception());
    }
}

QCoro::Task<> SystemSettingsModel::clearCacheFile() {
    auto keepAlive = shared_from_this();
    // The files are cleared before the in-memory pictures are dropped and the size is read again.
    co_await QtConcurrent::run(&FileUtil::clearCache);
    if (clearMemoryCaches_) {
        clearMemoryCaches_();
    }
    co_await loadCacheSize();
    notifyListeners();
}

QCoro::Task<bool> SystemSettingsModel::setNewsNotify(bool wanted) {
    auto keepAlive = shared_from_this();
    // The flag sent is inverted: "0" turns pushes on and "1" turns them off.
    QCoro::Task<QJsonValue> request = services_.users.pushFlag(wanted ? QStringLiteral("0") : QStringLiteral("1"));
    const bool stored = co_await runAction(std::move(request), QString(), ActionFailure::toastAndErrorState);
    if (stored) {
        newsStatus_ = wanted;
        // The stored user is refreshed without awaiting, so its pushFlag catches up with the new
        // choice.
        userModel_->refreshUser();
        notifyListeners();
    }
    co_return stored;
}
