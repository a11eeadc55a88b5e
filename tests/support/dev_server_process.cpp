#include "support/dev_server_process.h"

#include <QEventLoop>
#include <QJsonDocument>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QRegularExpression>
#include <QTimer>

DevServerProcess::DevServerProcess() = default;

DevServerProcess::~DevServerProcess() {
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

bool DevServerProcess::start(const QStringList &extraArguments) {
    process_.setProgram(QStringLiteral(CHENGLAN_DEVSERVER_PATH));
    process_.setArguments(QStringList{QStringLiteral("--port"), QStringLiteral("0"), QStringLiteral("--data-dir"),
                                      dataDir_.path(), QStringLiteral("--dev-endpoints")} +
                          extraArguments);
    process_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process_.start();
    if (!process_.waitForStarted(5000)) {
        return false;
    }
    static const QRegularExpression address(QStringLiteral("listening on (\\S+)"));
    QByteArray output;
    while (process_.waitForReadyRead(10000)) {
        output += process_.readAllStandardOutput();
        const auto match = address.match(QString::fromUtf8(output));
        if (match.hasMatch()) {
            baseUrl_ = match.captured(1);
            return true;
        }
    }
    return false;
}

QJsonValue DevServerProcess::call(const QByteArray &method, const QString &path, const QJsonObject &body) {
    QNetworkAccessManager network;
    QNetworkRequest request(QUrl(baseUrl_ + path));
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArray("application/json"));
    QNetworkReply *reply =
        network.sendCustomRequest(request, method, QJsonDocument(body).toJson(QJsonDocument::Compact));
    QEventLoop loop;
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    QTimer::singleShot(10000, &loop, &QEventLoop::quit);
    loop.exec();
    const QJsonObject envelope = QJsonDocument::fromJson(reply->readAll()).object();
    reply->deleteLater();
    return envelope.value(QStringLiteral("data"));
}

void DevServerProcess::setFault(const QString &path, QJsonObject fault) {
    fault.insert(QStringLiteral("path"), path);
    call("POST", QStringLiteral("/dev/faults"), fault);
}

void DevServerProcess::clearFaults() { call("DELETE", QStringLiteral("/dev/faults")); }

QString DevServerProcess::lastSmsCode(const QString &mobile) {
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

QJsonObject DevServerProcess::signIn(const QString &mobile) {
    return call("POST", QStringLiteral("/dev/session?mobile=") + mobile).toObject().value(QStringLiteral("user")).toObject();
}
