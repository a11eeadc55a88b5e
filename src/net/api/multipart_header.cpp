/*
 * Writes a form part's Content-Disposition header.
 */
#include "net/api/multipart_header.h"

QByteArray MultipartHeader::quotedValue(const QString &value) {
    const QByteArray utf8 = value.toUtf8();
    QByteArray escaped;
    escaped.reserve(utf8.size());
    // The loop walks UTF-8 bytes; bytes of multibyte characters are all 0x80 or above, so they
    // never match these cases and pass unchanged.
    for (const char c : utf8) {
        switch (c) {
        case '"':
            escaped += "%22";
            break;
        case '\r':
            escaped += "%0D";
            break;
        case '\n':
            escaped += "%0A";
            break;
        default:
            escaped += c;
        }
    }
    return escaped;
}

QByteArray MultipartHeader::contentDisposition(const QString &field, const QString &fileName) {
    QByteArray header = "form-data; name=\"" + quotedValue(field) + '"';
    // A null file name leaves filename out, but an empty one writes filename="".
    if (!fileName.isNull()) {
        header += "; filename=\"" + quotedValue(fileName) + '"';
    }
    return header;
}
