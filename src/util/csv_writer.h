#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated text that spreadsheet programs open as it was meant: UTF-8 with a byte order
// mark, rows ended by CRLF, a cell quoted when it holds a comma, a quote, a line break or blanks at
// its ends. A cell that a spreadsheet would run as a formula (it starts with "=", "+", "-", "@", a
// tab or a carriage return, and is not a plain signed number) gets a leading single quote, so that
// it stays text.
class CsvWriter {
public:
    static QString cell(const QString &value);
    static QString line(const QStringList &cells);
    static QByteArray document(const QList<QStringList> &rows);
    // Writes the document in one step (nothing is left half written); false when it cannot be saved.
    static bool save(const QString &path, const QList<QStringList> &rows);

private:
    static bool startsLikeFormula(const QString &value);
};
