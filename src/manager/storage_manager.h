#pragma once

#include "manager/credential_store.h"
#include "manager/secret_store.h"
#include "manager/settings_file.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariant>

#include <memory>
#include <optional>

// The persistent key-value store: texts, booleans, lists of texts, and JSON objects
// stored as texts. Getters answer from memory at once; writers answer whether they wrote.
// The stored user's token is kept in the credential store, never in the plain file.
class StorageManager {
public:
    struct Options {
        QString settingsPath;                          // empty: the user's configuration location
        std::shared_ptr<CredentialStore> credentials;  // empty: the operating system's store
    };

    // Opens the store once for the process; later calls answer the same instance.
    static QCoro::Task<StorageManager *> init(Options options = {});
    // Closes the store so that a test can open another one.
    static void closeForTesting();

    static QString getString(const QString &key);
    static bool putString(const QString &key, const QString &value);
    static bool getBool(const QString &key, bool defValue = false);
    static bool putBool(const QString &key, bool value);
    static std::optional<QJsonObject> getObject(const QString &key);
    static bool putObject(const QString &key, const QJsonObject &object);
    static std::optional<QList<QJsonObject>> getObjectList(const QString &key);
    static bool putObjectList(const QString &key, const QList<QJsonObject> &list);
    static bool remove(const QString &key);

private:
    explicit StorageManager(const Options &options);
    static bool write(const QString &key, const QVariant &value);

    SettingsFile file_;
    std::shared_ptr<SecretStore> token_;
};
