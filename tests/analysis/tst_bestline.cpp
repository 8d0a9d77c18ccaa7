// The best line: the solver's choice against the rule applied the long way.
#include "BruteForce.h"

#include "analysis/OpeningBook.h"

#include <QtTest>

using namespace korvi;
using namespace korvi::test;

// Registers the list of recorded lines with Qt's meta-type system, so that one QTest data column
// can carry a whole position's lines and QFETCH can read them back.
Q_DECLARE_METATYPE(std::vector<korvi::RecordedLine>)

class TestBestLine : public QObject
{
    Q_OBJECT
private slots:
    void againstBruteForce_data();
    void againstBruteForce();
    void firstLine_data();
    void firstLine();
    void evaluatesAnyLine();
};

// Each row only names a level and its validated lines. The expected choice is computed at run time
// by bruteBestLine, so a new row needs no hand-worked answer, only a position that still has
// candidates.
void TestBestLine::againstBruteForce_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<std::vector<RecordedLine>>("lines");

    QTest::newRow("beginner, one hole wrong") << Level::Beginner << std::vector{line("23456", 4, 0)};
    QTest::newRow("beginner, two left")
        << Level::Beginner << std::vector{line("23456", 4, 0), line("23457", 4, 0)};
    QTest::newRow("beginner, derangements") << Level::Beginner << std::vector{line("23456", 0, 5)};
    QTest::newRow("beginner, three fresh colours")
        << Level::Beginner << std::vector{line("23456", 1, 2), line("32654", 0, 3)};
    QTest::newRow("normal, one black") << Level::Normal << std::vector{line("12345", 1, 0)};
    QTest::newRow("normal, empty hole played twice")
        << Level::Normal << std::vector{line("12345", 1, 2), line("16789", 1, 1), line("91627", 0, 3)};
    QTest::newRow("expert, dead colours and repeats")
        << Level::Expert << std::vector{line("12345", 0, 0), line("66789", 2, 0), line("69696", 1, 1)};
    // A candidate splits as well as a smaller row that is not one, and wins the tie.
    QTest::newRow("beginner, tie won by a candidate")
        << Level::Beginner << std::vector{line("39265", 0, 4), line("39587", 1, 2)};
    QTest::newRow("normal, tie won by a candidate")
        << Level::Normal << std::vector{line("62195", 2, 0), line("65937", 1, 3)};
    QTest::newRow("expert, tie won by a candidate")
        << Level::Expert << std::vector{line("25243", 3, 0), line("15279", 0, 3)};
    QTest::newRow("expert, one fresh colour left")
        << Level::Expert << std::vector{line("11223", 1, 1), line("44567", 1, 1), line("81818", 1, 0)};
}

// Both sides get the same lines: the solver through a Position, the yardstick through score() over
// every row of the level. All four fields of the choice must agree. Rows are compared as strings
// so that a failure prints readable rows.
void TestBestLine::againstBruteForce()
{
    QFETCH(Level, level);
    QFETCH(std::vector<RecordedLine>, lines);

    const Position position(level, lines);
    const LineChoice expected = bruteBestLine(level, lines);
    // With no candidates every sum is zero and any row ties, so an empty position would prove
    // nothing about the solver's choice.
    QVERIFY2(expected.candidates > 0, "the position has candidates");
    const LineChoice found = bestLine(position);
    QCOMPARE(found.row.toString(), expected.row.toString());
    QCOMPARE(found.sumOfSquares, expected.sumOfSquares);
    QCOMPARE(found.isCandidate, expected.isCandidate);
    QCOMPARE(found.candidates, expected.candidates);
}

// The opening row each level's search must find on an empty board.
void TestBestLine::firstLine_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<QString>("row");
    QTest::newRow("beginner") << Level::Beginner << "23456";
    QTest::newRow("normal") << Level::Normal << "12345";
    QTest::newRow("expert") << Level::Expert << "12345";
}

void TestBestLine::firstLine()
{
    QFETCH(Level, level);
    QFETCH(QString, row);

    // A position with no lines: every row the level allows is still a candidate.
    const Position empty(level);
    // searchBestLine runs the search itself. bestLine on the same empty position is then checked
    // to give the same row and sum, so the book answers these openings as the search would.
    const LineChoice searched = searchBestLine(empty);
    QCOMPARE(searched.row.toString(), row);
    // The book keeps what the search finds.
    const LineChoice booked = bestLine(empty);
    QCOMPARE(booked.row, searched.row);
    QCOMPARE(booked.sumOfSquares, searched.sumOfSquares);
    // Five different colours against every row: the sum the long way.
    QCOMPARE(searched.sumOfSquares, bruteSum(bruteCandidates(level, {}), searched.row));
}

// 22777 repeats colours, so it is never one of Beginner's candidates. evaluateLine must still
// score it with the same sum of squares that bruteSum gives, and report the position's own
// candidate count.
void TestBestLine::evaluatesAnyLine()
{
    // A Beginner player may play a line the level never hides; it is weighed all the same.
    const std::vector lines{line("23456", 1, 2)};
    const Position position(Level::Beginner, lines);
    const Row repeats = row("22777");
    const LineChoice weighed = evaluateLine(position, repeats);
    QCOMPARE(weighed.sumOfSquares, bruteSum(bruteCandidates(Level::Beginner, lines), repeats));
    QCOMPARE(weighed.candidates, position.count());
    QVERIFY(!weighed.isCandidate);
    // The best line's expected leftover is a lower bound for any line, this one included.
    QVERIFY(weighed.expectedLeft() >= bestLine(position).expectedLeft());
}

// Runs without a QApplication: nothing in these tests draws.
QTEST_APPLESS_MAIN(TestBestLine)
#include "tst_bestline.moc"
