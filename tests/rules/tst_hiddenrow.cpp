// Drawing the hidden row at each level: bands, the repeat rule and redraws.
#include "RulesFixture.h"

#include <QtTest>

#include <set>

using namespace korvi;
using namespace korvi::test;

namespace {

// A number in the middle of colour k's band, as drawn at the given level.
float drawFor(int colour, Level level)
{
    const double middle = (colour - 0.5) / 9.0;
    return float(level == Level::Beginner ? middle - 0.111112 : middle);
}

void script(Game& g, const QList<int>& colours, Level level)
{
    for (int colour : colours)
        g.random.push(drawFor(colour, level));
}

} // namespace

class TestHiddenRow : public QObject
{
    Q_OBJECT
private slots:
    void bands_data();
    void bands();
    void levelsOverManySeeds_data();
    void levelsOverManySeeds();
    void previousRowRule_data();
    void previousRowRule();
    void beginnerNumberAtOneIsDrawnAgain();
    void expertAllowsEqualPegs_data();
    void expertAllowsEqualPegs();
};

void TestHiddenRow::bands_data()
{
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("colour");

    QTest::newRow("0") << 0.0 << 1;
    QTest::newRow("just under the first edge") << 0.1111109 << 1;
    QTest::newRow("edge 0.111111") << 0.111111 << kNoColour;
    QTest::newRow("just over the first edge") << 0.1111111 << 2;
    QTest::newRow("edge 0.222222") << 0.222222 << kNoColour;
    QTest::newRow("0.3") << 0.3 << 3;
    QTest::newRow("edge 0.333333") << 0.333333 << kNoColour;
    QTest::newRow("0.4") << 0.4 << 4;
    QTest::newRow("edge 0.444444") << 0.444444 << kNoColour;
    QTest::newRow("0.5") << 0.5 << 5;
    QTest::newRow("edge 0.555555") << 0.555555 << kNoColour;
    QTest::newRow("0.6") << 0.6 << 6;
    QTest::newRow("edge 0.666666") << 0.666666 << kNoColour;
    QTest::newRow("0.7 (not a ninth)") << 0.7 << 7;
    QTest::newRow("edge 0.777777") << 0.777777 << kNoColour;
    QTest::newRow("0.8") << 0.8 << 8;
    QTest::newRow("edge 0.888888") << 0.888888 << kNoColour;
    QTest::newRow("0.8888885 (a ninth would say 8)") << 0.8888885 << 9;
    QTest::newRow("just under 1") << 0.9999999 << 9;
    QTest::newRow("1") << 1.0 << kNoColour;
    QTest::newRow("beginner shift past 1") << 0.95 + 0.111112 << kNoColour;
}

void TestHiddenRow::bands()
{
    QFETCH(double, r);
    QFETCH(int, colour);
    QCOMPARE(BoardModel::bandColour(r), colour);
}

void TestHiddenRow::levelsOverManySeeds_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<int>("lowest");
    QTest::addColumn<bool>("repeats");
    QTest::newRow("beginner") << Level::Beginner << 2 << false;
    QTest::newRow("normal") << Level::Normal << 1 << false;
    QTest::newRow("expert") << Level::Expert << 1 << true;
}

void TestHiddenRow::levelsOverManySeeds()
{
    QFETCH(Level, level);
    QFETCH(int, lowest);
    QFETCH(bool, repeats);

    std::set<int> seen;
    bool sawRepeat = false;
    for (std::uint32_t seed = 1; seed <= 300; ++seed) {
        Game g(BoardKind::Normal, level, Language::French, seed);
        // The board draws twice while loading, then once per game.
        for (int game = 0; game < 3; ++game) {
            g.model.new_game();
            const Colours row = g.hiddenRow();
            const std::set<int> distinct(row.begin(), row.end());
            sawRepeat = sawRepeat || distinct.size() < row.size();
            for (int colour : row) {
                QVERIFY2(colour >= lowest && colour <= kColourCount, qPrintable(QString::number(colour)));
                seen.insert(colour);
            }
            if (!repeats)
                QCOMPARE(distinct.size(), row.size());
            QVERIFY(allowed(level, korvi::Row::fromColours(row)));
        }
    }
    // Every colour of the level turns up.
    QCOMPARE(int(seen.size()), kColourCount - lowest + 1);
    QCOMPARE(sawRepeat, repeats);
}

void TestHiddenRow::previousRowRule_data()
{
    QTest::addColumn<Level>("level");
    QTest::newRow("beginner") << Level::Beginner;
    QTest::newRow("normal") << Level::Normal;
}

void TestHiddenRow::previousRowRule()
{
    QFETCH(Level, level);

    Game g(BoardKind::Normal, level);
    g.model.setHiddenRow({2, 3, 4, 5, 6});
    // Column 0 refuses 3, 4, 5, 6 (the later columns still show them) and takes 2, its own old colour.
    script(g, {3, 4, 5, 6, 2}, level);
    // Column 1 refuses the new 2 and the old 4, 5, 6.
    script(g, {2, 4, 5, 6, 3}, level);
    // Column 2 refuses 2, 3 (new) and 5, 6 (old).
    script(g, {2, 3, 5, 6, 4}, level);
    // Column 3 refuses 6, which column 4 still shows.
    script(g, {6, 7}, level);
    // Column 4 differs only from the new columns 0..3.
    script(g, {7, 6}, level);

    g.model.TrouveCombin();
    QCOMPARE(g.hiddenRow(), (Colours{2, 3, 4, 7, 6}));
    QCOMPARE(g.random.remaining(), std::size_t(0));
    QVERIFY(!g.model.hiddenVisible());
}

void TestHiddenRow::beginnerNumberAtOneIsDrawnAgain()
{
    Game g(BoardKind::Normal, Level::Beginner);
    // 0.95 and 0.888888 shift to 1 or more and lie in no band: column 0 draws a third time.
    g.random.push(0.95f);
    g.random.push(0.888888f);
    script(g, {4, 5, 6, 7}, Level::Beginner);
    g.random.push(0.85f); // shifts to 0.961112: colour 9
    g.model.TrouveCombin();
    QCOMPARE(g.hiddenRow(), (Colours{4, 5, 6, 7, 9}));
    QCOMPARE(g.random.remaining(), std::size_t(0));

    // Colour 2 takes the numbers below 0.11111: 0 and 0.111 both give it (the second is refused
    // as a repeat), 0.112 already gives 3.
    Game low(BoardKind::Normal, Level::Beginner);
    for (float r : {0.0f, 0.111f, 0.112f, 0.3f, 0.4f, 0.5f})
        low.random.push(r);
    low.model.TrouveCombin();
    QCOMPARE(low.hiddenRow(), (Colours{2, 3, 4, 5, 6}));
    QCOMPARE(low.random.remaining(), std::size_t(0));
}

void TestHiddenRow::expertAllowsEqualPegs_data()
{
    QTest::addColumn<int>("colour");
    QTest::newRow("five empty holes") << 1;
    QTest::newRow("five of colour 7") << 7;
}

void TestHiddenRow::expertAllowsEqualPegs()
{
    QFETCH(int, colour);
    Game g(BoardKind::Normal, Level::Expert);
    g.model.setHiddenRow({colour, colour, colour, colour, colour});
    script(g, QList<int>(5, colour), Level::Expert);
    g.model.TrouveCombin();
    QCOMPARE(g.hiddenRow(), (Colours{colour, colour, colour, colour, colour}));
    QCOMPARE(g.random.remaining(), std::size_t(0));
}

QTEST_APPLESS_MAIN(TestHiddenRow)
#include "tst_hiddenrow.moc"
