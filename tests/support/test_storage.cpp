/*
 * Opens the store in the constructor and again on each reopen, always closing any open store
 * first; the destructor closes it.
 */
#include "support/test_storage.h"

#include "support/wait_for.h"

TestStorage::TestStorage(bool credentialStoreAnswers)
    : credentials_(std::make_shared<MemoryCredentialStore>(credentialStoreAnswers)) {
    open();
}

TestStorage::~TestStorage() { StorageManager::closeForTesting(); }

void TestStorage::open() {
    StorageManager::closeForTesting();
    TestAwait::waitFor(StorageManager::init(StorageManager::Options{settingsPath(), credentials_}));
}

void TestStorage::reopen() { open(); }
