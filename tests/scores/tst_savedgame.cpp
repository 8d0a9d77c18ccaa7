/*
 * Tests the saved-game file: SavedGameJson decodes JSON bytes into a GameSnapshot and encodes one
 * back, and SavedGame stores a snapshot at a path, loads it, removes it, moves an unreadable file
 * to badPath, and turns a snapshot into a resumed game or an abandoned record. goodObject builds a
 * valid file, and with, without and withLine each change one key or one line of it, so each
 * damaged row breaks a single rule. Because init calls failOnWarning, any warning a test does not
 * announce with ignoreMessage fails it.
 */
#include "common/FileBytes.h"
#include "rules/RulesFixture.h"
#include "scores/GameClock.h"
#include "scores/HistoryLine.h"
#include "scores/SavedGame.h"
#include "scores/SavedGameJson.h"
#include "scores/dsEncrypt.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

using namespace korvi;

namespace {

QString hidden(const QString& plain)
{
    // Enciphers with the same cipher the file uses, so rows can hold a valid or deliberately wrong
    // hidden field.
    return korviCipher().Encrypt(plain);
}

// A timed game on line 3 of the normal board: 23456 hidden, two lines validated, three pegs
// placed on the third.
QJsonObject goodObject()
{
    QJsonArray holes{"12345", "23465", "98711"};
    QJsonArray tags{"33333", "33333"};
    // Key digits per hole: 1 is a white peg and 2 a blank, so "11112" answers 12345 against 23456
    // with four misplaced colours, (0,4). "00011" answers 23465 with three 0s and two whites,
    // which decodeGoodFile expects as (3,2).
    QJsonArray keys{"11112", "00011"};
    // Pads every per-line array to kLines entries: unplayed holes "11111", open tags, blank keys.
    while (holes.size() < kLines)
        holes.append("11111");
    while (tags.size() < kLines)
        tags.append("00000");
    while (keys.size() < kLines)
        keys.append("22222");
    return QJsonObject{
        {"format", 1},       {"started", "2024-05-01T14:03:22.250+02:00"},
        {"level", "normal"}, {"board", "normal"},
        {"timed", true},     {"hidden", hidden("23456")},
        {"holes", holes},    {"tags", tags},
        {"keys", keys},      {"pool", QString(62, u'7')},
        {"line", 3},         {"band", 3},
        {"marker", 0},       {"clock", QJsonObject{{"count", 42}, {"started", true}}},
        {"hints", 1},        {"cheat", false},
    };
}

QByteArray bytes(const QJsonObject& o)
{
    // Indented JSON, as decode must read it.
    return QJsonDocument(o).toJson();
}

QByteArray with(const QString& key, const QJsonValue& value)
{
    QJsonObject o = goodObject();
    o.insert(key, value);
    return bytes(o);
}

QByteArray without(const QString& key)
{
    QJsonObject o = goodObject();
    o.remove(key);
    return bytes(o);
}

// The good game with one line of one of the per-line arrays replaced.
QByteArray withLine(const QString& key, int line, const QString& text)
{
    QJsonObject o = goodObject();
    QJsonArray a = o.value(key).toArray();
    // Lines are counted from 1 in the rows, hence line - 1 as the array index.
    a.replace(line - 1, text);
    o.insert(key, a);
    return bytes(o);
}

// Matches any message, for failOnWarning in init.
const QRegularExpression kAnyWarning(QStringLiteral(".*"));

} // namespace

// Lets Timing be a test data column.
Q_DECLARE_METATYPE(Timing)

class TestSavedGame : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        // The temporary folder belongs to the test object and is shared by all test functions, so
        // files left by an earlier one are removed first.
        m_path = m_dir.filePath(QStringLiteral("korvi/saved-game.json"));
        QFile::remove(m_path);
        QFile::remove(SavedGame(m_path).badPath());
        // Recreates the subfolder so writeBytes can put files there before any save.
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        QTest::failOnWarning(kAnyWarning);
    }

    void decodeGoodFile()
    {
        const std::optional<GameSnapshot> g = SavedGameJson::decode(bytes(goodObject()));
        QVERIFY(g);
        QCOMPARE(g->record.hidden, Row::fromString("23456"));
        QCOMPARE(g->hidden, Row::fromString("23456"));
        // "14:03:22.250+02:00" is the same instant as 12:03:22.250 UTC, milliseconds included.
        QCOMPARE(g->record.started, QDateTime::fromString("2024-05-01T12:03:22.250Z", Qt::ISODateWithMs));
        QCOMPARE(g->record.lines.size(), std::size_t(2));
        QCOMPARE(g->record.lines[1].guess, Row::fromString("23465"));
        QCOMPARE(g->record.lines[1].answer, (Answer{3, 2}));
        QCOMPARE(g->record.hintsUsed, 1);
        QCOMPARE(g->record.outcome, GameOutcome::Running);
        QVERIFY(g->recordOpen);
        QCOMPARE(g->colours[std::size_t(holeIndex(3, 0))], 9);
        QCOMPARE(g->tags[std::size_t(holeIndex(2, 4))], Tag::Locked);
        QCOMPARE(g->tags[std::size_t(holeIndex(3, 0))], Tag::Open);
        QCOMPARE(g->keys[std::size_t(holeIndex(1, 0))], KeyPeg::White);
        QCOMPARE(g->keys[std::size_t(holeIndex(1, 4))], KeyPeg::Blank);
        QCOMPARE(g->pool, std::vector<int>(62, 7));
        QCOMPARE(g->lineLabel, LineLabel::running(3));
        QCOMPARE(g->debutLigne, 10);
        QCOMPARE(g->bandLine, 3);
        QVERIFY(g->validateEnabled);
        QVERIFY(g->coverVisible);
        QVERIFY(!g->hiddenVisible);
        QCOMPARE(g->clock.count, qint64(42));
        QVERIFY(g->clock.started);
        QVERIFY(g->clock.timerEnabled);
        QCOMPARE(g->clock.timeText, QStringLiteral("42"));
        // A count of 42 shows as "42" and as three digits padded with a leading zero.
        QCOMPARE(g->clock.digits, (std::array<int, 3>{0, 4, 2}));
    }

    // The hidden row is not readable at a glance.
    void hiddenRowIsEnciphered()
    {
        const std::optional<GameSnapshot> g = SavedGameJson::decode(bytes(goodObject()));
        QVERIFY(g);
        const std::optional<QByteArray> text = SavedGameJson::encode(*g);
        QVERIFY(text);
        QVERIFY(!text->contains("23456"));
        // Encoding the same hidden row gives the same enciphered text that goodObject wrote.
        QCOMPARE(QJsonDocument::fromJson(*text).object().value("hidden").toString(), hidden("23456"));
    }

    void roundTrip_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("timed, line 3") << bytes(goodObject());
        QTest::newRow("clock waiting") << with("clock", QJsonObject{{"count", 0}, {"started", false}});
        QTest::newRow("untimed") << with("timed", false);
        QTest::newRow("cheat") << with("cheat", true);
        QJsonObject compact = goodObject();
        compact.insert("board", "compact");
        compact.insert("pool", QString(64, u'1'));
        compact.insert("marker", 7);
        QTest::newRow("compact board") << bytes(compact);
        QJsonObject first = goodObject();
        first.insert("line", 1);
        first.insert("band", 1);
        first.insert("tags", QJsonArray{"00000", "00000", "00000", "00000", "00000", "00000", "00000",
                                        "00000", "00000", "00000", "00000", "00000"});
        first.insert("keys", QJsonArray{"22222", "22222", "22222", "22222", "22222", "22222", "22222",
                                        "22222", "22222", "22222", "22222", "22222"});
        QTest::newRow("line 1") << bytes(first);
    }
    void roundTrip()
    {
        QFETCH(QByteArray, text);
        const std::optional<GameSnapshot> g = SavedGameJson::decode(text);
        QVERIFY(g);
        const std::optional<QByteArray> again = SavedGameJson::encode(*g);
        QVERIFY(again);
        const std::optional<GameSnapshot> back = SavedGameJson::decode(*again);
        QVERIFY(back);
        // Snapshots are compared, not bytes, so encode need not reproduce the input's key order or
        // spacing.
        QVERIFY(*back == *g);
    }

    void damaged_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("empty file") << QByteArray();
        // 200 bytes ends the indented object partway through.
        QTest::newRow("cut short") << bytes(goodObject()).left(200);
        QTest::newRow("not an object") << QByteArray("[1]");
        QTest::newRow("another format") << with("format", 2);
        // The format must be the number 1; text "1" fails.
        QTest::newRow("format as text") << with("format", "1");
        // Every key of goodObject is required.
        for (const char* key : {"format", "started", "level", "board", "timed", "hidden", "holes", "tags",
                                "keys", "pool", "line", "band", "marker", "clock", "hints", "cheat"})
            QTest::addRow("no %s", key) << without(key);
        QTest::newRow("unknown level") << with("level", "master");
        QTest::newRow("unknown board") << with("board", "round");
        QTest::newRow("no date") << with("started", "yesterday");
        // The hidden row has to be enciphered, five colours long, free of colour 0, and without
        // repeated colours at the normal level.
        QTest::newRow("hidden in clear") << with("hidden", "23456");
        QTest::newRow("hidden too short") << with("hidden", hidden("2345"));
        QTest::newRow("hidden colour 0") << with("hidden", hidden("23450"));
        QTest::newRow("hidden repeats at normal") << with("hidden", hidden("22345"));
        QTest::newRow("hole colour 0") << withLine("holes", 5, "11011");
        QTest::newRow("hole colour not a digit") << withLine("holes", 3, "9871x");
        QTest::newRow("line of four holes") << withLine("holes", 12, "1111");
        QTest::newRow("eleven lines") << [] {
            QJsonObject o = goodObject();
            QJsonArray a = o.value("holes").toArray();
            a.removeLast();
            o.insert("holes", a);
            return bytes(o);
        }();
        QTest::newRow("marked tag") << withLine("tags", 3, "01000");
        QTest::newRow("pool tag") << withLine("tags", 4, "00004");
        // A validated line must be locked, and the current line must not be.
        QTest::newRow("validated line left open") << withLine("tags", 2, "00000");
        QTest::newRow("current line locked") << withLine("tags", 3, "33333");
        // Stored key pegs must equal the answer computed from the guess and the hidden row, sorted
        // with 0s first, and may sit only on validated lines.
        QTest::newRow("answer does not match") << withLine("keys", 1, "11122");
        QTest::newRow("key pegs out of order") << withLine("keys", 2, "01001");
        QTest::newRow("key pegs on an open line") << withLine("keys", 3, "02222");
        QTest::newRow("key peg 3") << withLine("keys", 6, "22223");
        QTest::newRow("a validated win") << [] {
            QJsonObject o = goodObject();
            QJsonArray holes = o.value("holes").toArray();
            holes.replace(1, "23456");
            o.insert("holes", holes);
            QJsonArray keys = o.value("keys").toArray();
            keys.replace(1, "00000");
            o.insert("keys", keys);
            return bytes(o);
        }();
        QTest::newRow("line 0") << with("line", 0);
        QTest::newRow("line 13") << with("line", 13);
        QTest::newRow("fractional line") << with("line", 2.5);
        QTest::newRow("band elsewhere") << with("band", 4);
        QTest::newRow("marker 12") << with("marker", 12);
        // The pool length depends on the board: 62 on the normal board, 64 on the compact one.
        QTest::newRow("pool one short") << with("pool", QString(61, u'7'));
        QTest::newRow("pool colour 0") << with("pool", QString(61, u'7') + u'0');
        QTest::newRow("compact pool on the normal board") << with("pool", QString(64, u'7'));
        QTest::newRow("negative count") << with("clock", QJsonObject{{"count", -1}, {"started", true}});
        QTest::newRow("clock started as text")
            << with("clock", QJsonObject{{"count", 1}, {"started", "yes"}});
        QTest::newRow("negative hints") << with("hints", -1);
        QTest::newRow("cheat as text") << with("cheat", "no");
    }
    void damaged()
    {
        QFETCH(QByteArray, text);
        QVERIFY(!SavedGameJson::decode(text));

        // On disk: ignored, kept aside, offered no more.
        test::writeBytes(m_path, text);
        const SavedGame saved(m_path);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be resumed")));
        // A file that fails to decode is not loaded and is moved aside: it no longer exists at the
        // path, and badPath holds its exact bytes.
        QVERIFY(!saved.load());
        QVERIFY(!saved.exists());
        QCOMPARE(test::readBytes(saved.badPath()), text);
    }

    // Far larger than any saved game: not even read.
    void hugeFileIsSetAside()
    {
        // Trailing spaces keep the JSON valid, so this file is set aside for its size alone.
        test::writeBytes(m_path, bytes(goodObject()) + QByteArray(1024 * 1024, ' '));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be resumed")));
        QVERIFY(!SavedGame(m_path).load());
        QVERIFY(QFile::exists(SavedGame(m_path).badPath()));
    }

    void saveLoadRemove()
    {
        const SavedGame saved(m_dir.filePath(QStringLiteral("fresh/korvi/saved-game.json")));
        QVERIFY(!saved.exists());
        // A missing file gives no game, and failOnWarning shows it also gives no warning.
        QVERIFY(!saved.load()); // no file, no warning
        QVERIFY(!QFile::exists(saved.badPath()));

        const std::optional<GameSnapshot> game = SavedGameJson::decode(bytes(goodObject()));
        QVERIFY(game);
        // The path's folders "fresh/korvi" do not exist yet.
        QVERIFY(saved.save(*game)); // creates the folder
        QVERIFY(saved.exists());
        const std::optional<GameSnapshot> loaded = saved.load();
        QVERIFY(loaded);
        QVERIFY(*loaded == *game);
        QVERIFY(saved.remove());
        QVERIFY(!saved.exists());
        // Removing an absent file still returns true.
        QVERIFY(saved.remove()); // nothing left to remove
    }

    // A game on a board, saved and loaded, is the same game.
    void boardGameThroughTheFile_data()
    {
        QTest::addColumn<BoardKind>("kind");
        QTest::addColumn<Timing>("timing");
        QTest::addColumn<int>("lines");
        QTest::addColumn<bool>("moved");
        QTest::addColumn<bool>("cheat");
        QTest::newRow("normal, timed") << BoardKind::Normal << Timing::Timed << 2 << true << false;
        QTest::newRow("normal, clock waiting") << BoardKind::Normal << Timing::Timed << 0 << false << false;
        QTest::newRow("normal, untimed, cheat") << BoardKind::Normal << Timing::Untimed << 3 << true << true;
        QTest::newRow("compact") << BoardKind::Compact << Timing::Untimed << 11 << true << false;
    }
    void boardGameThroughTheFile()
    {
        QFETCH(BoardKind, kind);
        QFETCH(Timing, timing);
        QFETCH(int, lines);
        QFETCH(bool, moved);
        QFETCH(bool, cheat);
        test::Game g(kind, Level::Expert);
        g.settings.setTiming(timing);
        g.model.new_game();
        // In the "clock waiting" row nothing has moved and no line is validated.
        if (moved) g.model.Form_DragOver();
        for (int i = 0; i < lines; ++i)
            g.validate({1, 2, 3, 4, 5});
        // Drops the first pool peg into hole 2 of the line after the validated ones, leaving a
        // line in progress.
        g.model.Pions_DragDrop(holeIndex(lines + 1, 2), PegRef::pool(0));
        g.model.noteHintUsed();
        if (cheat) g.model.menu_cheat_Click();
        // Two ticks of the board's timer, which runs only when enabled.
        for (int tick = 0; tick < 2 && g.model.clock().timerEnabled; ++tick)
            Timer1_Timer(g.model);
        // The file does not keep what the board brings up to date by itself: the drag icon of a
        // hole the pointer has not passed over since it changed.
        for (int i = 0; i < kHoles; ++i)
            g.model.Pions_DragOver(i);
        const GameSnapshot before = g.model.snapshot();
        QCOMPARE(int(before.record.lines.size()), lines);

        const SavedGame saved(m_path);
        QVERIFY(saved.save(before));
        const std::optional<GameSnapshot> loaded = saved.load();
        QVERIFY(loaded);
        QVERIFY(*loaded == before);

        // Restoring into a fresh board of the same kind reproduces the snapshot that was saved.
        test::Game other(kind);
        other.model.restore(*loaded);
        QVERIFY(other.model.snapshot() == before);
    }

    void onlyARunningGameIsSaved()
    {
        std::optional<GameSnapshot> game = SavedGameJson::decode(bytes(goodObject()));
        QVERIFY(game);
        // A won label with the record closed is not a running game, and save writes no file for
        // it.
        game->lineLabel = LineLabel::won(Language::English);
        game->recordOpen = false;
        QVERIFY(!SavedGame(m_path).save(*game));
        QVERIFY(!QFile::exists(m_path));
    }

    void anOlderBadFileIsReplaced()
    {
        const SavedGame saved(m_path);
        test::writeBytes(m_path, "first");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be resumed")));
        QVERIFY(!saved.load());
        test::writeBytes(m_path, "second");
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("cannot be resumed")));
        QVERIFY(!saved.load());
        // The second bad file replaces the first at one badPath, which inserts ".bad" before
        // ".json".
        QCOMPARE(test::readBytes(saved.badPath()), QByteArray("second"));
        QCOMPARE(saved.badPath(), m_dir.filePath(QStringLiteral("korvi/saved-game.bad.json")));
    }

    void resumedClockWaits()
    {
        const std::optional<GameSnapshot> game = SavedGameJson::decode(bytes(goodObject()));
        QVERIFY(game);
        // resumed stops the clock but keeps its count.
        const GameSnapshot resumed = SavedGame::resumed(*game);
        QVERIFY(!resumed.clock.started);
        QCOMPARE(resumed.clock.count, qint64(42));
    }

    // A game the player does not resume goes into the history as abandoned.
    void declinedGameIsAbandoned()
    {
        const std::optional<GameSnapshot> game = SavedGameJson::decode(bytes(goodObject()));
        QVERIFY(game);
        // declined turns the clock count into the record's seconds and keeps the two validated
        // lines, and the history accepts the result.
        const GameRecord r = SavedGame::declined(*game);
        QCOMPARE(r.outcome, GameOutcome::Abandoned);
        QCOMPARE(r.seconds, qint64(42));
        QCOMPARE(r.lines.size(), std::size_t(2));
        QVERIFY(HistoryLine::isPossible(r));
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

QTEST_GUILESS_MAIN(TestSavedGame)
#include "tst_savedgame.moc"
