// The hint ladder: one rung further on each use on the same line.
#include "BruteForce.h"

#include "analysis/HintLadder.h"

#include <QtTest>

using namespace korvi;
using namespace korvi::test;

namespace {

// Every record gets the same start time. The ladder treats a record with another start as another
// game, as rungsClimbOnOneLine shows by shifting it.
GameRecord game(Level level, std::vector<RecordedLine> lines)
{
    GameRecord g;
    g.started = QDateTime(QDate(2026, 12, 12), QTime(20, 0));
    g.level = level;
    g.lines = std::move(lines);
    return g;
}

} // namespace

class TestHints : public QObject
{
    Q_OBJECT
private slots:
    void rungsClimbOnOneLine();
    void lineCheck_data();
    void lineCheck();
};

// Rung 1 checks the current row against the lines, rung 2 adds the position's facts, rung 3 gives
// the best line. Each call on the same line climbs one rung.
void TestHints::rungsClimbOnOneLine()
{
    GameRecord g = game(Level::Beginner, {line("23456", 4, 0), line("23457", 4, 0)});
    HintLadder ladder;

    const Hint first = ladder.next(g, row("23459"));
    QCOMPARE(first.rung, 1);
    QVERIFY(first.check.couldBeHidden());

    const Hint second = ladder.next(g, row("23459"));
    QCOMPARE(second.rung, 2);
    QCOMPARE(second.facts.candidates, 2);
    QVERIFY(second.facts.placed == (std::array<int, kColumns>{2, 3, 4, 5, 0}));

    // The rung does not depend on the row passed: after this call, a different current row still
    // gets rung 3.
    const Hint third = ladder.next(g, row("23459"));
    QCOMPARE(third.rung, 3);
    QCOMPARE(third.best.row, row("23458"));
    QVERIFY(third.best.isCandidate);
    // The third rung is the top: it gives the line again.
    QCOMPARE(ladder.next(g, row("11111")).rung, 3);

    // A validated line starts the ladder again; so does another game.
    g.lines.push_back(line("23458", 4, 0));
    // A third validated line makes it a new line, so the ladder drops back to rung 1 and climbs
    // again from there.
    QCOMPARE(ladder.next(g, row("23459")).rung, 1);
    QCOMPARE(ladder.next(g, row("23459")).rung, 2);
    // Sixty seconds later is another game, so the ladder starts over even though the lines are
    // unchanged.
    g.started = g.started.addSecs(60);
    QCOMPARE(ladder.next(g, row("23459")).rung, 1);
    // reset() clears the ladder outright.
    ladder.reset();
    QCOMPARE(ladder.next(g, row("23459")).rung, 1);
}

void TestHints::lineCheck_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("fits");
    QTest::addColumn<int>("contradicted");
    QTest::addColumn<Answer>("wouldHaveGiven");
    QTest::addColumn<bool>("levelCanHide");

    // The lines: 23456 four blacks, 73456 three blacks.
    QTest::newRow("fits both") << "28456" << true << 0 << Answer{} << true;
    QTest::newRow("rules out by line 1") << "65432" << false << 1 << Answer{1, 4} << true;
    QTest::newRow("ruled out by line 2 only") << "83456" << false << 2 << Answer{4, 0} << true;
    QTest::newRow("fits, but Beginner hides no repeat") << "23452" << true << 0 << Answer{} << false;
}

// Every row uses the same two-line Beginner game and a fresh ladder, so each call is the first
// rung and returns a line check.
void TestHints::lineCheck()
{
    QFETCH(QString, current);
    QFETCH(bool, fits);
    QFETCH(int, contradicted);
    QFETCH(Answer, wouldHaveGiven);
    QFETCH(bool, levelCanHide);

    HintLadder ladder;
    const GameRecord g = game(Level::Beginner, {line("23456", 4, 0), line("73456", 3, 0)});
    const LineCheck check = ladder.next(g, Row::fromString(current)).check;
    QCOMPARE(check.fits, fits);
    QCOMPARE(check.contradictedLine, contradicted);
    // wouldHaveGiven is only compared for a row that fails.
    if (!fits) QCOMPARE(check.wouldHaveGiven, wouldHaveGiven);
    QCOMPARE(check.levelCanHide, levelCanHide);
    // A row could be hidden only if it fits every line and the level can hide it; 23452 fits, but
    // its repeated 2 rules it out on Beginner.
    QCOMPARE(check.couldBeHidden(), fits && levelCanHide);
}

QTEST_APPLESS_MAIN(TestHints)
#include "tst_hints.moc"
