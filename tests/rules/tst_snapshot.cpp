// Saving and resuming: a snapshot put back on a board gives the same game, and the game plays on.
#include "RulesFixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace korvi;
using namespace korvi::test;

namespace {

// How far play() takes a game before its snapshot is taken.
enum class Stage { MidGame, Won, Lost };

const Colours kSecret{2, 3, 4, 5, 6};

// Two lines played, a peg dragged from the pool onto the third line, a hint taken; then, for the
// later stages, the game won or lost.
void play(Game& g, Stage stage)
{
    g.model.new_game();
    g.model.setHiddenRow(kSecret);
    g.model.Form_DragOver();
    // Seventeen seconds on the clock; restoredGamePlaysOn expects the finished record to carry
    // exactly these 17 seconds.
    g.model.clock().count = 17;
    g.validate({6, 5, 4, 3, 2});
    g.validate({2, 3, 4, 6, 5});
    g.model.Pions_DragDrop(holeIndex(3, 0), PegRef::pool(5));
    // Makes hintsUsed 1 in every stage.
    g.model.noteHintUsed();
    switch (stage) {
    case Stage::MidGame:
        break;
    case Stage::Won:
        g.validate(kSecret);
        break;
    case Stage::Lost:
        g.advanceTo(kLines);
        g.model.cmdOK_Click();
        break;
    }
}

// Drops the pool, which a restored board deals afresh, so two snapshots can be compared on
// everything else.
GameSnapshot withoutPool(GameSnapshot s)
{
    s.pool.clear();
    return s;
}

} // namespace

// Lets Stage go through QTest's data columns and QFETCH.
Q_DECLARE_METATYPE(Stage)

class TestSnapshot : public QObject
{
    Q_OBJECT
private slots:
    void sameGameAfterRestore_data();
    void sameGameAfterRestore();
    void restoredGamePlaysOn_data();
    void restoredGamePlaysOn();
    void otherBoard_data();
    void otherBoard();
};

void TestSnapshot::sameGameAfterRestore_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<Stage>("stage");
    QTest::addColumn<GameOutcome>("outcome");
    QTest::addColumn<int>("lines");
    QTest::newRow("normal, mid-game") << BoardKind::Normal << Stage::MidGame << GameOutcome::Running << 2;
    QTest::newRow("normal, won") << BoardKind::Normal << Stage::Won << GameOutcome::Won << 3;
    QTest::newRow("normal, lost") << BoardKind::Normal << Stage::Lost << GameOutcome::Lost << 12;
    QTest::newRow("compact, mid-game") << BoardKind::Compact << Stage::MidGame << GameOutcome::Running << 2;
    QTest::newRow("compact, won") << BoardKind::Compact << Stage::Won << GameOutcome::Won << 3;
    QTest::newRow("compact, lost") << BoardKind::Compact << Stage::Lost << GameOutcome::Lost << 12;
}

void TestSnapshot::sameGameAfterRestore()
{
    QFETCH(BoardKind, kind);
    QFETCH(Stage, stage);
    QFETCH(GameOutcome, outcome);
    QFETCH(int, lines);

    Game a(kind);
    play(a, stage);
    const GameSnapshot s = a.model.snapshot();
    QCOMPARE(s.record.outcome, outcome);
    QCOMPARE(int(s.record.lines.size()), lines);
    QCOMPARE(s.record.hintsUsed, 1);
    QCOMPARE(int(s.pool.size()), a.model.poolSize());

    // Another board of the same kind, with another deal and another generator.
    Game b(kind, Level::Normal, Language::French, 2);
    b.model.new_game();
    // The spies start after new_game, so they see only what restore emits: one changed signal and
    // no gameEnded, even when the restored game is already won or lost.
    QSignalSpy changed(&b.model, &BoardModel::changed);
    QSignalSpy ended(&b.model, &BoardModel::gameEnded);
    b.model.restore(s);
    QCOMPARE(changed.count(), 1);
    QCOMPARE(ended.count(), 0);
    // The restored board gives back the very snapshot, pool included, and matches the source hole
    // for hole and key for key.
    QVERIFY(b.model.snapshot() == s);
    QVERIFY(b.model.record() == a.model.record());
    for (int i = 0; i < kHoles; ++i) {
        QCOMPARE(b.model.hole(i).colour, a.model.hole(i).colour);
        QCOMPARE(b.model.keyHole(i), a.model.keyHole(i));
    }
    QCOMPARE(b.model.lineLabel().text(), a.model.lineLabel().text());
    // The menu entry is menu:1 for a running game and menu:0 for a won or lost one.
    QCOMPARE(b.effects.log.last(), QStringLiteral("menu:%1").arg(stage == Stage::MidGame));
}

void TestSnapshot::restoredGamePlaysOn_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::newRow("normal") << BoardKind::Normal;
    QTest::newRow("compact") << BoardKind::Compact;
}

void TestSnapshot::restoredGamePlaysOn()
{
    QFETCH(BoardKind, kind);
    Game a(kind);
    play(a, Stage::MidGame);
    Game b(kind, Level::Normal, Language::French, 2);
    b.model.restore(a.model.snapshot());
    // Spied only after restore, so the count below is the win alone.
    QSignalSpy ended(&b.model, &BoardModel::gameEnded);

    // Both boards validate the same third line: the pool is dealt afresh, the rest is the same.
    a.validate({2, 3, 5, 4, 6});
    b.validate({2, 3, 5, 4, 6});
    QCOMPARE(b.keys(3), (std::array<KeyPeg, 5>{KeyPeg::Black, KeyPeg::Black, KeyPeg::Black, KeyPeg::White,
                                               KeyPeg::White}));
    QCOMPARE(b.model.lineLabel(), LineLabel::running(4));
    QVERIFY(withoutPool(b.model.snapshot()) == withoutPool(a.model.snapshot()));

    b.validate(kSecret);
    QVERIFY(b.model.lineLabel().kind == LineLabel::Kind::Won);
    QCOMPARE(ended.count(), 1);
    // The gameEnded signal carries the record. It keeps the 17 seconds and the hint from before
    // the restore, and counts the three lines before the win plus the winning one.
    const GameRecord r = ended.at(0).at(0).value<GameRecord>();
    QCOMPARE(r.outcome, GameOutcome::Won);
    QCOMPARE(r.lines.size(), std::size_t(4));
    QCOMPARE(r.hintsUsed, 1);
    QCOMPARE(r.seconds, qint64(17));
}

void TestSnapshot::otherBoard_data()
{
    QTest::addColumn<BoardKind>("from");
    QTest::addColumn<BoardKind>("to");
    QTest::newRow("normal to compact") << BoardKind::Normal << BoardKind::Compact;
    QTest::newRow("compact to normal") << BoardKind::Compact << BoardKind::Normal;
}

void TestSnapshot::otherBoard()
{
    QFETCH(BoardKind, from);
    QFETCH(BoardKind, to);
    Game a(from);
    // The source game is untimed, so a Normal source records timed as false while a Compact one
    // records it as true, as checked below.
    a.settings.setTiming(Timing::Untimed);
    play(a, Stage::MidGame);
    const GameSnapshot s = a.model.snapshot();

    Game b(to);
    b.model.restore(s);
    const GameSnapshot r = b.model.snapshot();
    QCOMPARE(r.board, to);
    QCOMPARE(int(r.pool.size()), b.model.poolSize());
    // Board kinds may hold pools of different sizes. The shared prefix must survive, and any extra
    // slots must hold a colour from kEmptyColour to kColourCount.
    const std::size_t common = std::min(s.pool.size(), r.pool.size());
    QVERIFY(std::equal(s.pool.begin(), s.pool.begin() + common, r.pool.begin()));
    for (std::size_t i = common; i < r.pool.size(); ++i)
        QVERIFY(r.pool[i] >= kEmptyColour && r.pool[i] <= kColourCount);
    QVERIFY(r.colours == s.colours && r.keys == s.keys && r.tags == s.tags);
    QVERIFY(r.record == s.record);
    // The compact board's marker follows the line and its clock always runs; the normal board
    // runs its clock in a timed game only (a compact game always is one).
    QCOMPARE(r.lineMarker, to == BoardKind::Compact ? 2 : 0);
    QVERIFY(r.clock.timerEnabled);
    QCOMPARE(r.record.timed, from == BoardKind::Compact);

    b.validate(kSecret);
    QVERIFY(b.model.lineLabel().kind == LineLabel::Kind::Won);
    // Two lines from play() plus the winning third.
    QCOMPARE(b.model.record().lines.size(), std::size_t(3));
}

QTEST_APPLESS_MAIN(TestSnapshot)
#include "tst_snapshot.moc"
