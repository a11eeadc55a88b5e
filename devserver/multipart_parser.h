#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

// One part of a multipart/form-data body.
struct MultipartPart {
    QByteArray name;
    QString fileName;  // empty for a plain field
    QByteArray contentType;
    QByteArray content;
};

// Reads multipart/form-data bodies (Qt HttpServer has no parser of its own). Strict about the frame:
// a missing boundary, a part without headers or without a name, and a body that ends before the
// closing delimiter all fail, so that a broken upload stores nothing.
class MultipartParser {
public:
    // The parts in order, or nothing when the body does not parse.
    static std::optional<QList<MultipartPart>> parse(const QByteArray &contentType, const QByteArray &body);
    // The boundary parameter of a multipart Content-Type, quoted or not; empty when there is none.
    static QByteArray boundaryOf(const QByteArray &contentType);

private:
    using Parameters = QList<QPair<QByteArray, QByteArray>>;  // names in lower case, values unquoted

    // The parameters after the first ";" of a header value such as `form-data; name="a"; filename=b`.
    static Parameters parametersOf(const QByteArray &value);
    static std::optional<qsizetype> nextDelimiter(const QByteArray &body, const QByteArray &delimiter, qsizetype from);
    static std::optional<MultipartPart> partOf(const QByteArray &headers, const QByteArray &content);
    static bool readDisposition(const QByteArray &value, MultipartPart &part);
    static QString decodeExtendedValue(const QByteArray &value);
};
