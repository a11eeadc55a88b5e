/*
 * Serves reads and writes from a hash, and when constructed unavailable answers like an
 * unreachable store: reads unanswered, writes and removals false.
 */
#include "manager/memory_credential_store.h"

QCoro::Task<CredentialStore::ReadResult> MemoryCredentialStore::read(QString key) {
    if (!available_) {
        co_return ReadResult{};
    }
    // A missing key answers an empty value.
    co_return ReadResult{true, values_.value(key)};
}

QCoro::Task<bool> MemoryCredentialStore::write(QString key, QString value) {
    if (!available_) {
        co_return false;
    }
    values_.insert(key, value);
    co_return true;
}

QCoro::Task<bool> MemoryCredentialStore::remove(QString key) {
    if (!available_) {
        co_return false;
    }
    values_.remove(key);
    co_return true;
}
