#pragma once

#include <QByteArray>
#include <QString>

// Writes one compact JSON object field by field into a single buffer. The demo seed writes
// thousands of records with it: building each through QJsonObject costs many times more.
class JsonText {
public:
    JsonText();

    JsonText &text(const char *key, const QString &value);
    // A text, or null when the value is empty.
    JsonText &textOrNull(const char *key, const QString &value);
    JsonText &integer(const char *key, qint64 value);
    JsonText &number(const char *key, double value);
    JsonText &boolean(const char *key, bool value);
    JsonText &null(const char *key);
    // A value that is already compact JSON (an object, an array, or null when empty).
    JsonText &raw(const char *key, const QByteArray &json);
    QByteArray done();

    // A compact JSON array of already written values.
    static QByteArray array(const QList<QByteArray> &values);

private:
    void key(const char *name);
    void quoted(const QString &value);

    QByteArray buffer_;
};
