/*
 * Wraps an INI-format QSettings, creating its folder on construction and narrowing the file to
 * owner read and write after every sync.
 */
#include "manager/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

SettingsFile::SettingsFile(const QString &path) : settings_(path, QSettings::IniFormat) {
    QDir().mkpath(QFileInfo(path).absolutePath());
}

bool SettingsFile::sync() {
    settings_.sync();
    // Permissions can only be set on an existing file.
    if (QFile::exists(path())) {
        QFile::setPermissions(path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    return settings_.status() == QSettings::NoError;
}

QString SettingsFile::defaultPath() {
    return QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation) + QStringLiteral("/settings.ini");
}
