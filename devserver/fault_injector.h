#pragma once

#include <QByteArray>
#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

// A fault switched on for one request path (the path below "/api"), for tests and demos.
//
// As JSON ("POST /api/dev/faults" takes it with the "path"), every key optional:
//   "delayMs"     answer this much later (an upgrade to the socket path goes on this much later)
//   "status"      answer with this HTTP status and an envelope whose "code" is the status …
//   "code", "msg" … or whose "code" and "msg" are these (HTTP status 200 unless "status" is given)
//   "body"        "malformed" (a broken JSON envelope), "truncated" (half the body, then the connection
//                 closes), "drop" (the connection closes without an answer), "plain" (a text body
//                 "Unauthorized"), "normal"
//   "rawBody", "contentType"  answer this body with this content type
//   "rawBodyBase64"  the body as Base64, for bytes that are not text (pictures)
//   "count"       the rule applies to the next N matching requests and is then gone; absent or 0:
//                 until the faults are cleared
//   "keepOpen"    for a WebSocket upgrade (the socket path "/web-socket/ws"): after answering it with
//                 the fault's status, the connection stays open (as a proxy may keep it); by default
//                 it is closed
// For example {"path": "/web-socket/ws", "status": 503, "keepOpen": true, "count": 1}.
struct Fault {
    enum class Body { normal, malformed, truncated, drop, plain };

    int delayMs = 0;
    std::optional<int> status;
    std::optional<int> code;
    QString message;
    Body body = Body::normal;
    std::optional<QByteArray> rawBody;
    QByteArray contentType = "application/json";
    int count = 0;
    bool keepOpen = false;

    // True when the fault answers in place of the endpoint.
    bool answers() const { return status || code || rawBody || body == Body::plain; }

    static std::optional<Fault> fromJson(const QJsonObject &object, QString *problem);
};

class FaultInjector {
public:
    void set(const QString &path, const Fault &fault) { faults_.insert(path, fault); }
    void clear() { faults_.clear(); }
    // The fault for one request to the path; a counted rule uses up one request.
    std::optional<Fault> take(const QString &path);

    // "path=delayMs:status:code:body" from the command line, for example
    // "/user-service/employeeI/getEmployeeInfo=2000:::" or "/x=0:401::plain".
    bool addFromText(const QString &rule);

private:
    QHash<QString, Fault> faults_;
};
