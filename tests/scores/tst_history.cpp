/*
 * Tests HistoryLine, which turns a GameRecord into one compact JSON line and back, and
 * GameHistory, which appends such lines to a file, reads them back and moves the file aside. The
 * helpers start from the encoded line of a game won in three lines and change one key, drop one,
 * or replace the result and lines, so each damaged row breaks one rule while the rest stays valid.
 * Decoding is tried on the compact bytes and on a re-indented copy, so the reader of Korvi's own
 * form and the general JSON parser must reach the same verdict. Each test gets a fresh file path
 * in a shared temporary folder and fails on any warning it does not expect.
 */
#include "HistoryFixture.h"
#include "common/FileBytes.h"
#include "scores/GameHistory.h"
#include "scores/HistoryFields.h"
#include "scores/HistoryLine.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTimeZone>

using namespace korvi;
using test::playedGame;

// Needed so roundTrip_data and quickReaderAgreesWithParser_data can carry a GameRecord column.
Q_DECLARE_METATYPE(GameRecord)

namespace {

// A timed Normal game against 23456, won on its third line after 41 seconds;
// encodeIsOneCompactLine shows its fields.
GameRecord wonInThree()
{
    return playedGame(GameOutcome::Won, "23456", {"12345", "23465", "23456"}, Level::Normal, true, 41);
}

// Parsing the encoded line means every edit starts from exactly what encode writes.
QJsonObject goodObject()
{
    return QJsonDocument::fromJson(HistoryLine::encode(wonInThree())).object();
}

QByteArray line(const QJsonObject& o)
{
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

// QJsonObject::insert replaces an existing key, so this changes one field of the good line.
QByteArray with(const QString& key, const QJsonValue& value)
{
    QJsonObject o = goodObject();
    o.insert(key, value);
    return line(o);
}

QByteArray without(const QString& key)
{
    QJsonObject o = goodObject();
    o.remove(key);
    return line(o);
}

// Each answer is scored against 23456, so the lines always agree with the hidden row; "12345"
// gives "12345 0 4", as in encodeIsOneCompactLine.
QJsonArray lines(const QStringList& guesses)
{
    const Row hidden = Row::fromString("23456");
    QJsonArray out;
    for (const QString& g : guesses) {
        const Answer a = score(hidden, Row::fromString(g));
        out.append(QStringLiteral("%1 %2 %3").arg(g).arg(a.blacks).arg(a.whites));
    }
    return out;
}

// A game ending as `result` after `guesses` against 23456.
QByteArray ending(const QString& result, const QStringList& guesses)
{
    // linesUsed is kept equal to the number of guesses, so only the rule tying the result to the
    // lines is broken.
    QJsonObject o = goodObject();
    o.insert("result", result);
    o.insert("lines", lines(guesses));
    o.insert("linesUsed", guesses.size());
    return line(o);
}

// The same object with spaces and line breaks between its parts, for the JSON parser to read.
QByteArray spaced(const QByteArray& text)
{
    // Text that is not valid JSON comes back unchanged; otherwise the indented form has its
    // newlines turned into spaces so it stays one line.
    const QJsonDocument doc = QJsonDocument::fromJson(text);
    return doc.isNull() ? text : doc.toJson(QJsonDocument::Indented).replace('\n', ' ');
}

const QRegularExpression kAnyWarning(QStringLiteral(".*"));

} // namespace

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The korvi subfolder does not exist yet, which appendCreatesFolderAndAddsLines relies on.
        m_path = m_dir.filePath(QStringLiteral("korvi/history.jsonl"));
        // The folder is shared by all tests, so the previous test's file must be removed.
        QFile::remove(m_path);
        // Any warning fails the test; tests that expect one declare it with ignoreMessage first.
        QTest::failOnWarning(kAnyWarning);
    }

    // Pins the format: other programs (and later versions of Korvi) read these lines.
    void encodeIsOneCompactLine()
    {
        GameRecord g = wonInThree();
        // QTimeZone(7200) is a fixed offset of 7200 seconds, which encode writes as +02:00.
        g.started = QDateTime(QDate(2024, 5, 1), QTime(14, 3, 22), QTimeZone(7200));
        QCOMPARE(HistoryLine::encode(g),
                 QByteArray(R"({"board":"normal","cheat":false,"date":"2024-05-01T14:03:22+02:00",)"
                            R"("hidden":"23456","hints":0,"level":"normal","lines":["12345 0 4",)"
                            R"("23465 3 2","23456 5 0"],"linesUsed":3,"result":"won",)"
                            R"("seconds":41,"timed":true})"));
    }

    void dateIsLocalWithOffset()
    {
        const QString date =
            QJsonDocument::fromJson(HistoryLine::encode(wonInThree())).object().value("date").toString();
        // The offset depends on the machine's time zone, so only its shape is checked.
        QVERIFY2(QRegularExpression(R"(^2024-05-01T14:03:22[+-]\d\d:\d\d$)").match(date).hasMatch(),
                 qPrintable(date));
    }

    void roundTrip_data()
    {
        QTest::addColumn<GameRecord>("game");
        QTest::newRow("won, timed") << wonInThree();
        GameRecord lost = playedGame(GameOutcome::Lost, "23456", test::twelveMisses(), Level::Expert);
        lost.board = BoardKind::Compact;
        QTest::newRow("lost, compact, expert") << lost;
        QTest::newRow("abandoned with no line") << playedGame(GameOutcome::Abandoned, "98765", {});
        GameRecord assisted = playedGame(GameOutcome::Won, "23456", {"23456"}, Level::Beginner, true, 0);
        assisted.hintsUsed = 3;
        assisted.cheatUsed = true;
        QTest::newRow("assisted, beginner, no time") << assisted;
        // Eleven misses plus the winning row make twelve lines, with the win on the last.
        QTest::newRow("won on line 12")
            << playedGame(GameOutcome::Won, "23456", test::twelveMisses().mid(1) << "23456");
        QTest::newRow("empty holes in a guess") << playedGame(GameOutcome::Abandoned, "12345", {"11111"});
    }
    void roundTrip()
    {
        QFETCH(GameRecord, game);
        QVERIFY(HistoryLine::isPossible(game));
        const std::optional<GameRecord> back = HistoryLine::decode(HistoryLine::encode(game));
        QVERIFY(back);
        // Compared on its own so a date mismatch prints both values; the record-wide == gives only
        // pass or fail.
        QCOMPARE(back->started, game.started);
        QVERIFY(*back == game);
    }

    void damagedLine_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("cut short") << line(goodObject()).left(60);
        QTest::newRow("not an object") << QByteArray("[1,2,3]");
        QTest::newRow("empty object") << QByteArray("{}");
        // One row for each required key, each with only that key removed.
        for (const char* key : {"date", "level", "board", "timed", "result", "linesUsed", "seconds", "hints",
                                "cheat", "hidden", "lines"})
            QTest::addRow("no %s", key) << without(key);
        QTest::newRow("timed as text") << with("timed", "yes");
        QTest::newRow("hints as text") << with("hints", "0");
        QTest::newRow("cheat as number") << with("cheat", 0);
        QTest::newRow("unknown level") << with("level", "master");
        QTest::newRow("unknown board") << with("board", "round");
        QTest::newRow("unknown result") << with("result", "draw");
        QTest::newRow("still running") << with("result", "running");
        QTest::newRow("no date") << with("date", "yesterday");
        QTest::newRow("negative hints") << with("hints", -1);
        QTest::newRow("fractional hints") << with("hints", 1.5);
        QTest::newRow("negative seconds") << with("seconds", -3);
        QTest::newRow("hidden too short") << with("hidden", "2345");
        QTest::newRow("hidden colour 0") << with("hidden", "23450");
        QTest::newRow("hidden not digits") << with("hidden", "2345a");
        QTest::newRow("hidden repeats at normal") << with("hidden", "22345");
        // Each lambda is called at once, to build an edited object inline.
        QTest::newRow("empty hole hidden at beginner") << [] {
            QJsonObject o = goodObject();
            o.insert("level", "beginner");
            o.insert("hidden", "12345");
            o.insert("result", "abandoned");
            o.insert("lines", QJsonArray{});
            o.insert("linesUsed", 0);
            return line(o);
        }();
        QTest::newRow("guess colour out of range") << [] {
            QJsonObject o = goodObject();
            o.insert("lines", QJsonArray{"1234A 0 3", "23456 5 0"});
            o.insert("linesUsed", 2);
            return line(o);
        }();
        QTest::newRow("answer does not match") << [] {
            QJsonObject o = goodObject();
            o.insert("lines", QJsonArray{"12345 1 3", "23456 5 0"});
            // Against 23456 the real answer for 12345 is 0 blacks and 4 whites, so the recorded 1
            // and 3 must be rejected.
            o.insert("linesUsed", 2);
            return line(o);
        }();
        QTest::newRow("six blacks") << [] {
            QJsonObject o = goodObject();
            o.insert("lines", QJsonArray{"23456 6 0"});
            o.insert("linesUsed", 1);
            return line(o);
        }();
        QTest::newRow("line without whites") << with("lines", QJsonArray{"23456 5"});
        QTest::newRow("line as an array") << with("lines", QJsonArray{QJsonArray{"23456", 5, 0}});
        QTest::newRow("line with a sign") << with("lines", QJsonArray{"23456 5 -"});
        // Three lines are stored but linesUsed says 2.
        QTest::newRow("lines used disagrees") << with("linesUsed", 2);
        // Twelve misses plus one more make thirteen lines.
        QTest::newRow("thirteen lines") << ending("lost", test::twelveMisses() << "12345");
        QTest::newRow("won without a win") << ending("won", {"12345", "23465"});
        QTest::newRow("won with no line") << ending("won", {});
        QTest::newRow("win before the last line") << ending("won", {"23456", "23456"});
        QTest::newRow("lost before line 12") << ending("lost", {"12345"});
        QTest::newRow("lost with a win") << ending("lost", test::twelveMisses().mid(1) << "23456");
        QTest::newRow("abandoned after 12 lines") << ending("abandoned", test::twelveMisses());
        QTest::newRow("abandoned after a win") << ending("abandoned", {"23456"});
    }
    void damagedLine()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!HistoryLine::decode(text));
        // The spaced copy no longer has the compact form, so it goes through the general JSON
        // parser, which must reject it too.
        QVERIFY(!HistoryLine::decode(spaced(text))); // the same, not in the form Korvi writes
    }

    // Lines edited by hand read as the lines Korvi writes.
    void otherForms_data()
    {
        QTest::addColumn<QByteArray>("text");
        const QByteArray canonical = HistoryLine::encode(wonInThree());
        QTest::newRow("spaced") << spaced(canonical);
        QTest::newRow("keys in another order")
            << QByteArray(R"({"timed":true,"seconds":41,"result":"won","linesUsed":3,"lines":["12345 0 4",)"
                          R"("23465 3 2","23456 5 0"],"level":"normal","hints":0,"hidden":"23456",)"
                          R"("date":")" +
                          HistoryFields::dateText(wonInThree().started).toLatin1() +
                          R"(","cheat":false,"board":"normal"})");
        QTest::newRow("escaped digit")
            << QByteArray(canonical).replace(R"("23456","hints")", R"("2345\u0036","hints")");
        QTest::newRow("whole number with a point")
            << QByteArray(canonical).replace(R"("hints":0)", R"("hints":0.0)");
    }
    void otherForms()
    {
        QFETCH(QByteArray, text);
        // Each form must differ from the canonical bytes, or the row would test nothing new.
        QVERIFY(text != HistoryLine::encode(wonInThree()));
        const std::optional<GameRecord> game = HistoryLine::decode(text);
        QVERIFY(game);
        QVERIFY(*game == wonInThree());
    }

    // The quick reader of the lines Korvi writes must give up, or agree with the JSON parser, on
    // every line that differs from one by a byte.
    void quickReaderAgreesWithParser_data()
    {
        QTest::addColumn<GameRecord>("game");
        QTest::newRow("won, timed") << wonInThree();
        QTest::newRow("abandoned, untimed") << playedGame(GameOutcome::Abandoned, "98765", {"12345"});
    }
    void quickReaderAgreesWithParser()
    {
        QFETCH(GameRecord, game);
        const QByteArray line = HistoryLine::encode(game);
        QList<QByteArray> variants;
        // For each byte position, three kinds of variant are made: the byte deleted, a '1'
        // inserted, or the byte replaced by each of the listed characters.
        for (qsizetype i = 0; i < line.size(); ++i) {
            variants << QByteArray(line).remove(i, 1) << QByteArray(line).insert(i, '1');
            for (char c : QByteArrayView("09\",x -.}e"))
                variants << QByteArray(line).replace(i, 1, &c, 1);
        }
        for (const QByteArray& v : variants) {
            const std::optional<GameRecord> quick = HistoryLine::decode(v);
            const QByteArray forParser = spaced(v);
            // When spaced returns v unchanged, v is not valid JSON, so the expected verdict is
            // failure.
            const std::optional<GameRecord> parsed =
                forParser == v ? std::nullopt : HistoryLine::decode(forParser); // v is no JSON
            // Both readers must accept or reject together, and when they accept they must give the
            // same record.
            QVERIFY2(quick.has_value() == parsed.has_value() && (!quick || *quick == *parsed), v.constData());
        }
    }

    void dateInUtc()
    {
        QByteArray text = HistoryLine::encode(wonInThree());
        const QByteArray date = HistoryFields::dateText(wonInThree().started).toLatin1();
        // The local date is rewritten as the same instant in UTC with a Z suffix; QDateTime
        // equality compares instants, so the decoded start must still match.
        text.replace(date, wonInThree().started.toUTC().toString(Qt::ISODate).toLatin1());
        QVERIFY(text.contains("Z\""));
        const std::optional<GameRecord> game = HistoryLine::decode(text);
        QVERIFY(game);
        QCOMPARE(game->started, wonInThree().started);
    }

    void untimedGameHasNoTime()
    {
        GameRecord g = playedGame(GameOutcome::Abandoned, "23456", {}, Level::Normal, false, 0);
        // An untimed game writes no seconds key, and a record with seconds set but no timer counts
        // as impossible.
        QVERIFY(!QJsonDocument::fromJson(HistoryLine::encode(g)).object().contains("seconds"));
        g.seconds = 5;
        QVERIFY(!HistoryLine::isPossible(g));
    }

    void missingFileIsEmpty()
    {
        const HistoryContents h = GameHistory(m_path).read();
        QVERIFY(h.games.empty());
        QCOMPARE(h.skipped, 0);
    }

    void appendCreatesFolderAndAddsLines()
    {
        const GameHistory history(m_path);
        const GameRecord first = wonInThree();
        const GameRecord second = playedGame(GameOutcome::Abandoned, "98765", {"12345"});
        QVERIFY(history.append(first));
        QVERIFY(history.append(second));
        // Each record is written as its encoded line followed by one '\n'.
        QCOMPARE(test::readBytes(m_path),
                 HistoryLine::encode(first) + '\n' + HistoryLine::encode(second) + '\n');
        const HistoryContents h = history.read();
        QCOMPARE(h.skipped, 0);
        QCOMPARE(h.games.size(), std::size_t(2));
        QVERIFY(h.games[0] == first);
        QVERIFY(h.games[1] == second);
    }

    // Damaged lines cost only themselves, are reported once, and stay in the file.
    void damagedLinesAreSkippedAndKept()
    {
        const QByteArray good = HistoryLine::encode(wonInThree());
        // The file holds garbage, a good line ending in CRLF, a blank line, a line whose hidden
        // row is "0", and a good last line with no newline; only the garbage and the "0" line
        // count as skipped.
        const QByteArray bytes = "garbage\n" + good + "\r\n\n" + with("hidden", "0") + "\n" + good;
        test::writeBytes(m_path, bytes);
        // The skipped count must come as one warning, not one per line.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("2 damaged line")));
        const HistoryContents h = GameHistory(m_path).read();
        QCOMPARE(h.games.size(), std::size_t(2));
        QCOMPARE(h.skipped, 2);
        QCOMPARE(test::readBytes(m_path), bytes);
    }

    // A line cut short by a crash must not swallow the next game.
    void appendAfterACutLine()
    {
        const QByteArray good = HistoryLine::encode(wonInThree());
        // The file ends in 30 bytes of a line with no newline, so append must start a fresh line;
        // otherwise the new game would merge into the cut one.
        test::writeBytes(m_path, good + '\n' + good.left(30));
        QVERIFY(GameHistory(m_path).append(wonInThree()));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("1 damaged line")));
        const HistoryContents h = GameHistory(m_path).read();
        QCOMPARE(h.games.size(), std::size_t(2));
        QCOMPARE(h.skipped, 1);
    }

    void clearMovesAside()
    {
        const GameHistory history(m_path);
        const QDate day(2024, 5, 1);
        // With no file there is nothing to move, so the result is an empty optional.
        QVERIFY(!history.moveAside(day)); // nothing to move
        QVERIFY(history.append(wonInThree()));
        const QByteArray bytes = test::readBytes(m_path);
        const QString folder = QFileInfo(m_path).path();
        // The moved file is named after the given day, and a second move on the same day gets a -2
        // suffix instead of overwriting the first.
        QCOMPARE(history.moveAside(day), std::optional(folder + "/history-2024-05-01.jsonl"));
        QVERIFY(!QFile::exists(m_path));
        QVERIFY(history.read().games.empty());
        QVERIFY(history.append(wonInThree()));
        QCOMPARE(history.moveAside(day), std::optional(folder + "/history-2024-05-01-2.jsonl"));
        QCOMPARE(test::readBytes(folder + "/history-2024-05-01.jsonl"), bytes);
        QCOMPARE(test::readBytes(folder + "/history-2024-05-01-2.jsonl"), bytes);
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

// QTEST_GUILESS_MAIN creates only a QCoreApplication, which is enough for these file and JSON
// tests.
QTEST_GUILESS_MAIN(TestHistory)
#include "tst_history.moc"
