// What is certain in a position: colours in, colours out, pegs in place.
#include "BruteForce.h"

#include "analysis/PositionFacts.h"

#include <QtTest>

using namespace korvi;
using namespace korvi::test;

// Registers the data-column types: the list of lines, colour lists, and the per-hole array.
Q_DECLARE_METATYPE(std::vector<korvi::RecordedLine>)
Q_DECLARE_METATYPE(std::vector<int>)

using Placed = std::array<int, kColumns>;
Q_DECLARE_METATYPE(Placed)

class TestFacts : public QObject
{
    Q_OBJECT
private slots:
    void facts_data();
    void facts();
};

// present and absent are colour lists in ascending order, since they are compared with == as whole
// vectors. In placed, a 0 marks a hole whose colour is not certain.
void TestFacts::facts_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<std::vector<RecordedLine>>("lines");
    QTest::addColumn<int>("candidates");
    QTest::addColumn<std::vector<int>>("present");
    QTest::addColumn<std::vector<int>>("absent");
    QTest::addColumn<Placed>("placed");

    // Before any line, Beginner's only certain absentee is colour 1, which none of its 6720 rows
    // uses; no colour is certain to be present.
    QTest::newRow("nothing played, beginner") << Level::Beginner << std::vector<RecordedLine>{} << 6720
                                              << std::vector<int>{} << std::vector<int>{1} << Placed{};
    QTest::newRow("five whites: the colours, no place")
        << Level::Beginner << std::vector{line("23456", 0, 5)} << 44 << std::vector<int>{2, 3, 4, 5, 6}
        << std::vector<int>{1, 7, 8, 9} << Placed{};
    // 23458 and 23459 are left.
    QTest::newRow("the last hole open")
        << Level::Beginner << std::vector{line("23456", 4, 0), line("23457", 4, 0)} << 2
        << std::vector<int>{2, 3, 4, 5} << std::vector<int>{1, 6, 7} << Placed{2, 3, 4, 5, 0};
    QTest::newRow("expert, no 1 to 5") << Level::Expert << std::vector{line("12345", 0, 0)} << 1024
                                       << std::vector<int>{} << std::vector<int>{1, 2, 3, 4, 5} << Placed{};
    // Five blacks leave one row: every hole placed, its five colours present and the other four
    // absent.
    QTest::newRow("found") << Level::Normal << std::vector{line("91827", 5, 0)} << 1
                           << std::vector<int>{1, 2, 7, 8, 9} << std::vector<int>{3, 4, 5, 6}
                           << Placed{9, 1, 8, 2, 7};
}

// PositionFacts::of reads everything from the Position alone, so the candidate count must match
// what tst_candidates finds for the same lines.
void TestFacts::facts()
{
    QFETCH(Level, level);
    QFETCH(std::vector<RecordedLine>, lines);
    QFETCH(int, candidates);
    QFETCH(std::vector<int>, present);
    QFETCH(std::vector<int>, absent);
    QFETCH(Placed, placed);

    const PositionFacts f = PositionFacts::of(Position(level, lines));
    QCOMPARE(f.candidates, candidates);
    QVERIFY(f.present == present);
    QVERIFY(f.absent == absent);
    QVERIFY(f.placed == placed);
}

QTEST_APPLESS_MAIN(TestFacts)
#include "tst_facts.moc"
