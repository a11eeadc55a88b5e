#include "manager/secret_store.h"

#include "manager/storage_keys.h"

#include <QDebug>

SecretStore::SecretStore(SettingsFile &file, std::shared_ptr<CredentialStore> credentials, QString account)
    : file_(file), credentials_(std::move(credentials)), account_(std::move(account)) {}

QCoro::Task<> SecretStore::load() {
    const auto fromStore = co_await credentials_->read(account_);
    const QString fromFallback = file_.settings().value(StorageKeys::userTokenFallback).toString();
    value_ = (fromStore.answered && !fromStore.value.isEmpty()) ? fromStore.value : fromFallback;
    persisted_ = value_;
    if (fromStore.answered && !fromFallback.isEmpty() && !value_.isEmpty()) {
        // An earlier run had to fall back; move the secret into the store now that it answers.
        persisted_ = QString();
        set(value_);
    }
}

void SecretStore::set(const QString &value) {
    value_ = value;
    if (!writing_) {
        drain();
    }
}

QCoro::Task<> SecretStore::drain() {
    auto keepAlive = shared_from_this();
    writing_ = true;
    while (persisted_ != value_) {
        const QString target = value_;
        const bool stored = target.isEmpty() ? co_await credentials_->remove(account_)
                                             : co_await credentials_->write(account_, target);
        if (stored) {
            dropFallback();
        } else {
            useFallback(target);
        }
        persisted_ = target;
    }
    writing_ = false;
}

void SecretStore::useFallback(const QString &value) {
    if (value.isEmpty()) {
        dropFallback();
        return;
    }
    if (!fallbackLogged_) {
        qDebug() << "SecretStore: no credential store answered; the token is kept in the owner-only settings file";
        fallbackLogged_ = true;
    }
    file_.settings().setValue(StorageKeys::userTokenFallback, value);
    file_.sync();
}

void SecretStore::dropFallback() {
    if (file_.settings().contains(StorageKeys::userTokenFallback)) {
        file_.settings().remove(StorageKeys::userTokenFallback);
        file_.sync();
    }
}
