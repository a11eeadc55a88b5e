#pragma once

#include "support/demo_people.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <QUrl>

#include <optional>

// A devserver started for one test on a free loopback port, with its own fresh data.
class DevServerProcess {
public:
    // One HTTP exchange as it went over the wire; `status` is 0 when no answer came.
    struct Reply {
        int status = 0;
        QByteArray contentType;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;  // as received

        QJsonObject envelope() const;
        // The value of a response header (the name in any case), empty when absent.
        QByteArray header(const QByteArray &name) const;
    };
    using Headers = QList<QPair<QByteArray, QByteArray>>;

    DevServerProcess();
    ~DevServerProcess();

    bool start(const QStringList &extraArguments = {});
    QString baseUrl() const { return baseUrl_; }
    // The devserver's data directory (its database and stored files).
    QString dataDirectory() const { return dataDir_.path(); }

    // Any request to any address, waiting at most `timeoutMs` for its answer.
    Reply send(const QByteArray &method, const QUrl &url, const QByteArray &body = {}, const Headers &headers = {},
               int timeoutMs = 10000);

    // Development endpoints, called synchronously.
    QJsonValue call(const QByteArray &method, const QString &path, const QJsonObject &body = {});
    // {"delayMs", "status", "code", "msg", "body", "keepOpen", …} for the path below "/api", for the next
    // `count` requests (0: until cleared).
    void setFault(const QString &path, QJsonObject fault, int count = 0);
    void clearFaults();
    // Announces a version to the version check: {"optSystem", "versionCode", "version", "content",
    // "isForce", "fileSize", "path" (left out: a download from the devserver itself)}; answers the
    // announcement as the version check gives it to older builds.
    QJsonObject publishVersion(const QJsonObject &version);
    // Withdraws every announced version.
    void withdrawVersions();
    // Signs a seeded user in and answers the user record with its "accessToken".
    QJsonObject signIn(const QString &mobile);

    // What the devserver received since the last clearRecords(), oldest first: requests as
    // {"method", "path" (below "/api"), "query", "body"}, STOMP frames as {"direction", "command", "headers"}.
    QJsonArray requests();
    // The last of those requests to this path (below "/api"), if any.
    std::optional<QJsonObject> lastRequest(const QString &path);
    QJsonArray stompFrames();
    void clearRecords();
    // True once such a request (path below "/api") or such a frame from a client is recorded;
    // runs the event loop while it waits.
    bool waitForRequest(const QString &method, const QString &path, int timeoutMs = 15000);
    bool waitForStompFrame(const QString &command, int timeoutMs = 15000);

    // The last SMS code the devserver printed for this mobile number (waits a little for it).
    QString lastSmsCode(const QString &mobile);
    // Everything the devserver wrote to its error output so far (it is passed on to ours as well).
    QString errorOutput();

    static inline const QString demoMobile = DemoPeople::linMobile;

private:
    void passOnErrorOutput();

    QTemporaryDir dataDir_;
    QProcess process_;
    QString baseUrl_;
    QString output_;
    QString errorOutput_;
};
