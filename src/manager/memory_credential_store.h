#pragma once

#include "manager/credential_store.h"

#include <QHash>

// An in-memory credential store; `available` false makes it behave like an absent one.
class MemoryCredentialStore final : public CredentialStore {
public:
    explicit MemoryCredentialStore(bool available = true) : available_(available) {}

    QCoro::Task<ReadResult> read(QString key) override;
    QCoro::Task<bool> write(QString key, QString value) override;
    QCoro::Task<bool> remove(QString key) override;

    QString valueOf(const QString &key) const { return values_.value(key); }

private:
    bool available_;
    QHash<QString, QString> values_;
};
