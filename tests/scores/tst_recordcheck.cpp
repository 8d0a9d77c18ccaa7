/*
 * Table test for isNewRecord, which takes the stored best record, if there is one, as text fields,
 * plus a finished game's lines and seconds, and says whether the game beats it. The rows show that
 * no record, or a stored time or line count that is not a plain unsigned number that fits, counts
 * as beaten. Fewer lines win whatever the time, and equal lines need strictly fewer seconds.
 * Values past 16 bits are compared whole: 40000 seconds loses to 9999 but beats a stored 40000 by
 * one second.
 */
#include "scores/RecordCheck.h"

#include <QTest>

using namespace korvi;

class TestRecordCheck : public QObject
{
    Q_OBJECT

private slots:
    void isNewRecord_data()
    {
        QTest::addColumn<bool>("stored");
        QTest::addColumn<QString>("bestTime");
        QTest::addColumn<QString>("bestLines");
        QTest::addColumn<qint64>("lines");
        QTest::addColumn<qint64>("seconds");
        QTest::addColumn<bool>("record");
        // Keeps each row on one line; fromLatin1 turns "\xe9" into a single non-digit character.
        const auto row = [](const char* name, bool stored, const char* time, const char* lines, qint64 l,
                            qint64 s, bool record) {
            QTest::newRow(name) << stored << QString::fromLatin1(time) << QString::fromLatin1(lines) << l << s
                                << record;
        };
        row("nothing stored", false, "", "", 12, 9000, true);
        row("reset record: 13 lines", true, "9999", "13", 12, 30000, true);
        row("fewer lines, more seconds", true, "60", "5", 4, 600, true);
        row("more lines, fewer seconds", true, "600", "4", 5, 10, false);
        row("equal lines, fewer seconds", true, "60", "5", 5, 59, true);
        row("equal lines, equal seconds", true, "60", "5", 5, 60, false);
        row("equal lines, more seconds", true, "60", "5", 5, 61, false);
        row("time not a number", true, "x9", "5", 12, 9000, true);
        row("lines not a number", true, "60", "\xe9", 12, 9000, true);
        row("deciphered from a missing key", true, "", "", 12, 9000, true);
        row("negative lines", true, "60", "-1", 12, 9000, true);
        // "+60" read as 60 would make 70 seconds lose, so the expected record shows a signed
        // number is treated as unreadable; the same goes for the twenty-digit time.
        row("number with a sign", true, "+60", "5", 5, 70, true);
        row("number too long", true, "99999999999999999999", "5", 5, 70, true);
        row("40000 seconds against 9999", true, "9999", "7", 7, 40000, false);
        row("40000 seconds stored", true, "40000", "7", 7, 39999, true);
        row("40000 seconds, fewer lines", true, "100", "7", 6, 40000, true);
        row("zero seconds, equal", true, "0", "1", 1, 0, false);
    }

    void isNewRecord()
    {
        QFETCH(bool, stored);
        QFETCH(QString, bestTime);
        QFETCH(QString, bestLines);
        QFETCH(qint64, lines);
        QFETCH(qint64, seconds);
        QFETCH(bool, record);
        std::optional<Record> best;
        if (stored)
            best = Record{bestTime, QStringLiteral("Anonyme"), bestLines};
        QCOMPARE(korvi::isNewRecord(best, lines, seconds), record);
    }
};

QTEST_APPLESS_MAIN(TestRecordCheck)
#include "tst_recordcheck.moc"
