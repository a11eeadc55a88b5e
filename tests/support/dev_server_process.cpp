/*
 * Runs the devserver as a child process and talks to it over HTTP. start() launches it with port 0
 * and reads the address it prints on standard output. send() makes one blocking request, and
 * call() wraps it for the development endpoints, returning the envelope's "data". Faults,
 * versions, sessions and the request and STOMP-frame records all go through call(). The server's
 * error output is echoed to ours as it arrives and kept for errorOutput().
 */
#include "support/dev_server_process.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTest>

#include <cstdio>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/prctl.h>
#endif

namespace {

bool anyMatches(const QJsonArray &records, const std::function<bool(const QJsonObject &)> &matches) {
    for (const QJsonValue &record : records) {
        if (matches(record.toObject())) {
            return true;
        }
    }
    return false;
}

}  // namespace

// A body that is not a JSON object yields an empty object, so call() then answers an undefined
// value.
QJsonObject DevServerProcess::Reply::envelope() const { return QJsonDocument::fromJson(body).object(); }

QByteArray DevServerProcess::Reply::header(const QByteArray &name) const {
    for (const auto &[headerName, value] : headers) {
        if (headerName.compare(name, Qt::CaseInsensitive) == 0) {
            return value;
        }
    }
    return {};
}

DevServerProcess::DevServerProcess() {
    // The slot's context is process_, so the connection ends with the process object.
    QObject::connect(&process_, &QProcess::readyReadStandardError, &process_, [this] { passOnErrorOutput(); });
}

DevServerProcess::~DevServerProcess() {
    // Disconnecting first keeps the slot from running during kill and wait; whatever error output
    // is left is collected once by the final call.
    process_.disconnect();
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(3000);
    }
    passOnErrorOutput();
}

bool DevServerProcess::start(const QStringList &extraArguments) {
    process_.setProgram(QStringLiteral(CHENGLAN_DEVSERVER_PATH));
    // Port 0 leaves the choice of port to the devserver, which reports it as "listening on
    // <address>".
    process_.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"),
                                      dataDir_.path(), QStringLiteral("--dev-endpoints")} +
                          extraArguments);
#ifdef Q_OS_LINUX
    // A test that aborts (a failed assertion under a sanitizer) takes its devserver with it.
    process_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
#endif
    process_.start();
    if (!process_.waitForStarted(5000)) {
        return false;
    }
    static const QRegularExpression address(QStringLiteral("listening on (\\S+)"));
    QByteArray output;
    // Seeding the demo data takes seconds under the sanitizers on a loaded machine.
    while (process_.waitForReadyRead(60000)) {
        output += process_.readAllStandardOutput();
        const auto match = address.match(QString::fromUtf8(output));
        if (match.hasMatch()) {
            baseUrl_ = match.captured(1);
            return true;
        }
    }
    return false;
}

DevServerProcess::Reply DevServerProcess::send(const QByteArray &method, const QUrl &url, const QByteArray &body,
                                               const Headers &headers, int timeoutMs) {
    QNetworkAccessManager network;
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    for (const auto &[name, value] : headers) {
        request.setRawHeader(name, value);
    }
    request.setTransferTimeout(timeoutMs);
    // A nested event loop makes the call blocking. The transfer timeout aborts the reply when
    // nothing moves for timeoutMs; the reply then carries no status attribute, so status reads 0.
    QNetworkReply *reply = network.sendCustomRequest(request, method, body);
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    // A reply already finished has emitted finished() before the connection, so entering the loop
    // would wait forever.
    if (!reply->isFinished()) {
        loop.exec();
    }
    Reply answer;
    answer.status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    answer.contentType = reply->header(QNetworkRequest::ContentTypeHeader).toByteArray();
    // Guarded because reading from a reply that is no longer open yields nothing useful.
    answer.body = reply->isOpen() ? reply->readAll() : QByteArray();
    answer.headers = reply->rawHeaderPairs();
    reply->deleteLater();
    return answer;
}

QJsonValue DevServerProcess::call(const QByteArray &method, const QString &path, const QJsonObject &body) {
    // Even a GET or DELETE sends a body, "{}" for the default empty object.
    const Reply reply = send(method, QUrl(baseUrl_ + path), QJsonDocument(body).toJson(QJsonDocument::Compact));
    return reply.envelope().value(QStringLiteral("data"));
}

void DevServerProcess::setFault(const QString &path, QJsonObject fault, int count) {
    fault.insert(QStringLiteral("path"), path);
    // A count of 0 or less leaves "count" out, which the header describes as lasting until
    // cleared.
    if (count > 0) {
        fault.insert(QStringLiteral("count"), count);
    }
    call("POST", QStringLiteral("/dev/faults"), fault);
}

void DevServerProcess::clearFaults() { call("DELETE", QStringLiteral("/dev/faults")); }

QJsonObject DevServerProcess::publishVersion(const QJsonObject &version) {
    return call("POST", QStringLiteral("/dev/versions"), version).toObject();
}

void DevServerProcess::withdrawVersions() { call("DELETE", QStringLiteral("/dev/versions")); }

QJsonObject DevServerProcess::signIn(const QString &mobile) {
    return call("POST", QStringLiteral("/dev/session?mobile=") + mobile).toObject().value(QStringLiteral("user")).toObject();
}

QJsonArray DevServerProcess::requests() { return call("GET", QStringLiteral("/dev/requests")).toArray(); }

std::optional<QJsonObject> DevServerProcess::lastRequest(const QString &path) {
    const QJsonArray recorded = requests();
    // Records are oldest first, so scanning backwards returns the most recent match.
    for (qsizetype i = recorded.size() - 1; i >= 0; --i) {
        const QJsonObject request = recorded.at(i).toObject();
        if (request.value(QStringLiteral("path")).toString() == path) {
            return request;
        }
    }
    return std::nullopt;
}

QJsonArray DevServerProcess::stompFrames() { return call("GET", QStringLiteral("/dev/stompFrames")).toArray(); }

void DevServerProcess::clearRecords() {
    call("DELETE", QStringLiteral("/dev/requests"));
    call("DELETE", QStringLiteral("/dev/stompFrames"));
}

bool DevServerProcess::waitForRequest(const QString &method, const QString &path, int timeoutMs) {
    const auto matches = [&](const QJsonObject &request) {
        return request.value(QStringLiteral("method")).toString() == method &&
               request.value(QStringLiteral("path")).toString() == path;
    };
    // Each poll fetches the whole record list again over HTTP.
    return QTest::qWaitFor([&] { return anyMatches(requests(), matches); }, timeoutMs);
}

bool DevServerProcess::waitForStompFrame(const QString &command, int timeoutMs) {
    const auto matches = [&](const QJsonObject &frame) {
        // Only frames the devserver received, that is, frames sent by a client, count.
        return frame.value(QStringLiteral("direction")).toString() == QLatin1String("received") &&
               frame.value(QStringLiteral("command")).toString() == command;
    };
    return QTest::qWaitFor([&] { return anyMatches(stompFrames(), matches); }, timeoutMs);
}

QString DevServerProcess::lastSmsCode(const QString &mobile) {
    // It matches six-digit codes; the last match wins, so a resent code replaces an earlier one.
    // Up to 50 waits of at most 100 ms give roughly five seconds. Because output_ keeps everything
    // since start, a code printed earlier for the same mobile is returned at once.
    const QRegularExpression line(QStringLiteral("SMS code for %1 \\([a-z0-9]*\\): (\\d{6})").arg(mobile));
    for (int attempt = 0; attempt < 50; ++attempt) {
        process_.waitForReadyRead(100);
        output_ += QString::fromUtf8(process_.readAllStandardOutput());
        QRegularExpressionMatchIterator matches = line.globalMatch(output_);
        QString last;
        while (matches.hasNext()) {
            last = matches.next().captured(1);
        }
        if (!last.isEmpty()) {
            return last;
        }
    }
    return QString();
}

QString DevServerProcess::errorOutput() {
    passOnErrorOutput();
    return errorOutput_;
}

// Called by the signal, by errorOutput() and by the destructor; each call forwards only what has
// not been read yet.
void DevServerProcess::passOnErrorOutput() {
    const QByteArray text = process_.readAllStandardError();
    if (!text.isEmpty()) {
        std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
        std::fflush(stderr);
        errorOutput_ += QString::fromUtf8(text);
    }
}
