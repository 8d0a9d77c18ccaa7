/*
 * Checks the once-a-second clock step Timer1_Timer, the digit splitter Compter and
 * finishPendingEnd against a BoardModel whose ClockState is set by hand through the Board helper.
 * Each case builds a fresh Board, sets whether the clock has started, the count and the line
 * label, runs one or more ticks, then compares the returned ClockTick kind and wonSeconds with the
 * clock's count, text, three display digits and timer flag. The rows pin the rules. A clock that
 * has not started stays Waiting with dashes. A started clock adds one second and shows the last
 * three digits of the count. A won or lost label ends the game, resets the count to zero and turns
 * the timer off.
 */
#include "platform/Random.h"
#include "rules/BoardModel.h"
#include "rules/GameEffects.h"
#include "rules/LiveSettings.h"
#include "scores/GameClock.h"

#include <QtTest>

using namespace korvi;

using Digits = std::array<int, 3>;
// QTest data columns store their values in QVariant, so each custom column type must be declared
// as a metatype.
Q_DECLARE_METATYPE(Digits)
Q_DECLARE_METATYPE(LineLabel)
Q_DECLARE_METATYPE(ClockTick::Kind)

namespace {

// Real digits run 0 to 9, so 10 cannot be mistaken for one, and rows can mix dashes with real
// digits, as in {D, 4, D}.
constexpr int D = 10; // the dash
// Board starts every clock showing these dashes, and the won and lost rows expect the end tick to
// put them back.
const Digits kDashes{D, D, D};

// A board model whose clock the test sets by hand.
struct Board
{
    LiveSettings settings;
    ScriptedRandom random{{}};
    NullEffects effects;
    // The model takes settings, random and effects, so those members must be declared above it;
    // members are constructed in declaration order.
    BoardModel model{BoardKind::Compact, settings, random, effects};

    // timerEnabled is forced on and the digits to dashes, so a row varies only the started flag,
    // label, count and text; the default text "Pause" is what the waiting rows expect to find
    // untouched.
    Board(bool started, const LineLabel& label, qint64 count, QString timeText = QStringLiteral("Pause"))
    {
        model.setLineLabel(label);
        ClockState& clock = model.clock();
        clock.started = started;
        clock.timerEnabled = true;
        clock.count = count;
        clock.timeText = std::move(timeText);
        clock.digits = kDashes;
    }
};

// A label for a game still in play, used wherever a started clock should keep counting.
const LineLabel kRunning = LineLabel::running(3);

} // namespace

class TestGameClock : public QObject
{
    Q_OBJECT
private slots:
    void tick_data();
    void tick();
    void wonAtSevenSeconds();
    void longGameKeepsItsCount();
    void waitingNeverCounts();
    void compter_data();
    void compter();
    void finishPendingEnd_data();
    void finishPendingEnd();
};

void TestGameClock::tick_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<LineLabel>("label");
    QTest::addColumn<qint64>("countBefore");
    QTest::addColumn<ClockTick::Kind>("kind");
    QTest::addColumn<qint64>("wonSeconds");
    QTest::addColumn<qint64>("count");
    QTest::addColumn<QString>("timeText");
    QTest::addColumn<Digits>("digits");
    QTest::addColumn<bool>("timerEnabled");

    using K = ClockTick::Kind;
    const auto fr = Language::French;
    const auto en = Language::English;
    // A clock that has not started returns Waiting and changes nothing: count 0, text "Pause" and
    // dashes stay as Board set them.
    QTest::newRow("waiting") << false << kRunning << qint64(0) << K::Waiting << qint64(0) << qint64(0)
                             << "Pause" << kDashes << true;
    // Abandoned before the first drag: the clock keeps waiting until the next new game.
    QTest::newRow("ended before the first drag") << false << LineLabel::lost(fr) << qint64(0) << K::Waiting
                                                 << qint64(0) << qint64(0) << "Pause" << kDashes << true;
    // Even a won label yields Waiting while the clock has not started, so the started flag is
    // checked before the label.
    QTest::newRow("won before the first drag") << false << LineLabel::won(en) << qint64(0) << K::Waiting
                                               << qint64(0) << qint64(0) << "Pause" << kDashes << true;
    QTest::newRow("first second") << true << kRunning << qint64(0) << K::Counting << qint64(0) << qint64(1)
                                  << "1" << Digits{0, 0, 1} << true;
    QTest::newRow("two digits") << true << kRunning << qint64(41) << K::Counting << qint64(0) << qint64(42)
                                << "42" << Digits{0, 4, 2} << true;
    QTest::newRow("999") << true << kRunning << qint64(998) << K::Counting << qint64(0) << qint64(999)
                         << "999" << Digits{9, 9, 9} << true;
    // Count 999 ticks to 1000: the text keeps all four characters, while the three digits show
    // only the last three, 000.
    QTest::newRow("1000 shows 000") << true << kRunning << qint64(999) << K::Counting << qint64(0)
                                    << qint64(1000) << "1000" << Digits{0, 0, 0} << true;
    QTest::newRow("1234") << true << kRunning << qint64(1233) << K::Counting << qint64(0) << qint64(1234)
                          << "1234" << Digits{2, 3, 4} << true;
    // The count is a qint64, so it passes 32767 without wrapping; 40000 ticks to 40001, and the
    // digits show 001.
    QTest::newRow("past 16 bits") << true << kRunning << qint64(40000) << K::Counting << qint64(0)
                                  << qint64(40001) << "40001" << Digits{0, 0, 1} << true;
    // On a won label the tick reports the count it found (7) as wonSeconds, then resets the count
    // to 0, writes "FINI" in either language, restores the dashes and disables the timer.
    QTest::newRow("won, French word") << true << LineLabel::won(fr) << qint64(7) << K::Won << qint64(7)
                                      << qint64(0) << "FINI" << kDashes << false;
    QTest::newRow("won, English word") << true << LineLabel::won(en) << qint64(7) << K::Won << qint64(7)
                                       << qint64(0) << "FINI" << kDashes << false;
    QTest::newRow("won after 40000 s") << true << LineLabel::won(fr) << qint64(40000) << K::Won
                                       << qint64(40000) << qint64(0) << "FINI" << kDashes << false;
    // A loss ends the clock like a win but reports wonSeconds 0, even though the count was 5.
    QTest::newRow("lost, French word") << true << LineLabel::lost(fr) << qint64(5) << K::Lost << qint64(0)
                                       << qint64(0) << "FINI" << kDashes << false;
    QTest::newRow("abandoned, English word") << true << LineLabel::lost(en) << qint64(5) << K::Lost
                                             << qint64(0) << qint64(0) << "FINI" << kDashes << false;
}

void TestGameClock::tick()
{
    QFETCH(bool, started);
    QFETCH(LineLabel, label);
    QFETCH(qint64, countBefore);
    Board board(started, label, countBefore);

    const ClockTick result = Timer1_Timer(board.model);

    const ClockState& clock = board.model.clock();
    QTEST(result.kind, "kind");
    QTEST(result.wonSeconds, "wonSeconds");
    QTEST(clock.count, "count");
    QTEST(clock.timeText, "timeText");
    QTEST(clock.digits, "digits");
    QTEST(clock.timerEnabled, "timerEnabled");
}

void TestGameClock::wonAtSevenSeconds()
{
    Board board(false, kRunning, 0);
    QCOMPARE(Timer1_Timer(board.model).kind, ClockTick::Kind::Waiting);
    // Form_DragOver is the only step between the waiting tick and the counting ones, so in this
    // test it is what starts the clock.
    board.model.Form_DragOver();
    for (int second = 1; second <= 7; ++second)
        QCOMPARE(Timer1_Timer(board.model).kind, ClockTick::Kind::Counting);
    QCOMPARE(board.model.clock().digits, (Digits{0, 0, 7}));

    board.model.setLineLabel(LineLabel::won(Language::French));
    // After seven counted ticks the end tick reports exactly those seven seconds.
    const ClockTick end = Timer1_Timer(board.model);
    QCOMPARE(end.kind, ClockTick::Kind::Won);
    QCOMPARE(end.wonSeconds, qint64(7));
    QCOMPARE(board.model.clock().count, qint64(0));
    QCOMPARE(board.model.clock().digits, kDashes);
}

void TestGameClock::longGameKeepsItsCount()
{
    Board board(true, kRunning, 0);
    // After 1003 ticks the count holds 1003, while the display wraps at each thousand and shows
    // 003.
    for (int second = 1; second <= 1003; ++second)
        Timer1_Timer(board.model);
    QCOMPARE(board.model.clock().count, qint64(1003));
    QCOMPARE(board.model.clock().digits, (Digits{0, 0, 3}));
}

void TestGameClock::waitingNeverCounts()
{
    Board board(false, kRunning, 0);
    // A hundred ticks on an unstarted clock must each return Waiting and never move the count or
    // the digits.
    for (int second = 0; second < 100; ++second)
        QCOMPARE(Timer1_Timer(board.model).kind, ClockTick::Kind::Waiting);
    QCOMPARE(board.model.clock().count, qint64(0));
    QCOMPARE(board.model.clock().digits, kDashes);
}

void TestGameClock::compter_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<Digits>("digits");
    // With empty text Compter writes no digit, so the prefilled {D, 4, D} survives unchanged.
    QTest::newRow("empty leaves the digits") << QString() << Digits{D, 4, D};
    QTest::newRow("one") << "7" << Digits{0, 0, 7};
    QTest::newRow("two") << "42" << Digits{0, 4, 2};
    QTest::newRow("three") << "305" << Digits{3, 0, 5};
    // Only the last three characters are shown: "32768" gives 7, 6, 8. Shorter texts are padded
    // with leading zeros, as "7" gives 0, 0, 7.
    QTest::newRow("five, last three shown") << "32768" << Digits{7, 6, 8};
}

void TestGameClock::compter()
{
    QFETCH(QString, text);
    ClockState clock;
    // The prefill mixes dashes with a 4, so a row can tell whether Compter wrote each position.
    clock.digits = {D, 4, D};
    clock.timeText = text;
    Compter(clock);
    QTEST(clock.digits, "digits");
}

void TestGameClock::finishPendingEnd_data()
{
    QTest::addColumn<bool>("started");
    QTest::addColumn<bool>("timerEnabled");
    QTest::addColumn<LineLabel>("label");
    QTest::addColumn<ClockTick::Kind>("kind");
    QTest::addColumn<qint64>("wonSeconds");
    QTest::addColumn<qint64>("count");

    using K = ClockTick::Kind;
    // Started, timer still on and a won label: the end tick has not run yet, so the call reports
    // Won with the 12 seconds Board set and then zeroes the count.
    QTest::newRow("pending win") << true << true << LineLabel::won(Language::English) << K::Won << qint64(12)
                                 << qint64(0);
    QTest::newRow("pending loss") << true << true << LineLabel::lost(Language::French) << K::Lost << qint64(0)
                                  << qint64(0);
    // A disabled timer means the end tick already ran, so the call returns Idle and leaves the
    // count at 12.
    QTest::newRow("end tick already run") << true << false << LineLabel::won(Language::French) << K::Idle
                                          << qint64(0) << qint64(12);
    QTest::newRow("game still running") << true << true << kRunning << K::Idle << qint64(0) << qint64(12);
    // An end that arrives before the clock started reports Waiting, as Timer1_Timer does.
    QTest::newRow("ended while waiting") << false << true << LineLabel::lost(Language::French) << K::Waiting
                                         << qint64(0) << qint64(0);
}

void TestGameClock::finishPendingEnd()
{
    QFETCH(bool, started);
    QFETCH(bool, timerEnabled);
    QFETCH(LineLabel, label);
    // Count 12 and the text "12" give the pending cases a visible count to report or keep.
    Board board(started, label, 12, QStringLiteral("12"));
    board.model.clock().timerEnabled = timerEnabled;

    // The test class has its own member named finishPendingEnd, which hides the free function, so
    // the namespace qualifier is required.
    const ClockTick result = korvi::finishPendingEnd(board.model);

    QTEST(result.kind, "kind");
    QTEST(result.wonSeconds, "wonSeconds");
    QTEST(board.model.clock().count, "count");
}

// QTEST_APPLESS_MAIN creates no application object; none of these tests needs one.
QTEST_APPLESS_MAIN(TestGameClock)
#include "tst_gameclock.moc"
