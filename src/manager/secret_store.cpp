#include "manager/secret_store.h"

#include "manager/storage_keys.h"

#include <QDebug>
#include <QTimer>

#include <coroutine>
#include <optional>
#include <utility>

namespace {

// The answer of one credential-store operation, or none once the time limit passed first.
template <typename T>
struct Race {
    std::optional<T> answer;
    bool settled = false;
    std::coroutine_handle<> waiter;

    void settle() {
        if (settled) {
            return;
        }
        settled = true;
        if (waiter) {
            std::exchange(waiter, {}).resume();
        }
    }
};

template <typename T>
struct RaceAwaiter {
    std::shared_ptr<Race<T>> race;

    bool await_ready() const noexcept { return race->settled; }
    void await_suspend(std::coroutine_handle<> waiter) noexcept { race->waiter = waiter; }
    std::optional<T> await_resume() { return std::move(race->answer); }
};

// Keeps the store alive for as long as its operation runs, however late that is.
template <typename T>
QCoro::Task<> runOperation(std::shared_ptr<Race<T>> race, std::shared_ptr<CredentialStore> store,
                           QCoro::Task<T> operation) {
    try {
        T answer = co_await operation;
        if (!race->settled) {
            race->answer = std::move(answer);
        }
    } catch (...) {
        // a failed operation is an operation without an answer
    }
    race->settle();
}

// The operation's answer if it comes within `limit`. An operation is never cancelled: a
// keychain job may not be deleted while it runs (QtKeychain's Secret Service back-end hands
// the job to callbacks that cannot be cancelled), so a late one runs on and its answer is dropped.
template <typename T>
QCoro::Task<std::optional<T>> answerWithin(std::shared_ptr<CredentialStore> store, QCoro::Task<T> operation,
                                           std::chrono::milliseconds limit) {
    auto race = std::make_shared<Race<T>>();
    runOperation(race, std::move(store), std::move(operation));
    QTimer::singleShot(limit, [race] { race->settle(); });
    // A named awaiter: GCC 12 destroys a temporary one twice, which would drop a reference too many.
    RaceAwaiter<T> awaiter{race};
    std::optional<T> answer = co_await awaiter;
    co_return answer;
}

}  // namespace

SecretStore::SecretStore(SettingsFile &file, std::shared_ptr<CredentialStore> credentials, QString account,
                         std::chrono::milliseconds answerLimit)
    : file_(file), credentials_(std::move(credentials)), account_(std::move(account)), answerLimit_(answerLimit) {}

QCoro::Task<> SecretStore::load() {
    auto keepAlive = shared_from_this();
    const auto answer = co_await answerWithin(credentials_, credentials_->read(account_), answerLimit_);
    if (!answer) {
        qDebug() << "SecretStore: the credential store did not answer within" << answerLimit_.count() << "ms";
    }
    const CredentialStore::ReadResult fromStore = answer.value_or(CredentialStore::ReadResult{});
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
        const bool stored = co_await store(target);
        if (stored) {
            dropFallback();
        } else {
            useFallback(target);
        }
        persisted_ = target;
    }
    writing_ = false;
}

// Writes the secret, or removes it for an empty value; false when the store did not take it in time.
QCoro::Task<bool> SecretStore::store(QString value) {
    auto operation = value.isEmpty() ? credentials_->remove(account_) : credentials_->write(account_, value);
    const std::optional<bool> stored = co_await answerWithin(credentials_, std::move(operation), answerLimit_);
    co_return stored.value_or(false);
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
