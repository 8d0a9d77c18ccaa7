// The pure rules on a packed row: scoring two rows, the answers' indices, and the rows each level
// can hide.
#include "rules/Row.h"

#include <QtTest>

#include <set>

using namespace korvi;

namespace {

// Builds a Row from Latin-1 text through Row::fromString, one digit per hole from A to E.
Row row(const char* text)
{
    return Row::fromString(QString::fromLatin1(text));
}

} // namespace

class TestRow : public QObject
{
    Q_OBJECT
private slots:
    void score_data();
    void score();
    void answerIndices();
    void allowed_data();
    void allowed();
    void spaceSizes_data();
    void spaceSizes();
    void textRoundTrip();
};

// Rows hold colour digits 1 to 9 with 1 as the empty hole, as the row names show. Blacks count
// holes that match in place, and whites count the remaining colour matches, each colour matched no
// more often than it occurs in both rows. For 22334 against 23255, hole A gives a black, then the
// leftover 3 and 2 give two whites.
void TestRow::score_data()
{
    QTest::addColumn<QString>("hidden");
    QTest::addColumn<QString>("guess");
    QTest::addColumn<int>("blacks");
    QTest::addColumn<int>("whites");

    // One example of each of the 20 answers against 23456.
    const struct
    {
        const char* guess;
        int blacks, whites;
    } answers[] = {{"11111", 0, 0}, {"61111", 0, 1}, {"62111", 0, 2}, {"62311", 0, 3}, {"62341", 0, 4},
                   {"62345", 0, 5}, {"21111", 1, 0}, {"25111", 1, 1}, {"25311", 1, 2}, {"25361", 1, 3},
                   {"25364", 1, 4}, {"23111", 2, 0}, {"23511", 2, 1}, {"23561", 2, 2}, {"23564", 2, 3},
                   {"23411", 3, 0}, {"23461", 3, 1}, {"23465", 3, 2}, {"23451", 4, 0}, {"23456", 5, 0}};
    for (const auto& a : answers) {
        QTest::addRow("23456 / %s", a.guess)
            << "23456" << QString::fromLatin1(a.guess) << a.blacks << a.whites;
    }
    QTest::newRow("repeats in both") << "22334"
                                     << "23255" << 1 << 2;
    QTest::newRow("a repeated guess colour counts once") << "23456"
                                                         << "22222" << 1 << 0;
    QTest::newRow("repeats, no black") << "11223"
                                       << "22111" << 0 << 4;
    QTest::newRow("five empty holes") << "11111"
                                      << "11111" << 5 << 0;
    QTest::newRow("hidden empty hole elsewhere") << "21456"
                                                 << "17777" << 0 << 1;
    QTest::newRow("empty guess, one hidden empty hole") << "13456"
                                                        << "11111" << 1 << 0;
}

void TestRow::score()
{
    QFETCH(QString, hidden);
    QFETCH(QString, guess);
    QFETCH(int, blacks);
    QFETCH(int, whites);

    const Row h = Row::fromString(hidden);
    const Row g = Row::fromString(guess);
    QVERIFY(h.isComplete() && g.isComplete());
    QCOMPARE(korvi::score(h, g), (Answer{blacks, whites}));
    // Which row is hidden does not change the answer.
    QCOMPARE(korvi::score(g, h), (Answer{blacks, whites}));
}

// The pairs with blacks plus whites at most five number 21. Four blacks with one white cannot
// happen, since the one unmatched hole in each row would have to hold the other's colour in the
// same place, which makes a black. That leaves 20 answers, and this checks that index() maps them
// one to one onto 0 to kCount minus one, with the win last.
void TestRow::answerIndices()
{
    std::set<int> seen;
    for (int b = 0; b <= kColumns; ++b) {
        for (int w = 0; b + w <= kColumns; ++w) {
            if (b == kColumns - 1 && w == 1) continue;
            const int i = Answer{b, w}.index();
            QVERIFY(i >= 0 && i < Answer::kCount);
            seen.insert(i);
        }
    }
    QCOMPARE(int(seen.size()), Answer::kCount);
    QCOMPARE(Answer({5, 0}).index(), Answer::kCount - 1);
}

void TestRow::allowed_data()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<bool>("beginner");
    QTest::addColumn<bool>("normal");
    QTest::addColumn<bool>("expert");

    QTest::newRow("five colours") << "23456" << true << true << true;
    QTest::newRow("one empty hole") << "23156" << false << true << true;
    QTest::newRow("two empty holes") << "13156" << false << false << true;
    QTest::newRow("a repeated colour") << "23452" << false << false << true;
    QTest::newRow("five of one colour") << "99999" << false << false << true;
    QTest::newRow("a hole never drawn") << "23450" << false << false << false;
}

void TestRow::allowed()
{
    QFETCH(QString, row);
    QFETCH(bool, beginner);
    QFETCH(bool, normal);
    QFETCH(bool, expert);

    // Sets each hole straight from its digit, so the row 23450 reaches allowed() with colour 0 in
    // hole E, which no level accepts.
    Row r;
    for (int c = 0; c < kColumns; ++c)
        r.setColour(c, row.at(c).digitValue());
    QCOMPARE(korvi::allowed(Level::Beginner, r), beginner);
    QCOMPARE(korvi::allowed(Level::Normal, r), normal);
    QCOMPARE(korvi::allowed(Level::Expert, r), expert);
}

// The counts agree with allowed_data. Beginner takes five different colours from 2 to 9: 8·7·6·5·4
// = 6720. Normal takes five different colours from 1 to 9, so at most one empty hole: 9·8·7·6·5 =
// 15120. Expert takes any of 9 colours in each hole: 9^5 = 59049.
void TestRow::spaceSizes_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("size");
    QTest::newRow("beginner") << Level::Beginner << 6720;
    QTest::newRow("normal") << Level::Normal << 15120;
    QTest::newRow("expert") << Level::Expert << 59049;
}

void TestRow::spaceSizes()
{
    QFETCH(Level, level);
    QFETCH(int, size);

    int count = 0;
    // Walks all 9^5 rows by reading n as five base-9 digits, hole E least significant, each
    // shifted up by one into 1 to 9; n = 10 gives 1,1,1,2,2.
    for (int n = 0; n < 59049; ++n) {
        std::array<int, kColumns> colours{};
        for (int c = kColumns - 1, rest = n; c >= 0; --c, rest /= 9)
            colours[static_cast<std::size_t>(c)] = rest % 9 + 1;
        count += korvi::allowed(level, Row::fromColours(colours)) ? 1 : 0;
    }
    QCOMPARE(count, size);
}

void TestRow::textRoundTrip()
{
    QCOMPARE(row("91827").toString(), QStringLiteral("91827"));
    QCOMPARE(row("91827").colours(), (std::array<int, kColumns>{9, 1, 8, 2, 7}));
    // Comparing rows compares their colours from hole A to hole E.
    QVERIFY(row("19999") < row("21111"));
    QVERIFY(row("22221") < row("22222"));
    // Four digits leave hole E unset and a letter is no colour, so neither text gives a complete
    // row.
    QVERIFY(!row("2345").isComplete());
    QVERIFY(!row("23a56").isComplete());
}

QTEST_APPLESS_MAIN(TestRow)
#include "tst_row.moc"
