#pragma once

#include <QJsonObject>
#include <QJsonValue>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A devserver started for one test on a free loopback port, with its own fresh data.
class DevServerProcess {
public:
    DevServerProcess();
    ~DevServerProcess();

    bool start(const QStringList &extraArguments = {});
    QString baseUrl() const { return baseUrl_; }

    // Development endpoints, called synchronously.
    QJsonValue call(const QByteArray &method, const QString &path, const QJsonObject &body = {});
    void setFault(const QString &path, QJsonObject fault);
    void clearFaults();
    // Signs a seeded user in and answers the user record with its "accessToken".
    QJsonObject signIn(const QString &mobile);

    // The last SMS code the devserver printed for this mobile number (waits a little for it).
    QString lastSmsCode(const QString &mobile);

    static inline const QString demoMobile = QStringLiteral("13800138000");

private:
    QTemporaryDir dataDir_;
    QProcess process_;
    QString baseUrl_;
    QString output_;
};
