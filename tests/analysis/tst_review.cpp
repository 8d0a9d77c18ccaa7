// The review of a finished game: each line with hindsight, then the solver on the same hidden row.
#include "BruteForce.h"

#include "analysis/GameReview.h"
#include "analysis/SolverGame.h"

#include <QtTest>

using namespace korvi;
using namespace korvi::test;

class TestReview : public QObject
{
    Q_OBJECT
private slots:
    void scriptedGame();
    void solverGames_data();
    void solverGames();
};

void TestReview::scriptedGame()
{
    // Beginner, 23458 hidden. After line 1 one hole is wrong (15 rows); line 2 leaves 8 rows
    // (23458, 23459, 28456, 29456, 23856, 23956, 23486, 23496); line 3 cannot be the hidden
    // row, line 2 would have had four blacks, and leaves 4 rows; line 4 wins.
    GameRecord game;
    game.level = Level::Beginner;
    game.hidden = row("23458");
    game.lines = {line("23456", 4, 0), line("73456", 3, 0), line("83456", 3, 1), line("23458", 5, 0)};
    game.outcome = GameOutcome::Won;

    const GameReview review = GameReview::of(game);
    QVERIFY(review.playerSeries == (std::vector<int>{6720, 15, 8, 4, 1}));
    QCOMPARE(review.certainAfter, 4);
    QCOMPARE(review.lines.size(), std::size_t(4));

    const std::array<bool, 4> couldBeHidden{true, true, false, true};
    std::vector<RecordedLine> before;
    for (std::size_t i = 0; i < review.lines.size(); ++i) {
        const ReviewedLine& l = review.lines[i];
        QCOMPARE(l.played, game.lines[i]);
        QCOMPARE(l.before, review.playerSeries[i]);
        QCOMPARE(l.after, review.playerSeries[i + 1]);
        QCOMPARE(l.check.couldBeHidden(), couldBeHidden[i]);
        // The player's line and the best line, weighed the long way.
        const std::vector<Row> candidates = bruteCandidates(Level::Beginner, before);
        QCOMPARE(l.player.sumOfSquares, bruteSum(candidates, l.played.guess));
        QCOMPARE(l.best.sumOfSquares, bruteSum(candidates, l.best.row));
        QVERIFY(l.best.expectedLeft() <= l.player.expectedLeft());
        before.push_back(game.lines[i]);
    }
    QCOMPARE(review.lines[2].check.contradictedLine, 2);
    QCOMPARE(review.lines[2].check.wouldHaveGiven, (Answer{4, 0}));
    // The first line is the solver's own first line.
    QCOMPARE(review.lines[0].best.row, row("23456"));
    QCOMPARE(review.lines[0].player.sumOfSquares, review.lines[0].best.sumOfSquares);

    // The solver's game ends on the hidden row, its series one longer than its lines.
    QVERIFY(!review.solverLines.empty());
    QCOMPARE(review.solverLines.back().guess, game.hidden);
    QCOMPARE(review.solverSeries.size(), review.solverLines.size() + 1);
    QCOMPARE(review.solverSeries.front(), 6720);
    QCOMPARE(review.solverSeries.back(), 1);
    QVERIFY(review.solverLines == solverGame(Level::Beginner, game.hidden));
}

void TestReview::solverGames_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<QString>("hidden");
    QTest::newRow("beginner") << Level::Beginner << "98765";
    QTest::newRow("normal, empty hole last") << Level::Normal << "98761";
    QTest::newRow("expert, five empty holes") << Level::Expert << "11111";
    QTest::newRow("expert, repeats") << Level::Expert << "99299";
}

void TestReview::solverGames()
{
    QFETCH(Level, level);
    QFETCH(QString, hidden);

    // Every line the solver plays is the rule's line for the position it meets, and the game
    // ends on the hidden row within the eight lines the rule needs at worst.
    const std::vector<RecordedLine> lines = solverGame(level, Row::fromString(hidden));
    QVERIFY(!lines.empty() && lines.size() <= 8);
    QCOMPARE(lines.back().guess.toString(), hidden);
    Position position(level);
    for (const RecordedLine& l : lines) {
        QCOMPARE(l.answer, score(Row::fromString(hidden), l.guess));
        QCOMPARE(l.guess, searchBestLine(position).row);
        position = position.after(l);
    }
    // A row the level cannot hide: no game.
    QVERIFY(solverGame(Level::Beginner, row("11111")).empty());
}

QTEST_APPLESS_MAIN(TestReview)
#include "tst_review.moc"
