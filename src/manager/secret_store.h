#pragma once

#include "manager/credential_store.h"

#include "manager/settings_file.h"

#include <QString>

#include <chrono>
#include <memory>

// Holds one secret (the access token) in the credential store. When the store does not
// answer, the secret goes to the settings file under a fallback key instead (the settings
// file is owner-only), and that is logged once. Reads are answered from memory.
class SecretStore : public std::enable_shared_from_this<SecretStore> {
public:
    // A store that has not answered by then (a locked desktop, a hung D-Bus) counts as absent,
    // so that it cannot hold up start-up. Its operation is left to end by itself; a late answer
    // is dropped.
    static constexpr std::chrono::milliseconds defaultAnswerLimit{3000};

    SecretStore(SettingsFile &file, std::shared_ptr<CredentialStore> credentials, QString account,
                std::chrono::milliseconds answerLimit = defaultAnswerLimit);

    QCoro::Task<> load();
    QString value() const { return value_; }
    // Starts writing in the background; writes are applied one after another, newest last.
    void set(const QString &value);

private:
    QCoro::Task<> drain();
    QCoro::Task<bool> store(QString value);
    void useFallback(const QString &value);
    void dropFallback();

    SettingsFile &file_;
    std::shared_ptr<CredentialStore> credentials_;
    QString account_;
    std::chrono::milliseconds answerLimit_;
    QString value_;
    QString persisted_;
    bool writing_ = false;
    bool fallbackLogged_ = false;
};
