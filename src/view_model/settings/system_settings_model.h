#pragma once

#include "model/entity/session/app_remote_version_info.h"
#include "view_model/base/base_model.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AppVersionService;
class UserModel;
class UserService;

// The settings panel: the news push switch, the size of the application's own cache and its
// clearing, the version and the update check. The cache is read and cleared off the UI thread.
class SystemSettingsModel : public BaseModel {
    Q_OBJECT
public:
    struct Services {
        UserService &users;
        AppVersionService &versions;
    };

    // `clearMemoryCaches` drops the pictures kept in memory when the cache is cleared.
    SystemSettingsModel(Services services, std::shared_ptr<UserModel> userModel,
                        std::function<void()> clearMemoryCaches = {});

    QString cacheSize() const { return cacheSize_; }
    QString versionName() const { return versionName_; }
    const std::optional<AppRemoteVersionInfo> &remoteVersion() const { return remoteVersion_; }
    bool newsStatus() const { return newsStatus_; }
    bool isHaveNewVersion() const { return remoteVersion_ && remoteVersion_->newVersionAvailable(); }

    // The stored push choice, the version and the cache size; then the update check, not awaited.
    QCoro::Task<> initData();
    // A failure is only logged.
    QCoro::Task<> checkUpdate();
    // Empties the cache folder and the pictures in memory, then reads the size again.
    QCoro::Task<> clearCacheFile();
    // Answers whether the server took the choice; a failure is told as a toast and changes nothing.
    QCoro::Task<bool> setNewsNotify(bool wanted);

private:
    QCoro::Task<> loadCacheSize();

    Services services_;
    std::shared_ptr<UserModel> userModel_;
    std::function<void()> clearMemoryCaches_;
    QString cacheSize_ = QStringLiteral("0K");
    QString versionName_ = QStringLiteral("1.0.0");
    std::optional<AppRemoteVersionInfo> remoteVersion_;
    bool newsStatus_ = true;
};
