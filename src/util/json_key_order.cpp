/*
 * Recovers the key order of the "data" object in a JSON response body, which a parsed QJsonObject
 * keeps only in sorted order. JsonScanner walks the raw bytes without building values. ofData
 * skips top-level members until it finds "data" and lists that object's keys through objectKeys,
 * and ordered merges that list with a parsed object's keys. Any scan failure gives an empty list,
 * so ordered falls back to the object's own order.
 */
#include "util/json_key_order.h"

#include <QSet>

namespace {

// Walks the text of a JSON document without building it. Every step answers false on text that
// is not JSON, so that the caller can fall back to the parsed object's order.
class JsonScanner {
public:
    explicit JsonScanner(const QByteArray &text) : at_(text.constData()), end_(text.constData() + text.size()) {}

    void skipSpace() {
        // Only the four whitespace characters JSON allows are skipped.
        while (at_ < end_ && (*at_ == ' ' || *at_ == '\t' || *at_ == '\n' || *at_ == '\r')) {
            ++at_;
        }
    }

    // Skips whitespace first, so callers never skip it themselves; the byte is consumed only on a
    // match.
    bool take(char expected) {
        skipSpace();
        if (at_ < end_ && *at_ == expected) {
            ++at_;
            return true;
        }
        return false;
    }

    // Like take, but leaves the matched byte in place for the next reader.
    bool peek(char expected) {
        skipSpace();
        return at_ < end_ && *at_ == expected;
    }

    // A string, with its escapes resolved.
    bool string(QString *out) {
        if (!take('"')) {
            return false;
        }
        // Plain bytes are gathered in utf8 and decoded in runs, so multi-byte UTF-8 sequences are
        // never split. Each run is flushed before an escape to keep the characters in order.
        QByteArray utf8;
        QString decoded;
        while (at_ < end_ && *at_ != '"') {
            if (*at_ != '\\') {
                utf8.append(*at_++);
                continue;
            }
            decoded += QString::fromUtf8(utf8);
            utf8.clear();
            // The increment steps past the backslash, so escape starts at the code letter; a
            // backslash at the very end fails.
            if (++at_ >= end_ || !escape(&decoded)) {
                return false;
            }
        }
        // Text that ends before the closing quote fails.
        if (at_ >= end_) {
            return false;
        }
        ++at_;
        *out = decoded + QString::fromUtf8(utf8);
        return true;
    }

    bool skipValue() {
        skipSpace();
        if (at_ >= end_) {
            return false;
        }
        if (*at_ == '"') {
            QString ignored;
            return string(&ignored);
        }
        if (*at_ == '{' || *at_ == '[') {
            return skipContainer();
        }
        // A number, true, false or null is taken as the run up to a delimiter or whitespace,
        // without checking its spelling; an empty run fails.
        const char *start = at_;
        while (at_ < end_ && *at_ != ',' && *at_ != '}' && *at_ != ']' && *at_ != ' ' && *at_ != '\n' &&
               *at_ != '\r' && *at_ != '\t') {
            ++at_;
        }
        return at_ > start;
    }

private:
    bool escape(QString *out) {
        const char code = *at_++;
        switch (code) {
        case '"':
        case '\\':
        case '/':
            out->append(QLatin1Char(code));
            return true;
        case 'b':
            out->append(QLatin1Char('\b'));
            return true;
        case 'f':
            out->append(QLatin1Char('\f'));
            return true;
        case 'n':
            out->append(QLatin1Char('\n'));
            return true;
        case 'r':
            out->append(QLatin1Char('\r'));
            return true;
        case 't':
            out->append(QLatin1Char('\t'));
            return true;
        case 'u': {
            if (end_ - at_ < 4) {
                return false;
            }
            bool ok = false;
            // Exactly four hex digits make one UTF-16 unit. A surrogate pair arrives as two
            // escapes and is appended as two units. Non-hex digits still advance by four, and ok
            // then fails the string.
            const ushort unit = QByteArray(at_, 4).toUShort(&ok, 16);
            at_ += 4;
            out->append(QChar(unit));
            return ok;
        }
        default:
            return false;
        }
    }

    // An object or array, with whatever it holds; strings are read so that brackets inside them
    // do not count.
    bool skipContainer() {
        // The opening bracket raises depth to 1, and the method returns as soon as the matching
        // closer brings it back to 0.
        int depth = 0;
        while (at_ < end_) {
            const char c = *at_;
            if (c == '"') {
                QString ignored;
                if (!string(&ignored)) {
                    return false;
                }
                continue;
            }
            ++at_;
            if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0) {
                    return true;
                }
            }
        }
        return false;
    }

    const char *at_;
    const char *end_;
};

// The keys of the object that starts here, in order.
bool objectKeys(JsonScanner &scanner, QStringList *keys) {
    if (!scanner.take('{')) {
        return false;
    }
    // "{}" succeeds with no keys.
    if (scanner.take('}')) {
        return true;
    }
    do {
        QString key;
        if (!scanner.string(&key) || !scanner.take(':') || !scanner.skipValue()) {
            return false;
        }
        keys->append(key);
    } while (scanner.take(','));
    return scanner.take('}');
}

}  // namespace

namespace JsonKeyOrder {

QStringList ofData(const QByteArray &body) {
    JsonScanner scanner(body);
    // Anything other than a non-empty top-level object has no order to recover.
    if (!scanner.take('{') || scanner.take('}')) {
        return {};
    }
    do {
        QString key;
        if (!scanner.string(&key) || !scanner.take(':')) {
            return {};
        }
        // Only a "data" member whose value is an object counts; any other value is skipped like
        // the rest. If "data" appears more than once, the first object wins.
        if (key == QLatin1String("data") && scanner.peek('{')) {
            QStringList keys;
            // A malformed "data" object gives no order at all, never a partial list.
            return objectKeys(scanner, &keys) ? keys : QStringList();
        }
        if (!scanner.skipValue()) {
            return {};
        }
    } while (scanner.take(','));
    return {};
}

// Delivered keys come first, in delivered order, without repeats and without keys the object
// lacks. The object's other keys follow in its own order. Example: delivered ["b","a","x"] with
// object keys a, b, c gives ["b","a","c"].
QStringList ordered(const QJsonObject &object, const QStringList &delivered) {
    QStringList keys;
    QSet<QString> seen;
    for (const QString &key : delivered) {
        if (object.contains(key) && !seen.contains(key)) {
            keys.append(key);
            seen.insert(key);
        }
    }
    for (const QString &key : object.keys()) {
        if (!seen.contains(key)) {
            keys.append(key);
        }
    }
    return keys;
}

}  // namespace JsonKeyOrder
