/*
 * Builds and serializes STOMP 1.2 frames. Headers stay in insertion order, so duplicates added
 * through add are kept and header returns the first one. encode passes each header name and value
 * through escape unless the command is CONNECT or CONNECTED, and unescape is the inverse used when
 * reading.
 */
#include "net/socket/stomp_frame.h"

namespace {

// CONNECT and CONNECTED frames keep their header bytes as written, since STOMP 1.2 defines no
// escaping for them.
bool escapesHeaders(const QByteArray &command) { return command != "CONNECT" && command != "CONNECTED"; }

}  // namespace

std::optional<QByteArray> StompFrame::header(const QByteArray &name) const {
    for (const auto &[key, value] : headers) {
        if (key == name) {
            return value;
        }
    }
    return std::nullopt;
}

StompFrame &StompFrame::add(const QByteArray &name, const QByteArray &value) {
    headers.append({name, value});
    return *this;
}

QByteArray StompFrame::escape(const QByteArray &value) {
    QByteArray escaped;
    escaped.reserve(value.size());
    for (const char c : value) {
        switch (c) {
        case '\\':
            escaped += "\\\\";
            break;
        case '\n':
            escaped += "\\n";
            break;
        case '\r':
            escaped += "\\r";
            break;
        case ':':
            escaped += "\\c";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

std::optional<QByteArray> StompFrame::unescape(const QByteArray &value) {
    QByteArray plain;
    plain.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        if (value[i] != '\\') {
            plain += value[i];
            continue;
        }
        // A backslash as the last byte has nothing after it to escape, so the whole value is
        // rejected.
        if (++i >= value.size()) {
            return std::nullopt;
        }
        // Example: a\cb gives a:b, while \t is not among the four escapes and yields no value.
        switch (value[i]) {
        case '\\':
            plain += '\\';
            break;
        case 'n':
            plain += '\n';
            break;
        case 'r':
            plain += '\r';
            break;
        case 'c':
            plain += ':';
            break;
        default:
            return std::nullopt;
        }
    }
    return plain;
}

QByteArray StompFrame::encode() const {
    const bool escaping = escapesHeaders(command);
    QByteArray out = command + '\n';
    bool hasLength = false;
    for (const auto &[name, value] : headers) {
        out += (escaping ? escape(name) : name) + ':' + (escaping ? escape(value) : value) + '\n';
        hasLength |= name == "content-length";
    }
    // The length is added only when no content-length header was given. The check compares the raw
    // name, so its case must match exactly. Example: SEND with destination /q and body hi encodes
    // as the command line, destination:/q, content-length:2, an empty line, hi and a NUL byte.
    if (!body.isEmpty() && !hasLength) {
        out += "content-length:" + QByteArray::number(body.size()) + '\n';
    }
    out += '\n';
    out += body;
    out += '\0';
    return out;
}
