/*
 * Turns rows of strings into CSV bytes in layers. cell escapes one value, line joins escaped cells
 * with commas, and document puts the UTF-8 byte order mark first and ends each row with CRLF. save
 * writes the whole document through QSaveFile.
 */
#include "util/csv_writer.h"

#include <QRegularExpression>
#include <QSaveFile>

// A signed plain number ("-1200.50") is a value, not a formula: it stays a number.
bool CsvWriter::startsLikeFormula(const QString &value) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    static const QRegularExpression plainNumber(QStringLiteral("^[+-]?[0-9]+(\\.[0-9]+)?$"));
    // Example: "-1200.50" matches plainNumber and stays a number. "-1,200", "-A1" and "=SUM(A1)"
    // fail the match and count as formulas. An empty value never does.
    return !value.isEmpty() && formulaStarts.contains(value.front()) && !plainNumber.match(value).hasMatch();
}

QString CsvWriter::cell(const QString &value) {
    const QString text = startsLikeFormula(value) ? QLatin1Char('\'') + value : value;
    // A formula-like value is always quoted as well as prefixed. Inner quotes are doubled, so He
    // said "hi" becomes "He said ""hi""". Blanks at either end force quoting so a reader keeps
    // them.
    const bool quoted = startsLikeFormula(value) || text.contains(QLatin1Char(',')) ||
                        text.contains(QLatin1Char('"')) || text.contains(QLatin1Char('\n')) ||
                        text.contains(QLatin1Char('\r')) || (!text.isEmpty() && (text.front().isSpace() ||
                                                                                 text.back().isSpace()));
    if (!quoted) {
        return text;
    }
    QString escaped = text;
    escaped.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + escaped + QLatin1Char('"');
}

QString CsvWriter::line(const QStringList &cells) {
    QStringList written;
    written.reserve(cells.size());
    for (const QString &value : cells) {
        written.append(cell(value));
    }
    return written.join(QLatin1Char(','));
}

QByteArray CsvWriter::document(const QList<QStringList> &rows) {
    QByteArray bytes("\xEF\xBB\xBF");
    for (const QStringList &row : rows) {
        bytes.append(line(row).toUtf8());
        bytes.append("\r\n");
    }
    return bytes;
}

bool CsvWriter::save(const QString &path, const QList<QStringList> &rows) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        return false;
    }
    const QByteArray bytes = document(rows);
    // A short write cancels, so the file at the path keeps its earlier contents. Otherwise commit
    // moves the finished file into place, and its result is the answer.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}
