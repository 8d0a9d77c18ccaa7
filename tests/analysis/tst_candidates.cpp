// Candidates: the rows of the level that give every validated line its answer.
#include "BruteForce.h"

#include <QtTest>

using namespace korvi;
using namespace korvi::test;

// Lets a data column carry the list of recorded lines.
Q_DECLARE_METATYPE(std::vector<korvi::RecordedLine>)

class TestCandidates : public QObject
{
    Q_OBJECT
private slots:
    void counts_data();
    void counts();
    void oneChangedHole();
};

// The expected counts come from the row names where they carry a formula: 5 places x 4! = 5 x 24 =
// 120, 8^5 = 32768, 5 x 7^4 = 5 x 2401 = 12005, 4^5 = 1024. Expert's empty board keeps all 59049
// rows that allRows enumerates.
void TestCandidates::counts_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<std::vector<RecordedLine>>("lines");
    QTest::addColumn<int>("count");

    // Each count worked out by hand.
    QTest::newRow("empty board, beginner") << Level::Beginner << std::vector<RecordedLine>{} << 6720;
    QTest::newRow("empty board, normal") << Level::Normal << std::vector<RecordedLine>{} << 15120;
    QTest::newRow("empty board, expert") << Level::Expert << std::vector<RecordedLine>{} << 59049;
    QTest::newRow("five whites: the derangements")
        << Level::Beginner << std::vector{line("23456", 0, 5)} << 44;
    QTest::newRow("found") << Level::Beginner << std::vector{line("23456", 5, 0)} << 1;
    // After 12345 with no pegs, only four colours are left for five holes, so Normal leaves
    // nothing. The count may reach zero.
    QTest::newRow("normal, nothing: four colours are too few")
        << Level::Normal << std::vector{line("12345", 0, 0)} << 0;
    QTest::newRow("normal, one black: 5 places x 4!")
        << Level::Normal << std::vector{line("12345", 1, 0)} << 120;
    QTest::newRow("expert, no empty hole: 8^5") << Level::Expert << std::vector{line("11111", 0, 0)} << 32768;
    QTest::newRow("expert, then exactly one 2: 5 x 7^4")
        << Level::Expert << std::vector{line("11111", 0, 0), line("22222", 1, 0)} << 12005;
    QTest::newRow("expert, none of five colours: 4^5")
        << Level::Expert << std::vector{line("12345", 0, 0)} << 1024;
}

// The same count three ways: a Position built from all lines, the brute-force filter, and a
// Position narrowed one line at a time through after(). The last must give the very same candidate
// rows, not just as many.
void TestCandidates::counts()
{
    QFETCH(Level, level);
    QFETCH(std::vector<RecordedLine>, lines);
    QFETCH(int, count);

    const Position position(level, lines);
    QCOMPARE(position.count(), count);
    QCOMPARE(int(bruteCandidates(level, lines).size()), count);

    // Line by line gives the same rows as all lines at once.
    Position stepped(level);
    // after() returns the narrowed position, so each result is assigned back before the next line.
    for (const RecordedLine& l : lines)
        stepped = stepped.after(l);
    QVERIFY(stepped.candidates() == position.candidates());
}

void TestCandidates::oneChangedHole()
{
    // Four blacks on 23456: one hole holds 7, 8 or 9 instead. Then 23457 with four blacks
    // leaves only the rows whose last hole changed to 8 or 9.
    Position p(Level::Beginner, {line("23456", 4, 0)});
    QCOMPARE(p.count(), 15);
    // Hole c of 23456 holds colour c + 2, so changed counts the holes that differ from it. Each of
    // the 15 rows must differ in exactly one.
    for (int i = 0; i < p.count(); ++i) {
        const Row r = p.candidate(i);
        int changed = 0;
        for (int c = 0; c < kColumns; ++c)
            changed += r.colour(c) == c + 2 ? 0 : 1;
        QCOMPARE(changed, 1);
    }
    p = p.after(line("23457", 4, 0));
    QCOMPARE(p.count(), 2);
    QCOMPARE(p.candidate(0), row("23458"));
    QCOMPARE(p.candidate(1), row("23459"));
    QVERIFY(p.isCandidate(row("23459")));
    QVERIFY(!p.isCandidate(row("23457")));
    QCOMPARE(p.firstContradiction(row("23457")), 1);
    QCOMPARE(p.firstContradiction(row("73456")), 1);
    QCOMPARE(p.firstContradiction(row("65432")), 0);
    QCOMPARE(p.firstContradiction(row("23458")), -1);
}

QTEST_APPLESS_MAIN(TestCandidates)
#include "tst_candidates.moc"
