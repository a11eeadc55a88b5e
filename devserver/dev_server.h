#pragma once

#include "dev_router.h"
#include "document_converter.h"
#include "fault_injector.h"
#include "notice_sender.h"
#include "record_log.h"
#include "stomp_broker.h"

#include <QAbstractHttpServer>
#include <QHostAddress>

class DevStores;
class QTcpSocket;

// The stand-in platform server: the REST endpoints under "/api", sessions by opaque token, the
// STOMP broker on the socket path, the static agreement pages, fault injection per path and a
// record of what arrived.
class DevServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    struct Options {
        bool devEndpoints = false;
        int heartBeatMs = 5000;
        qint64 maxUploadBytes = 50 * 1024 * 1024;
        // The Word-to-PDF command (see DocumentConverter); empty: no converter.
        QStringList converterCommand;
        int converterTimeoutMs = 60000;
        // Cases in mediation whose deadline passes are reclaimed (at start and every minute).
        bool reclaimOverdue = false;
    };

    DevServer(DevStores &stores, Options options, QObject *parent = nullptr);

    // Listens on the address; answers the port, 0 when it cannot.
    quint16 serve(const QHostAddress &address, quint16 port);
    FaultInjector &faults() { return faults_; }

    static constexpr const char *apiPrefix = "/api";
    static constexpr const char *socketPath = "/api/web-socket/ws";

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    void installRoutes(const Options &options);
    DevRequest toDevRequest(const QHttpServerRequest &request) const;
    static bool isApiPath(const QString &path);
    static QString belowApi(const QString &path);
    void record(const DevRequest &request);

    void answer(QTcpSocket *socket, const DevRequest &request, const std::optional<Fault> &fault);
    DevResponse dispatch(DevRequest &request);
    static DevResponse faultAnswer(const Fault &fault);
    void write(QTcpSocket *socket, const DevResponse &response, Fault::Body body);

    void onUpgrade(QTcpSocket *socket, const QUrl &target);
    void continueUpgrade(QTcpSocket *socket, const QString &path, const Fault &fault);
    static void holdOpen(QTcpSocket *socket);
    static void refuseTooLarge(QTcpSocket *socket, qint64 headBytes, qint64 bodyBytes);

    DevStores &stores_;
    DevRouter router_;
    FaultInjector faults_;
    RecordLog requests_;
    StompBroker broker_;
    NoticeSender notices_;
    DocumentConverter converter_;
    qint64 maxUploadBytes_;
};
