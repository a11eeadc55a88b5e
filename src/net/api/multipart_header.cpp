#include "net/api/multipart_header.h"

#include <QUrl>

QByteArray MultipartHeader::asciiParameter(const QString &value) {
    QByteArray ascii;
    ascii.reserve(value.size());
    for (const QChar c : value) {
        const char16_t unit = c.unicode();
        const bool printable = unit >= 0x20 && unit < 0x7f && unit != '"' && unit != '\\';
        ascii += printable ? char(unit) : '_';
    }
    return ascii;
}

QByteArray MultipartHeader::contentDisposition(const QString &field, const QString &fileName) {
    QByteArray header = "form-data; name=\"" + asciiParameter(field) + '"';
    if (fileName.isNull()) {
        return header;
    }
    header += "; filename=\"" + asciiParameter(fileName) + '"';
    // The full name, for servers that read the extended parameter (RFC 5987 form).
    header += "; filename*=UTF-8''" + QUrl::toPercentEncoding(fileName);
    return header;
}
