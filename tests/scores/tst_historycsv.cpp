/*
 * Checks the CSV export of game records: toCsv turns a list of records into bytes with a fixed
 * header and CRLF line ends, field quotes one value, and write puts toCsv's bytes into a file. The
 * fixture holds a won, a lost and an abandoned game on both boards, with positive, negative and
 * zero UTC offsets and one game with no guesses. Because toCsv and write are compared against
 * exact bytes, any change to column order, quoting or line ends fails here.
 */
#include "HistoryFixture.h"
#include "common/FileBytes.h"
#include "scores/HistoryCsv.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace korvi;
using test::playedGame;

namespace {

// Builds three records in a fixed order; toCsv is expected to keep that order row by row.
std::vector<GameRecord> fixture()
{
    GameRecord won =
        playedGame(GameOutcome::Won, "23456", {"12345", "23465", "23456"}, Level::Normal, true, 41);
    // QTimeZone takes seconds east of UTC: 7200 s exports as +02:00, -12600 s as -03:30, and 0 as
    // +00:00 rather than Z.
    won.started = QDateTime(QDate(2024, 5, 1), QTime(14, 3, 22), QTimeZone(7200));
    // Made without the timed flag and seconds, this game exports timed as false and an empty
    // seconds field in the expected row.
    GameRecord lost = playedGame(GameOutcome::Lost, "98765", test::twelveMisses(), Level::Expert);
    lost.started = QDateTime(QDate(2024, 5, 2), QTime(9, 0, 5), QTimeZone(-12600));
    lost.board = BoardKind::Compact;
    GameRecord abandoned = playedGame(GameOutcome::Abandoned, "34567", {}, Level::Beginner, true, 7);
    abandoned.started = QDateTime(QDate(2024, 12, 31), QTime(23, 59, 59), QTimeZone(0));
    abandoned.hintsUsed = 1;
    abandoned.cheatUsed = true;
    return {won, lost, abandoned};
}

} // namespace

class TestHistoryCsv : public QObject
{
    Q_OBJECT

private slots:
    void exportIsByteForByte()
    {
        // Each guess is written as the guess and its (placed, misplaced) answer, and guesses are
        // joined by spaces; the whole field is quoted because the answers contain commas. Against
        // hidden 98765, 12345 scores (1,0), since only the 5 is in its place.
        const QByteArray twelve = "\"12345 (1,0) 12345 (1,0) 12345 (1,0) 12345 (1,0) 12345 (1,0) 12345 (1,0) "
                                  "12345 (1,0) 12345 (1,0) 12345 (1,0) 12345 (1,0) 12345 (1,0) 12345 (1,0)\"";
        // Worked answers for hidden 23456: guess 12345 has 2, 3, 4 and 5 all out of place, giving
        // (0,4); 23465 has 2, 3 and 4 placed and 6 and 5 swapped, giving (3,2). The lines column
        // counts guesses (3, 12, 0), and a game with no guesses ends with an empty guesses field
        // right before CRLF.
        const QByteArray expected =
            "date,level,board,timed,result,lines,seconds,hints,cheat,hidden,guesses\r\n"
            "2024-05-01T14:03:22+02:00,normal,normal,true,won,3,41,0,false,23456,"
            "\"12345 (0,4) 23465 (3,2) 23456 (5,0)\"\r\n"
            "2024-05-02T09:00:05-03:30,expert,compact,false,lost,12,,0,false,98765," +
            twelve +
            "\r\n"
            "2024-12-31T23:59:59+00:00,beginner,normal,true,abandoned,0,7,1,true,34567,\r\n";
        QCOMPARE(HistoryCsv::toCsv(fixture()), expected);
    }

    void emptyHistoryIsTheHeader()
    {
        // An empty list still yields the header line with its CRLF.
        QCOMPARE(HistoryCsv::toCsv({}),
                 QByteArray("date,level,board,timed,result,lines,seconds,hints,cheat,hidden,guesses\r\n"));
    }

    // Rows show that field quotes only when the value holds a comma, a quote, a line feed or a
    // carriage return, keeps spaces as they are, and doubles each inner quote; a lone quote
    // becomes four quote characters: open, doubled quote, close.
    void field_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("expected");
        QTest::newRow("plain") << "normal"
                               << "normal";
        QTest::newRow("empty") << ""
                               << "";
        QTest::newRow("spaces stay as they are") << " a b "
                                                 << " a b ";
        QTest::newRow("comma") << "a,b"
                               << "\"a,b\"";
        QTest::newRow("quote doubled") << "say \"hi\""
                                       << "\"say \"\"hi\"\"\"";
        QTest::newRow("line feed") << "a\nb"
                                   << "\"a\nb\"";
        QTest::newRow("carriage return") << "a\rb"
                                         << "\"a\rb\"";
        QTest::newRow("only a quote") << "\""
                                      << "\"\"\"\"";
    }
    void field()
    {
        QFETCH(QString, value);
        QFETCH(QString, expected);
        QCOMPARE(HistoryCsv::field(value), expected);
    }

    void writeFile()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("games.csv"));
        // The file starts longer than nothing, so equality with toCsv afterwards shows write
        // replaces the whole content and leaves no old tail.
        test::writeBytes(path, "older content that is longer than nothing");
        QVERIFY(HistoryCsv::write(path, fixture()));
        QCOMPARE(test::readBytes(path), HistoryCsv::toCsv(fixture()));
        // The folder does not exist, and write is expected to return false rather than create it.
        QVERIFY(!HistoryCsv::write(dir.filePath(QStringLiteral("no/such/folder/games.csv")), fixture()));
    }
};

QTEST_GUILESS_MAIN(TestHistoryCsv)
#include "tst_historycsv.moc"
