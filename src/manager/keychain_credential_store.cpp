#include "manager/keychain_credential_store.h"

#include <qcoro/qcorosignal.h>
#include <qt6keychain/keychain.h>

#include <memory>

namespace {

// Runs a keychain job to its end and answers its error. The job is deleted only after it
// finished: QtKeychain's Secret Service and GNOME Keyring back-ends hand the job to asynchronous
// callbacks that nothing cancels, so a job deleted while it runs is written to after it is gone.
// A store that never answers keeps its job for good; SecretStore stops waiting for it.
QCoro::Task<QKeychain::Error> runJob(QKeychain::Job *job) {
    job->setAutoDelete(false);
    job->start();
    co_await qCoro(job, &QKeychain::Job::finished);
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
