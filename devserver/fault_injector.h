#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>

#include <optional>

// Faults switched on per request path (the path below "/api"), for tests and demos.
struct Fault {
    enum class Body { normal, malformed, truncated, drop, plain };

    int delayMs = 0;
    std::optional<int> status;    // HTTP status to answer with
    std::optional<int> code;      // envelope code to answer with
    QString message;              // envelope "msg" with `code`
    Body body = Body::normal;
    std::optional<QByteArray> rawBody;  // a fixed body, sent with `contentType`
    QByteArray contentType = "application/json";

    // {"delayMs", "status", "code", "msg", "body": "malformed"|"truncated"|"drop"|"plain", "rawBody", "contentType"}
    static std::optional<Fault> fromJson(const QJsonObject &object, QString *problem);
};

class FaultInjector {
public:
    void set(const QString &path, const Fault &fault) { faults_.insert(path, fault); }
    void clear() { faults_.clear(); }
    std::optional<Fault> find(const QString &path) const;

    // "path=delayMs:status:code:body" from the command line, for example
    // "/user-service/employeeI/getEmployeeInfo=2000:::" or "/x=0:401::plain".
    bool addFromText(const QString &rule);

private:
    QHash<QString, Fault> faults_;
};
