#pragma once

#include <QSettings>
#include <QString>

// The plain settings file of the local store. It is readable by its owner only,
// because it may have to hold the token when no credential store answers.
class SettingsFile {
public:
    explicit SettingsFile(const QString &path);

    QSettings &settings() { return settings_; }
    // Writes pending changes and keeps the file owner-only; true when written.
    bool sync();
    QString path() const { return settings_.fileName(); }

    static QString defaultPath();

private:
    QSettings settings_;
};
