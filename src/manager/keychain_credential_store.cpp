#include "manager/keychain_credential_store.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

#include <chrono>
#include <memory>

namespace {

// A credential store that never answers (a locked desktop, a hung D-Bus) must not hold up start-up.
constexpr std::chrono::milliseconds answerLimit{3000};

// Runs a keychain job and answers whether it finished, and with which error.
// The job stays owned by the caller, so that a read job's text can be taken afterwards.
QCoro::Task<std::optional<QKeychain::Error>> runJob(QKeychain::Job *job) {
    job->setAutoDelete(false);
    job->start();
    const auto finished = co_await qCoro(job, &QKeychain::Job::finished, answerLimit);
    if (!finished.has_value()) {
        co_return std::nullopt;
    }
    co_return job->error();
}

}  // namespace

KeychainCredentialStore::KeychainCredentialStore(QString service) : service_(std::move(service)) {}

QCoro::Task<CredentialStore::ReadResult> KeychainCredentialStore::read(QString key) {
    auto job = std::make_unique<QKeychain::ReadPasswordJob>(service_);
    job->setKey(key);
    const auto error = co_await runJob(job.get());
    if (error == QKeychain::EntryNotFound) {
        co_return ReadResult{true, QString()};
    }
    if (error != QKeychain::NoError) {
        co_return ReadResult{};
    }
    co_return ReadResult{true, job->textData()};
}

QCoro::Task<bool> KeychainCredentialStore::write(QString key, QString value) {
    auto job = std::make_unique<QKeychain::WritePasswordJob>(service_);
    job->setKey(key);
    job->setTextData(value);
    const auto error = co_await runJob(job.get());
    co_return error == QKeychain::NoError;
}

QCoro::Task<bool> KeychainCredentialStore::remove(QString key) {
    auto job = std::make_unique<QKeychain::DeletePasswordJob>(service_);
    job->setKey(key);
    const auto error = co_await runJob(job.get());
    co_return error == QKeychain::NoError || error == QKeychain::EntryNotFound;
}
