#pragma once

#include "dev_database.h"
#include "dev_router.h"
#include "fault_injector.h"
#include "stomp_broker.h"

#include <QAbstractHttpServer>

class QTcpSocket;

// The stand-in platform server: the REST endpoints under "/api", sessions by opaque token,
// and fault injection per path.
class DevServer : public QAbstractHttpServer {
    Q_OBJECT
public:
    struct Options {
        bool devEndpoints = false;
        int heartBeatMs = 5000;
    };

    DevServer(DevDatabase &database, Options options, QObject *parent = nullptr);

    FaultInjector &faults() { return faults_; }
    DevRouter &router() { return router_; }
    DevDatabase &database() { return database_; }

    static constexpr const char *apiPrefix = "/api";
    static constexpr const char *socketPath = "/api/web-socket/ws";

protected:
    bool handleRequest(const QHttpServerRequest &request, QTcpSocket *socket) override;
    void missingHandler(const QHttpServerRequest &request, QTcpSocket *socket) override;

private:
    DevRequest toDevRequest(const QHttpServerRequest &request) const;
    DevResponse dispatch(DevRequest &request);
    void answer(QTcpSocket *socket, const DevRequest &request, const std::optional<Fault> &fault);
    void write(QTcpSocket *socket, const DevResponse &response, Fault::Body body);

    DevDatabase &database_;
    DevRouter router_;
    FaultInjector faults_;
    StompBroker broker_;
};
