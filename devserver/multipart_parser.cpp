#include "multipart_parser.h"

#include <QStringDecoder>
#include <QUrl>

namespace {

constexpr char crlf[] = "\r\n";

bool isBlank(char c) { return c == ' ' || c == '\t'; }

qsizetype skipBlanks(const QByteArray &text, qsizetype at) {
    while (at < text.size() && isBlank(text[at])) {
        ++at;
    }
    return at;
}

// A quoted-string starting at `at` (on the opening quote); `at` ends after the closing quote.
// Browsers write a backslash as it is (a Windows path keeps its separators) and a quote as %22;
// older clients escape a quote as \". So a backslash escapes only a quote that does not close the
// string, one after which another quote still follows.
QByteArray readQuoted(const QByteArray &text, qsizetype &at) {
    QByteArray value;
    for (++at; at < text.size() && text[at] != '"'; ++at) {
        const bool escapedQuote =
            text[at] == '\\' && at + 1 < text.size() && text[at + 1] == '"' && text.indexOf('"', at + 2) >= 0;
        if (escapedQuote) {
            ++at;
        }
        value += text[at];
    }
    ++at;
    return value;
}

// The escapes browsers write inside a quoted name: %22, %0D and %0A (any letter case).
QByteArray unescapeFormName(const QByteArray &value) {
    QByteArray name;
    name.reserve(value.size());
    for (qsizetype at = 0; at < value.size(); ++at) {
        const QByteArray code = value.mid(at + 1, 2).toUpper();
        if (value[at] == '%' && (code == "22" || code == "0D" || code == "0A")) {
            name += char(code.toInt(nullptr, 16));
            at += 2;
        } else {
            name += value[at];
        }
    }
    return name;
}

QByteArray readToken(const QByteArray &text, qsizetype &at) {
    const qsizetype start = at;
    while (at < text.size() && text[at] != ';') {
        ++at;
    }
    return text.mid(start, at - start).trimmed();
}

}  // namespace

MultipartParser::Parameters MultipartParser::parametersOf(const QByteArray &value) {
    Parameters parameters;
    qsizetype at = value.indexOf(';');
    while (at >= 0 && at < value.size()) {
        at = skipBlanks(value, at + 1);
        const qsizetype equals = value.indexOf('=', at);
        const qsizetype nextSemicolon = value.indexOf(';', at);
        if (equals < 0 || (nextSemicolon >= 0 && nextSemicolon < equals)) {
            at = nextSemicolon;  // a parameter without a value
            continue;
        }
        const QByteArray name = value.mid(at, equals - at).trimmed().toLower();
        at = skipBlanks(value, equals + 1);
        const QByteArray parameterValue =
            at < value.size() && value[at] == '"' ? readQuoted(value, at) : readToken(value, at);
        parameters.append(qMakePair(name, parameterValue));
        at = value.indexOf(';', at);
    }
    return parameters;
}

QByteArray MultipartParser::boundaryOf(const QByteArray &contentType) {
    if (!contentType.trimmed().toLower().startsWith("multipart/")) {
        return {};
    }
    for (const auto &[name, value] : parametersOf(contentType)) {
        if (name == "boundary") {
            return value;
        }
    }
    return {};
}

// The position of the next delimiter line ("\r\n--boundary" followed by "--", blanks or CRLF) at or
// after `from`; text that merely starts like the delimiter belongs to the content.
std::optional<qsizetype> MultipartParser::nextDelimiter(const QByteArray &body, const QByteArray &delimiter,
                                                        qsizetype from) {
    const QByteArray line = crlf + delimiter;
    for (qsizetype at = body.indexOf(line, from); at >= 0; at = body.indexOf(line, at + 1)) {
        const QByteArray after = body.mid(at + line.size(), 2);
        if (after == "--" || after == crlf || (!after.isEmpty() && isBlank(after[0]))) {
            return at;
        }
    }
    return std::nullopt;
}

std::optional<QList<MultipartPart>> MultipartParser::parse(const QByteArray &contentType, const QByteArray &body) {
    const QByteArray boundary = boundaryOf(contentType);
    if (boundary.isEmpty() || boundary.size() > 70) {
        return std::nullopt;
    }
    const QByteArray delimiter = "--" + boundary;
    // A preamble may come before the first delimiter; the first one may also open the body itself.
    const QByteArray framed = crlf + body;
    std::optional<qsizetype> at = nextDelimiter(framed, delimiter, 0);
    QList<MultipartPart> parts;
    while (at) {
        qsizetype cursor = *at + 2 + delimiter.size();
        if (framed.mid(cursor, 2) == "--") {
            return parts;  // the closing delimiter; an epilogue after it is ignored
        }
        cursor = skipBlanks(framed, cursor);
        if (framed.mid(cursor, 2) != crlf) {
            return std::nullopt;
        }
        cursor += 2;
        const qsizetype headersEnd = framed.indexOf("\r\n\r\n", cursor);
        const bool noHeaders = framed.mid(cursor, 2) == crlf;
        if (headersEnd < 0 && !noHeaders) {
            return std::nullopt;
        }
        const qsizetype contentStart = noHeaders ? cursor + 2 : headersEnd + 4;
        at = nextDelimiter(framed, delimiter, contentStart - 2);
        if (!at) {
            return std::nullopt;  // the body ends inside a part
        }
        const QByteArray headers = noHeaders ? QByteArray() : framed.mid(cursor, headersEnd - cursor);
        const auto part = partOf(headers, framed.mid(contentStart, qMax<qsizetype>(0, *at - contentStart)));
        if (!part) {
            return std::nullopt;
        }
        parts.append(*part);
    }
    return std::nullopt;
}

std::optional<MultipartPart> MultipartParser::partOf(const QByteArray &headers, const QByteArray &content) {
    MultipartPart part;
    part.content = content;
    bool named = false;
    for (const QByteArray &line : headers.split('\n')) {
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) {
            return std::nullopt;
        }
        const QByteArray name = line.left(colon).trimmed().toLower();
        const QByteArray value = line.mid(colon + 1).trimmed();
        if (name == "content-disposition") {
            named = readDisposition(value, part);
        } else if (name == "content-type") {
            part.contentType = value;
        }
    }
    return named ? std::optional<MultipartPart>(part) : std::nullopt;
}

// `form-data; name="…"; filename="…"` as browsers write it (UTF-8, quotes and line ends as %22, %0D,
// %0A); an extended `filename*=UTF-8''…` from other clients wins when present.
bool MultipartParser::readDisposition(const QByteArray &value, MultipartPart &part) {
    if (!value.toLower().startsWith("form-data")) {
        return false;
    }
    bool named = false;
    QString extendedFileName;
    for (const auto &[name, parameterValue] : parametersOf(value)) {
        if (name == "name") {
            part.name = unescapeFormName(parameterValue);
            named = !parameterValue.isEmpty();
        } else if (name == "filename") {
            part.fileName = QString::fromUtf8(unescapeFormName(parameterValue));
        } else if (name == "filename*") {
            extendedFileName = decodeExtendedValue(parameterValue);
        }
    }
    if (!extendedFileName.isEmpty()) {
        part.fileName = extendedFileName;
    }
    return named;
}

// charset'language'percent-encoded: UTF-8 and ISO-8859-1 as the standard asks; others give nothing.
QString MultipartParser::decodeExtendedValue(const QByteArray &value) {
    const QList<QByteArray> pieces = value.split('\'');
    if (pieces.size() != 3) {
        return {};
    }
    const QByteArray bytes = QByteArray::fromPercentEncoding(pieces[2]);
    const QByteArray charset = pieces[0].toLower();
    if (charset == "utf-8") {
        return QString::fromUtf8(bytes);
    }
    return charset == "iso-8859-1" ? QString::fromLatin1(bytes) : QString();
}
