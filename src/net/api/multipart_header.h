#pragma once

#include <QByteArray>
#include <QString>

// The Content-Disposition of a form part, written as browsers write it (RFC 7578): the names in
// UTF-8 inside the quotes, with only '"', CR and LF escaped (%22, %0D, %0A), so that no name can end
// the parameter or the header line and servers that read only `filename` get the real name.
class MultipartHeader {
public:
    // form-data; name="…"; and, for a file, filename="…"
    static QByteArray contentDisposition(const QString &field, const QString &fileName = QString());
    // The value between the quotes: UTF-8 with '"', CR and LF percent-encoded.
    static QByteArray quotedValue(const QString &value);
};
