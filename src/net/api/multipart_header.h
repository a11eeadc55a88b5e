#pragma once

#include <QByteArray>
#include <QString>

// The Content-Disposition of a form part, safe whatever the names hold: quotes, backslashes,
// CR/LF and other control characters can never end the parameter or the header line.
class MultipartHeader {
public:
    // form-data; name="…"; and, for a file, filename="<ASCII form>"; filename*=UTF-8''<percent-encoded>
    static QByteArray contentDisposition(const QString &field, const QString &fileName = QString());
    // Printable ASCII only: every other character, '"' and '\' become '_'.
    static QByteArray asciiParameter(const QString &value);
};
