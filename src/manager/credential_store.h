#pragma once

#include <QString>

#include <qcoro/qcorotask.h>

// A store for secrets (the operating system's credential store, or a stand-in in tests).
class CredentialStore {
public:
    struct ReadResult {
        bool answered = false;  // false: the store could not be reached
        QString value;          // empty when the store holds no entry
    };

    virtual ~CredentialStore() = default;
    virtual QCoro::Task<ReadResult> read(QString key) = 0;
    virtual QCoro::Task<bool> write(QString key, QString value) = 0;
    virtual QCoro::Task<bool> remove(QString key) = 0;
};
