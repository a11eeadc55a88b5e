#pragma once

#include "manager/memory_credential_store.h"
#include "manager/storage_manager.h"

#include <QTemporaryDir>

#include <memory>

// Opens the local store on a temporary settings file with an in-memory credential store.
class TestStorage {
public:
    explicit TestStorage(bool credentialStoreAnswers = true);
    ~TestStorage();

    QString settingsPath() const { return dir_.filePath(QStringLiteral("settings.ini")); }
    MemoryCredentialStore &credentials() { return *credentials_; }
    // Closes and opens the store again on the same files, as a new start would.
    void reopen();

private:
    void open();

    QTemporaryDir dir_;
    std::shared_ptr<MemoryCredentialStore> credentials_;
};
