/*
 * Checks the CSV writer from three sides: the exact text of one cell, a whole document read back
 * as a spreadsheet would read it, and the bytes saved to disk. The local readBack parser lets each
 * cell case be judged by the value a spreadsheet would show, so quoting and the apostrophe guard
 * against formulas are tested by their effect and not only by their form. Documents pass through
 * CsvWriter::document, and their first three bytes are dropped before parsing.
 */
#include "util/csv_writer.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// Reads comma-separated text back into rows of cells, as a spreadsheet program does: quoted cells
// may hold commas, doubled quotes and line breaks; rows end with CRLF.
QList<QStringList> readBack(const QString &text) {
    QList<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            // Inside quotes, a doubled quote stands for one quote character and both are consumed.
            // A single quote ends the quoted part, and anything else joins the cell, commas and
            // line breaks included.
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                cell.append(c);
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                cell.append(c);
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            row.append(cell);
            cell.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            row.append(cell);
            rows.append(row);
            row.clear();
            cell.clear();
            ++i;
        } else {
            cell.append(c);
        }
    }
    // Text ending in CRLF leaves both cell and row empty here, so no blank row is added. Text
    // without a final CRLF still yields its last row.
    if (!cell.isEmpty() || !row.isEmpty()) {
        row.append(cell);
        rows.append(row);
    }
    return rows;
}

}  // namespace

class TestCsvWriter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Columns: the raw value, what a spreadsheet must show after reading the file, and the exact
    // text the writer must emit for the cell.
    void cellsReadBack_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("readBack");
        QTest::addColumn<QString>("written");

        QTest::newRow("plain") << "张三" << "张三" << "张三";
        QTest::newRow("empty") << "" << "" << "";
        QTest::newRow("amount") << "1200.50" << "1200.50" << "1200.50";
        QTest::newRow("comma") << "杭州,西湖" << "杭州,西湖" << "\"杭州,西湖\"";
        QTest::newRow("quote") << "他说\"好\"" << "他说\"好\"" << "\"他说\"\"好\"\"\"";
        QTest::newRow("line feed") << "第一行\n第二行" << "第一行\n第二行" << "\"第一行\n第二行\"";
        QTest::newRow("crlf inside") << "a\r\nb" << "a\r\nb" << "\"a\r\nb\"";
        QTest::newRow("blanks at the ends") << " 李四 " << " 李四 " << "\" 李四 \"";
        // A leading =, +, -, @, tab or CR gains an apostrophe, and the cell is then quoted; for
        // example "=1+2" is written as "'=1+2" inside quotes. Signed plain numbers such as
        // -1200.50 and +5 are expected to stay as they are, while "-A1" is guarded.
        QTest::newRow("equals") << "=1+2" << "'=1+2" << "\"'=1+2\"";
        QTest::newRow("plus") << "+86 138" << "'+86 138" << "\"'+86 138\"";
        QTest::newRow("minus formula") << "-2+3" << "'-2+3" << "\"'-2+3\"";
        QTest::newRow("negative amount stays a number") << "-1200.50" << "-1200.50" << "-1200.50";
        QTest::newRow("signed whole number") << "+5" << "+5" << "+5";
        QTest::newRow("minus and a cell reference") << "-A1" << "'-A1" << "\"'-A1\"";
        QTest::newRow("at") << "@SUM(A1)" << "'@SUM(A1)" << "\"'@SUM(A1)\"";
        QTest::newRow("tab") << "\t=cmd" << "'\t=cmd" << "\"'\t=cmd\"";
        QTest::newRow("carriage return") << "\r=cmd" << "'\r=cmd" << "\"'\r=cmd\"";
        QTest::newRow("formula with comma and quote")
            << "=HYPERLINK(\"x\",1)" << "'=HYPERLINK(\"x\",1)" << "\"'=HYPERLINK(\"\"x\"\",1)\"";
        // An equals sign after the first character is plain text and needs neither the guard nor
        // quotes.
        QTest::newRow("equals later is text") << "a=b" << "a=b" << "a=b";
    }

    void cellsReadBack() {
        QFETCH(QString, value);
        QFETCH(QString, readBack);
        QFETCH(QString, written);
        QCOMPARE(CsvWriter::cell(value), written);
        // The value sits between two fixed cells, so any quoting error that splits or merges cells
        // changes the row's length or its neighbours.
        const QList<QStringList> rows{{QStringLiteral("前"), value, QStringLiteral("后")}};
        const QByteArray bytes = CsvWriter::document(rows);
        // mid(3) drops the UTF-8 byte order mark, which the parser would otherwise take into the
        // first cell.
        const QList<QStringList> read = ::readBack(QString::fromUtf8(bytes.mid(3)));
        QCOMPARE(read, (QList<QStringList>{{QStringLiteral("前"), readBack, QStringLiteral("后")}}));
    }

    void documentHasBomAndCrlfRows() {
        const QByteArray bytes = CsvWriter::document({{QStringLiteral("债务人"), QStringLiteral("金额")},
                                                      {QStringLiteral("王五"), QStringLiteral("12.00")}});
        QVERIFY(bytes.startsWith("\xEF\xBB\xBF"));
        // Every row ends with CRLF, the last one too, and cells that need no quotes are written
        // bare.
        QCOMPARE(QString::fromUtf8(bytes.mid(3)), QStringLiteral("债务人,金额\r\n王五,12.00\r\n"));
    }

    void saveWritesTheDocument() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("还款.csv"));
        const QList<QStringList> rows{{QStringLiteral("a,b"), QStringLiteral("=c")}};
        QVERIFY(CsvWriter::save(path, rows));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The saved file must hold exactly the bytes document() builds, mark included.
        QCOMPARE(file.readAll(), CsvWriter::document(rows));
        // The test expects false when the parent folders of the target path do not exist.
        QVERIFY(!CsvWriter::save(dir.filePath(QStringLiteral("missing/folder/x.csv")), rows));
    }
};

QTEST_GUILESS_MAIN(TestCsvWriter)
#include "tst_csv_writer.moc"
