#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>

#include <optional>

// One STOMP 1.2 frame: command, headers in order, body.
struct StompFrame {
    QByteArray command;
    QList<QPair<QByteArray, QByteArray>> headers;
    QByteArray body;

    // The first value of a header (STOMP: the first occurrence wins).
    std::optional<QByteArray> header(const QByteArray &name) const;
    StompFrame &add(const QByteArray &name, const QByteArray &value);

    // Encodes the frame; headers are escaped except in CONNECT and CONNECTED, and a body
    // carries its content-length.
    QByteArray encode() const;

    static QByteArray escape(const QByteArray &value);
    // Undoes the escapes; none for an undefined escape sequence.
    static std::optional<QByteArray> unescape(const QByteArray &value);
};
