// The game as a value: what the model records of a game, and the single report of its end.
#include "RulesFixture.h"

#include <QtTest>

#include <vector>

using namespace korvi;
using namespace korvi::test;

namespace {

// Converts a column list into the Row form that the record keeps, so expected values compare
// directly with r.hidden and with the rows inside RecordedLine.
korvi::Row packed(const Colours& colours)
{
    return korvi::Row::fromColours(colours);
}

// The four ways endedOnce ends a game: validating the secret, validating the last line after
// advanceTo(kLines), menu_stop_Click, or endGameAsLost.
enum class Ending { Win, TwelveLines, GiveUp, EndAsLost };

// Every report of the model, with what a listener saw of the board when it came.
struct Reports
{
    // One entry per gameEnded emission, in order; boardFinished is filled in step with it, so both
    // vectors always have the same size.
    std::vector<GameRecord> records;
    std::vector<bool> boardFinished;

    explicit Reports(BoardModel& model)
    {
        // The lambda captures this and the model by reference, so it is only valid while both
        // live, as they do within each test.
        QObject::connect(&model, &BoardModel::gameEnded, [this, &model](const GameRecord& r) {
            records.push_back(r);
            // True only if, when the signal came, Validate was already disabled and the line label
            // already showed the end; endedOnce requires this, so the report must follow the board
            // update.
            boardFinished.push_back(!model.validateEnabled() && model.lineLabel().isEnded());
        });
    }
};

} // namespace

// Lets the Ending column pass through QTest::addColumn and QFETCH.
Q_DECLARE_METATYPE(Ending)

class TestGameRecord : public QObject
{
    Q_OBJECT
private slots:
    void scriptedGame();
    void endedOnce_data();
    void endedOnce();
    void nothingBeforeTheFirstGame();
    void nextGameStartsAFreshRecord();
};

void TestGameRecord::scriptedGame()
{
    // Expert is used because the hidden row below repeats colour 2 and holds colour 1, which only
    // Expert can draw.
    Game g(BoardKind::Normal, Level::Expert);
    Reports reports(g.model);
    g.model.new_game();
    g.model.setHiddenRow({2, 2, 3, 1, 9});

    // Against 2,2,3,1,9 this scores {1,0}: only column 3 matches, and colour 1 is shared once. The
    // next guess gives {1,4}: column 0 matches, and the shared counts 2+1+1+1=5 leave 4 whites.
    g.validate({1, 1, 1, 1, 1});
    // Two hints come before the end and one after, so hintsUsed must be 2.
    g.model.noteHintUsed();
    g.validate({2, 3, 2, 9, 1});
    g.model.noteHintUsed();
    // Sets cheatUsed, which assisted() reflects below together with the hints.
    g.model.menu_cheat_Click();
    // The clock value at the winning validation is what the record keeps as seconds.
    g.model.clock().count = 37;
    g.validate({2, 2, 3, 1, 9});
    // After the end nothing more is counted.
    g.model.noteHintUsed();

    // The model's own record must equal the single copy sent with gameEnded.
    const GameRecord& r = g.model.record();
    QCOMPARE(r.level, Level::Expert);
    QCOMPARE(r.board, BoardKind::Normal);
    QVERIFY(r.timed);
    QCOMPARE(r.hidden, packed({2, 2, 3, 1, 9}));
    const std::vector<RecordedLine> lines{{packed({1, 1, 1, 1, 1}), {1, 0}},
                                          {packed({2, 3, 2, 9, 1}), {1, 4}},
                                          {packed({2, 2, 3, 1, 9}), {5, 0}}};
    QVERIFY(r.lines == lines);
    QCOMPARE(r.hintsUsed, 2);
    QVERIFY(r.cheatUsed);
    QVERIFY(r.assisted());
    QCOMPARE(r.seconds, qint64(37));
    QCOMPARE(r.outcome, GameOutcome::Won);
    QVERIFY(r.started.isValid());

    QCOMPARE(reports.records.size(), std::size_t(1));
    QVERIFY(reports.records.front() == r);
}

void TestGameRecord::endedOnce_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<Timing>("timing");
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<GameOutcome>("outcome");
    QTest::addColumn<bool>("timed");
    QTest::addColumn<int>("lines");

    QTest::newRow("won on line 2") << BoardKind::Normal << Timing::Timed << Ending::Win << GameOutcome::Won
                                   << true << 2;
    QTest::newRow("lost after twelve lines")
        << BoardKind::Normal << Timing::Timed << Ending::TwelveLines << GameOutcome::Lost << true << 12;
    QTest::newRow("given up") << BoardKind::Normal << Timing::Untimed << Ending::GiveUp
                              << GameOutcome::Abandoned << false << 1;
    QTest::newRow("ended by the options")
        << BoardKind::Normal << Timing::Timed << Ending::EndAsLost << GameOutcome::Abandoned << true << 1;
    // The compact board's clock runs in every game.
    QTest::newRow("compact, untimed setting")
        << BoardKind::Compact << Timing::Untimed << Ending::Win << GameOutcome::Won << true << 2;
}

void TestGameRecord::endedOnce()
{
    QFETCH(BoardKind, kind);
    QFETCH(Timing, timing);
    QFETCH(Ending, ending);
    QFETCH(GameOutcome, outcome);
    QFETCH(bool, timed);
    QFETCH(int, lines);

    // Against this secret the first guess 6,5,4,3,2 scores {1,4}: only column 2 matches, and all
    // five colours are shared.
    const Colours secret{2, 3, 4, 5, 6};
    Game g(kind, Level::Normal);
    g.settings.setTiming(timing);
    Reports reports(g.model);
    g.model.new_game();
    g.model.setHiddenRow(secret);
    // Gives seconds = 5 for a timed game; an untimed one must record 0, whatever the clock holds.
    g.model.clock().count = 5;

    g.validate({6, 5, 4, 3, 2});
    switch (ending) {
    case Ending::Win:
        g.validate(secret);
        break;
    case Ending::TwelveLines:
        g.advanceTo(kLines);
        g.model.cmdOK_Click();
        break;
    case Ending::GiveUp:
        g.model.menu_stop_Click();
        break;
    case Ending::EndAsLost:
        g.model.endGameAsLost();
        break;
    }
    QCOMPARE(reports.records.size(), std::size_t(1));

    // A finished game is not abandoned a second time.
    g.model.menu_stop_Click();
    g.model.endGameAsLost();
    g.model.cmdOK_Click();
    QCOMPARE(reports.records.size(), std::size_t(1));

    const GameRecord& r = reports.records.front();
    QCOMPARE(r.outcome, outcome);
    QCOMPARE(r.timed, timed);
    QCOMPARE(r.seconds, qint64(timed ? 5 : 0));
    QCOMPARE(r.board, kind);
    QCOMPARE(int(r.lines.size()), lines);
    QCOMPARE(r.lines.front().answer, (Answer{1, 4}));
    QVERIFY(r == g.model.record());
    // The report comes once the operation that ended the game is complete.
    QVERIFY(reports.boardFinished.front());
}

void TestGameRecord::nothingBeforeTheFirstGame()
{
    // No new_game has been called, so none of the enders or the hint note has a game to act on.
    Game g;
    Reports reports(g.model);
    g.model.endGameAsLost();
    g.model.menu_stop_Click();
    g.model.noteHintUsed();
    QVERIFY(reports.records.empty());
    QCOMPARE(g.model.record().hintsUsed, 0);
}

void TestGameRecord::nextGameStartsAFreshRecord()
{
    Game g(BoardKind::Normal, Level::Beginner);
    Reports reports(g.model);
    // The board deals twice while loading: the first deal is never reported.
    g.model.new_game();
    g.model.new_game();
    g.model.noteHintUsed();
    g.validate({2, 3, 4, 5, 6});
    g.model.menu_stop_Click();
    QCOMPARE(reports.records.size(), std::size_t(1));

    // The level is read at the next new_game, so the fresh record carries Expert and a hidden row
    // Expert allows.
    g.settings.setLevel(Level::Expert);
    g.model.new_game();
    const GameRecord& r = g.model.record();
    QCOMPARE(r.outcome, GameOutcome::Running);
    QCOMPARE(r.level, Level::Expert);
    QVERIFY(r.lines.empty());
    QCOMPARE(r.hintsUsed, 0);
    QCOMPARE(r.hidden, packed(g.hiddenRow()));
    QVERIFY(korvi::allowed(Level::Expert, r.hidden));
}

QTEST_APPLESS_MAIN(TestGameRecord)
#include "tst_gamerecord.moc"
