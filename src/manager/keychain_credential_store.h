/*
 * Declares the QtKeychain-backed store; each job it creates gets the service name kept in service_
 * and the caller's key.
 */
#pragma once

#include "manager/credential_store.h"

// The operating system's credential store through QtKeychain.
class KeychainCredentialStore final : public CredentialStore {
public:
    explicit KeychainCredentialStore(QString service);

    QCoro::Task<ReadResult> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;

private:
    QString service_;
};
