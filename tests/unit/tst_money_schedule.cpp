/*
 * Checks the fen-based money helpers and the instalment planner with Qt Test data-driven slots:
 * each _data slot fills a table of named rows, and its partner slot fetches one row at a time and
 * compares the result. Amounts are integers in fen, a hundredth of a yuan. Money parses and writes
 * yuan text and converts doubles to fen. InstalmentSchedule::compute takes an amount, a count, a
 * day of month, a deadline and a start date and returns numbered rows plus a flag saying whether
 * every date fell on or before the deadline. Local helpers build expected rows from ISO dates and
 * render rows as text, so a mismatch prints in full.
 */
#include "util/money.h"
#include "view_model/case/instalment_schedule.h"

#include <QDate>
#include <QTest>

#include <limits>
#include <optional>

using Instalments = QList<InstalmentSchedule::Instalment>;

// Qt Test columns and QFETCH need these types registered with the meta-type system.
Q_DECLARE_METATYPE(std::optional<qint64>)
Q_DECLARE_METATYPE(Instalments)

namespace {

// Reads an ISO date such as 2024-02-29; text that is not a valid date gives an invalid QDate.
QDate day(const char *text) { return QDate::fromString(QLatin1String(text), Qt::ISODate); }

// Due date and fen of each instalment, numbered from 1.
Instalments rows(std::initializer_list<std::pair<const char *, qint64>> entries) {
    Instalments list;
    for (const auto &[date, fen] : entries) {
        // The number is the list's size before the append plus one, so the first row gets 1.
        list.append({int(list.size()) + 1, day(date), fen});
    }
    return list;
}

// Renders rows as number:date=fen joined by spaces, for example 1:2026-01-15=3333, so a failing
// comparison prints every row of both schedules.
QString describe(const Instalments &list) {
    QStringList parts;
    for (const InstalmentSchedule::Instalment &row : list) {
        parts << QStringLiteral("%1:%2=%3").arg(row.number).arg(row.dueDate.toString(Qt::ISODate)).arg(row.amountFen);
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace

class TestMoneySchedule : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void parseYuan_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<qint64>>("fen");
        // An empty optional marks text that parseYuan must refuse.
        const std::optional<qint64> none;
        QTest::newRow("whole yuan") << "12" << std::optional<qint64>(1200);
        QTest::newRow("one decimal") << "12.5" << std::optional<qint64>(1250);
        QTest::newRow("two decimals") << "12.50" << std::optional<qint64>(1250);
        QTest::newRow("one fen") << "0.01" << std::optional<qint64>(1);
        QTest::newRow("zero") << "0" << std::optional<qint64>(0);
        QTest::newRow("leading zeros") << "007.10" << std::optional<qint64>(710);
        // 0.29 has no exact double, so a parser that goes through floating point could land on 28
        // fen; this row expects 29.
        QTest::newRow("not exact as a double") << "0.29" << std::optional<qint64>(29);
        // 92233720368547757.07 yuan is 9223372036854775707 fen, 100 below the qint64 maximum, so
        // the largest accepted amount must not overflow while being scaled.
        QTest::newRow("largest") << "92233720368547757.07" << std::optional<qint64>(9223372036854775707);
        QTest::newRow("empty") << "" << none;
        QTest::newRow("exponent") << "1e5" << none;
        QTest::newRow("negative") << "-1" << none;
        QTest::newRow("plus sign") << "+1" << none;
        QTest::newRow("three decimals") << "0.001" << none;
        QTest::newRow("two dots") << "1.2.3" << none;
        QTest::newRow("leading blank") << " 1" << none;
        QTest::newRow("trailing blank") << "1 " << none;
        QTest::newRow("full-width digits") << "１２" << none;
        QTest::newRow("Arabic-Indic digits") << "١٢" << none;
        QTest::newRow("dot without decimals") << "12." << none;
        QTest::newRow("dot without yuan") << ".5" << none;
        QTest::newRow("grouping comma") << "1,000" << none;
        // Times 100 this is 9223372036854775800, above the qint64 maximum 9223372036854775807, so
        // it must be refused rather than wrap.
        QTest::newRow("too large") << "92233720368547758" << none;
        QTest::newRow("far too large") << "99999999999999999999999" << none;
    }
    void parseYuan() {
        QFETCH(QString, text);
        QFETCH(std::optional<qint64>, fen);
        QCOMPARE(Money::parseYuan(text), fen);
    }

    void yuanTexts_data() {
        QTest::addColumn<qint64>("fen");
        QTest::addColumn<QString>("shortest");
        QTest::addColumn<QString>("plain");
        // yuanText keeps one decimal for whole yuan and drops a trailing zero, while plainYuan
        // always writes two places.
        QTest::newRow("whole") << qint64(500000) << "5000.0"
                               << "5000.00";
        QTest::newRow("ten fen") << qint64(1250) << "12.5"
                                 << "12.50";
        QTest::newRow("one fen") << qint64(1) << "0.01"
                                 << "0.01";
        QTest::newRow("fen below ten") << qint64(1205) << "12.05"
                                       << "12.05";
        QTest::newRow("both places") << qint64(1234) << "12.34"
                                     << "12.34";
        QTest::newRow("zero") << qint64(0) << "0.0"
                              << "0.00";
        QTest::newRow("negative") << qint64(-1250) << "-12.5"
                                  << "-12.50";
        QTest::newRow("negative below a yuan") << qint64(-5) << "-0.05"
                                               << "-0.05";
        // -9223372036854775808 fen has no positive qint64 counterpart; the expected text still
        // shows the full magnitude 92233720368547758.08.
        QTest::newRow("most negative") << std::numeric_limits<qint64>::min() << "-92233720368547758.08"
                                       << "-92233720368547758.08";
    }
    void yuanTexts() {
        QFETCH(qint64, fen);
        QFETCH(QString, shortest);
        QFETCH(QString, plain);
        QCOMPARE(Money::yuanText(fen), shortest);
        QCOMPARE(Money::plainYuan(fen), plain);
        // Only non-negative amounts are read back, because parseYuan refuses a minus sign, as the
        // negative row of parseYuan_data shows.
        if (fen >= 0) {
            QCOMPARE(Money::parseYuan(plain), std::optional(fen));  // what is written reads back
        }
    }

    void fenOfYuan_data() {
        QTest::addColumn<double>("yuan");
        QTest::addColumn<qint64>("fen");
        // The double nearest 0.29 lies just below it, so truncating yuan times 100 would give 28;
        // the expected 29 shows the value is rounded.
        QTest::newRow("two decimals below the true value") << 0.29 << qint64(29);
        // 0.1 + 0.2 evaluates to 0.30000000000000004, which must still come out as 30 fen.
        QTest::newRow("sum of doubles") << 0.1 + 0.2 << qint64(30);
        QTest::newRow("large amount") << 1234567.89 << qint64(123456789);
        // 0.125 yuan is 12.5 fen, and the half fen rounds up to 13.
        QTest::newRow("half a fen up") << 0.125 << qint64(13);
        QTest::newRow("negative") << -12.5 << qint64(-1250);
        QTest::newRow("zero") << 0.0 << qint64(0);
        // Non-finite input yields 0, while finite values past the range clamp to the qint64 limits
        // in the next two rows.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << qint64(0);
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << qint64(0);
        QTest::newRow("beyond the range") << 1e300 << std::numeric_limits<qint64>::max();
        QTest::newRow("below the range") << -1e300 << std::numeric_limits<qint64>::min();
    }
    void fenOfYuan() {
        QFETCH(double, yuan);
        QFETCH(qint64, fen);
        QCOMPARE(Money::fenOfYuan(yuan), fen);
    }

    void schedule_data() {
        QTest::addColumn<qint64>("amountFen");
        QTest::addColumn<int>("count");
        QTest::addColumn<int>("dayOfMonth");
        QTest::addColumn<QDate>("deadline");
        QTest::addColumn<QDate>("firstMonth");
        QTest::addColumn<bool>("fits");
        QTest::addColumn<Instalments>("expected");
        // Day 31 in February 2024 falls back to that month's last day, the 29th, and returns to
        // the 31st in March; 90000 over 3 splits evenly.
        QTest::newRow("31st through a leap February")
            << qint64(90000) << 3 << 31 << day("2024-12-31") << day("2024-01-10") << true
            << rows({{"2024-01-31", 30000}, {"2024-02-29", 30000}, {"2024-03-31", 30000}});
        QTest::newRow("31st through a common February")
            << qint64(90000) << 3 << 31 << day("2025-12-31") << day("2025-01-31") << true
            << rows({{"2025-01-31", 30000}, {"2025-02-28", 30000}, {"2025-03-31", 30000}});
        QTest::newRow("30th in 30-day months")
            << qint64(60000) << 3 << 30 << day("2025-12-31") << day("2025-04-01") << true
            << rows({{"2025-04-30", 20000}, {"2025-05-30", 20000}, {"2025-06-30", 20000}});
        // 10000 / 3 is 3333 with 1 fen over, which the last instalment takes: 3333 + 3333 + 3334 =
        // 10000.
        QTest::newRow("remainder in fen on the last: 100.00 over 3")
            << qint64(10000) << 3 << 15 << day("2026-12-31") << day("2026-01-01") << true
            << rows({{"2026-01-15", 3333}, {"2026-02-15", 3333}, {"2026-03-15", 3334}});
        // 1001 / 4 is 250 with 1 fen over, so the fourth instalment is 251.
        QTest::newRow("remainder of several fen")
            << qint64(1001) << 4 << 1 << day("2026-12-31") << day("2026-01-01") << true
            << rows({{"2026-01-01", 250}, {"2026-02-01", 250}, {"2026-03-01", 250}, {"2026-04-01", 251}});
        // Day 5 comes before the 20 November start, so the first date moves to 5 December and the
        // second rolls into the next year.
        QTest::newRow("day already past: next month")
            << qint64(20000) << 2 << 5 << day("2027-12-31") << day("2026-11-20") << true
            << rows({{"2026-12-05", 10000}, {"2027-01-05", 10000}});
        // November has 30 days, so day 31 maps to the 30th, which is the start date itself and is
        // therefore kept.
        QTest::newRow("a short month's last day stands for the day")
            << qint64(20000) << 2 << 31 << day("2027-12-31") << day("2026-11-30") << true
            << rows({{"2026-11-30", 10000}, {"2026-12-31", 10000}});
        QTest::newRow("the first day itself") << qint64(20000) << 2 << 20 << day("2026-12-31") << day("2026-11-20")
                                              << true << rows({{"2026-11-20", 10000}, {"2026-12-20", 10000}});
        QTest::newRow("last date on the deadline fits")
            << qint64(20000) << 2 << 15 << day("2026-02-15") << day("2026-01-01") << true
            << rows({{"2026-01-15", 10000}, {"2026-02-15", 10000}});
        // The third and fourth dates, 20 March and 20 April, lie past the 10 March deadline, so
        // both are pulled back to the deadline and fits turns false.
        QTest::newRow("does not fit: the last takes the deadline")
            << qint64(40000) << 4 << 20 << day("2026-03-10") << day("2026-01-01") << false
            << rows({{"2026-01-20", 10000}, {"2026-02-20", 10000}, {"2026-03-10", 10000}, {"2026-03-10", 10000}});
        QTest::newRow("year boundary") << qint64(30000) << 3 << 10 << day("2027-06-30") << day("2026-11-11") << true
                                       << rows({{"2026-12-10", 10000}, {"2027-01-10", 10000}, {"2027-02-10", 10000}});
        // A single instalment yields no rows, as do the invalid inputs below; fits stays true for
        // every empty result.
        QTest::newRow("one instalment") << qint64(10000) << 1 << 15 << day("2026-12-31") << day("2026-01-01") << true
                                        << Instalments();
        QTest::newRow("no count") << qint64(10000) << 0 << 15 << day("2026-12-31") << day("2026-01-01") << true
                                  << Instalments();
        QTest::newRow("no amount") << qint64(0) << 3 << 15 << day("2026-12-31") << day("2026-01-01") << true
                                   << Instalments();
        QTest::newRow("negative amount") << qint64(-300) << 3 << 15 << day("2026-12-31") << day("2026-01-01") << true
                                         << Instalments();
        QTest::newRow("no day") << qint64(10000) << 3 << 0 << day("2026-12-31") << day("2026-01-01") << true
                                << Instalments();
        QTest::newRow("day 32") << qint64(10000) << 3 << 32 << day("2026-12-31") << day("2026-01-01") << true
                                << Instalments();
        QTest::newRow("no deadline") << qint64(10000) << 3 << 15 << QDate() << day("2026-01-01") << true
                                     << Instalments();
        // A count of int max must give no rows rather than try to build that many.
        QTest::newRow("absurd count") << qint64(10000) << std::numeric_limits<int>::max() << 15 << day("2026-12-31")
                                      << day("2026-01-01") << true << Instalments();
    }
    void schedule() {
        QFETCH(qint64, amountFen);
        QFETCH(int, count);
        QFETCH(int, dayOfMonth);
        QFETCH(QDate, deadline);
        QFETCH(QDate, firstMonth);
        QFETCH(bool, fits);
        QFETCH(Instalments, expected);
        const InstalmentSchedule schedule =
            InstalmentSchedule::compute(amountFen, count, dayOfMonth, deadline, firstMonth);
        // Comparing the rendered text rather than the lists puts both full schedules in the
        // failure message.
        QCOMPARE(describe(schedule.instalments), describe(expected));
        QCOMPARE(schedule.fitsBeforeDeadline, fits);
    }

    // Whatever the count, the parts add up to the amount exactly and no date passes the deadline
    // or comes before the one before it.
    void partsAlwaysSumToTheAmount() {
        // From January 2026 to the January 2030 deadline there are 49 monthly dates, so counts
        // above 49 push the later rows onto the deadline and exercise the clamping. Under the
        // remainder rule above, amount 1 over 100 parts gives 99 rows of 0 fen and a last row of
        // 1.
        const QDate deadline = day("2030-01-31");
        for (qint64 amountFen : {qint64(1), qint64(999), qint64(10000), qint64(123456789)}) {
            for (int count = 2; count <= 100; ++count) {
                const InstalmentSchedule schedule =
                    InstalmentSchedule::compute(amountFen, count, 31, deadline, day("2026-01-31"));
                qint64 sum = 0;
                QDate previous;
                for (const InstalmentSchedule::Instalment &row : schedule.instalments) {
                    sum += row.amountFen;
                    QVERIFY(row.dueDate <= deadline);
                    QVERIFY(!previous.isValid() || previous <= row.dueDate);
                    previous = row.dueDate;
                }
                // Without the size check, an empty result would pass the loop untouched; the sum
                // check then catches rows that lose or gain fen.
                QCOMPARE(schedule.instalments.size(), count);
                QCOMPARE(sum, amountFen);
            }
        }
    }
};

// Creates a QCoreApplication, not a GUI one, and runs every private slot as a test.
QTEST_GUILESS_MAIN(TestMoneySchedule)
#include "tst_money_schedule.moc"
