#pragma once

#include "manager/credential_store.h"

#include "manager/settings_file.h"

#include <QString>

#include <memory>

// Holds one secret (the access token) in the credential store. When the store does not
// answer, the secret goes to the settings file under a fallback key instead (the settings
// file is owner-only), and that is logged once. Reads are answered from memory.
class SecretStore : public std::enable_shared_from_this<SecretStore> {
public:
    SecretStore(SettingsFile &file, std::shared_ptr<CredentialStore> credentials, QString account);

    QCoro::Task<> load();
    QString value() const { return value_; }
    // Starts writing in the background; writes are applied one after another, newest last.
    void set(const QString &value);

private:
    QCoro::Task<> drain();
    void useFallback(const QString &value);
    void dropFallback();

    SettingsFile &file_;
    std::shared_ptr<CredentialStore> credentials_;
    QString account_;
    QString value_;
    QString persisted_;
    bool writing_ = false;
    bool fallbackLogged_ = false;
};
