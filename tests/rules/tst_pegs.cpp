// Moving pegs: drops on holes and on the pool, drags over holes, the shuffle, the right-click copy.
#include "RulesFixture.h"

#include <QtTest>

#include <cmath>
#include <set>

using namespace korvi;
using namespace korvi::test;

namespace {

// The pegs the drop table looks at, in this order.
const QList<PegRef> kWatched{PegRef::hole(0), PegRef::hole(1),  PegRef::hole(5), PegRef::hole(6),
                             PegRef::hole(7), PegRef::hole(20), PegRef::pool(0), PegRef::pool(1)};

// Line 1 validated and locked (5, 6, empty...), line 2 holds 3, empty, 4; pool pegs 0 and 1 are 7 and 8.
void setUpDrops(Game& g)
{
    // Afterwards hole 0 holds 5 and hole 1 holds 6, both locked; holes 5 to 7 hold 3, empty and 4;
    // hole 20 and the pool give the rest of {5,6,3,1,4,1,7,8}.
    g.model.new_game();
    g.model.setHiddenRow({2, 3, 4, 5, 6});
    g.validate({5, 6, 1, 1, 1});
    g.place({3, 1, 4, 1, 1});
    g.model.setPoolColour(0, 7);
    g.model.setPoolColour(1, 8);
}

// Reads the watched pegs in kWatched order, which is the order of the 'after' column.
QList<int> colours(const Game& g)
{
    QList<int> out;
    for (PegRef ref : kWatched)
        out << g.model.peg(ref).colour;
    return out;
}

} // namespace

class TestPegs : public QObject
{
    Q_OBJECT
private slots:
    void drops_data();
    void drops();
    void dragOverChangesNothing();
    void shuffle_data();
    void shuffle();
    void shuffleOverManySeeds();
    void popup_data();
    void popup();
    void sameColour();
};

void TestPegs::drops_data()
{
    QTest::addColumn<bool>("onPool");
    QTest::addColumn<int>("target");
    QTest::addColumn<PegRef>("source");
    QTest::addColumn<QList<int>>("after"); // holes 0, 1, 5, 6, 7, 20, pool 0, 1

    // Expected result whenever a drop is refused or has no effect.
    const QList<int> same{5, 6, 3, 1, 4, 1, 7, 8};
    // Pool drops copy: hole 6 becomes 7 while pool 0 keeps 7. The next row overwrites hole 5's 3
    // with 8 in the same way.
    QTest::newRow("pool -> empty open hole") << false << 6 << PegRef::pool(0)
                                             << QList<int>{5, 6, 3, 7, 4, 1, 7, 8};
    QTest::newRow("pool -> occupied open hole") << false << 5 << PegRef::pool(1)
                                                << QList<int>{5, 6, 8, 1, 4, 1, 7, 8};
    QTest::newRow("pool -> hole of a line above") << false << 20 << PegRef::pool(0)
                                                  << QList<int>{5, 6, 3, 1, 4, 7, 7, 8};
    QTest::newRow("pool -> locked hole") << false << 0 << PegRef::pool(0) << same;
    // Moving hole 5's 3 into empty hole 6 leaves hole 5 empty (1). Onto occupied hole 7, the 3 and
    // the 4 trade places.
    QTest::newRow("hole -> empty hole moves") << false << 6 << PegRef::hole(5)
                                              << QList<int>{5, 6, 1, 3, 4, 1, 7, 8};
    QTest::newRow("hole -> occupied hole swaps") << false << 7 << PegRef::hole(5)
                                                 << QList<int>{5, 6, 4, 1, 3, 1, 7, 8};
    QTest::newRow("hole -> itself") << false << 5 << PegRef::hole(5) << same;
    // A locked peg is copied, never moved: hole 0 keeps its 5.
    QTest::newRow("locked -> open hole copies") << false << 6 << PegRef::hole(0)
                                                << QList<int>{5, 6, 3, 5, 4, 1, 7, 8};
    QTest::newRow("locked -> locked") << false << 1 << PegRef::hole(0) << same;
    QTest::newRow("open hole -> locked") << false << 0 << PegRef::hole(5) << same;
    // Dropping an open peg on the pool empties its hole and leaves pool 0 as 7; swaps happen only
    // between two pool pegs.
    QTest::newRow("open hole -> pool empties it") << true << 0 << PegRef::hole(5)
                                                  << QList<int>{5, 6, 1, 1, 4, 1, 7, 8};
    QTest::newRow("pool -> pool swaps") << true << 1 << PegRef::pool(0)
                                        << QList<int>{5, 6, 3, 1, 4, 1, 8, 7};
    QTest::newRow("pool -> itself") << true << 0 << PegRef::pool(0) << same;
    QTest::newRow("locked -> pool") << true << 0 << PegRef::hole(0) << same;
}

void TestPegs::drops()
{
    QFETCH(bool, onPool);
    QFETCH(int, target);
    QFETCH(PegRef, source);
    QFETCH(QList<int>, after);

    Game g;
    setUpDrops(g);
    QCOMPARE(colours(g), (QList<int>{5, 6, 3, 1, 4, 1, 7, 8}));
    // Tags are read before the drop so they can be compared with the tags after it; a pool
    // target's tag is Tag::Pool.
    const std::array<Tag, 2> tags{g.model.peg(source).tag,
                                  onPool ? Tag::Pool : g.model.hole(target).tag};

    const PegRef targetRef = onPool ? PegRef::pool(target) : PegRef::hole(target);
    // Pool targets go through Pioche_DragDrop and hole targets through Pions_DragDrop; both take
    // the target index and the source peg.
    if (onPool)
        g.model.Pioche_DragDrop(target, source);
    else
        g.model.Pions_DragDrop(target, source);

    QCOMPARE(colours(g), after);
    // Drops never change a tag.
    QCOMPARE(g.model.peg(source).tag, tags[0]);
    QCOMPARE(g.model.peg(targetRef).tag, tags[1]);
}

void TestPegs::dragOverChangesNothing()
{
    // A drag passing over the holes leaves the game as it is and asks for no repaint.
    Game g;
    setUpDrops(g);
    const QList<int> before = colours(g);
    // Counts changed emissions, so the test catches a repaint request even when the colours stay
    // the same.
    QSignalSpy changes(&g.model, &BoardModel::changed);
    for (PegRef ref : kWatched)
        if (ref.kind == PegRef::Kind::Hole)
            g.model.Pions_DragOver(ref.index);
    QCOMPARE(colours(g), before);
    QCOMPARE(changes.count(), 0);
}

void TestPegs::shuffle_data()
{
    QTest::addColumn<float>("r");
    QTest::addColumn<int>("colour");

    // Values at or below 1e-7 give colour 1. Above that, eighths of [0,1) give colours 2 to 9, and
    // a value exactly on an edge takes the lower colour: 0.125 gives 2, 0.1251 gives 3.
    QTest::newRow("0 gives the empty colour") << 0.0f << 1;
    QTest::newRow("1e-7 gives the empty colour") << 1e-7f << 1;
    QTest::newRow("1.3e-7") << 1.3e-7f << 2;
    QTest::newRow("0.0625") << 0.0625f << 2;
    QTest::newRow("0.125 falls to the lower colour") << 0.125f << 2;
    QTest::newRow("0.1251") << 0.1251f << 3;
    QTest::newRow("0.5") << 0.5f << 5;
    QTest::newRow("0.875") << 0.875f << 8;
    QTest::newRow("0.9") << 0.9f << 9;
    QTest::newRow("just below 1") << std::nextafter(1.0f, 0.0f) << 9;
}

void TestPegs::shuffle()
{
    QFETCH(float, r);
    QFETCH(int, colour);

    for (BoardKind kind : {BoardKind::Normal, BoardKind::Compact}) {
        Game g(kind);
        g.model.new_game();
        // Marks an open hole before shuffling so the test can check that the shuffle leaves holes
        // alone.
        g.model.setHoleColour(3, 8);
        const Colours hidden = g.hiddenRow();
        // One scripted number per pool peg; remaining() being 0 afterwards shows that each peg
        // used exactly one.
        for (int i = 0; i < g.model.poolSize(); ++i)
            g.random.push(r);

        g.model.Melanger();
        QCOMPARE(g.random.remaining(), std::size_t(0)); // one draw per peg
        for (int i = 0; i < g.model.poolSize(); ++i) {
            QCOMPARE(g.model.poolPeg(i).colour, colour);
            QCOMPARE(g.model.poolPeg(i).tag, Tag::Pool);
        }
        // Nothing but the pool changes.
        QCOMPARE(g.model.hole(3).colour, 8);
        QCOMPARE(g.model.hole(3).tag, Tag::Open);
        QCOMPARE(g.hiddenRow(), hidden);
    }
}

void TestPegs::shuffleOverManySeeds()
{
    std::set<int> seen;
    // Uses each seed's real generator. Across 50 seeds every colour from 2 to 9 must appear;
    // colour 1 is not required, since only very small draws give it.
    for (std::uint32_t seed = 1; seed <= 50; ++seed) {
        Game g(BoardKind::Normal, Level::Normal, Language::French, seed);
        g.model.Melanger();
        const QList<int> pool = g.poolColours();
        const std::set<int> inThisShuffle(pool.begin(), pool.end());
        QVERIFY(inThisShuffle.size() > 1); // every peg has its own draw
        for (int colour : pool) {
            QVERIFY(colour >= 1 && colour <= kColourCount);
            seen.insert(colour);
        }
    }
    for (int colour = 2; colour <= kColourCount; ++colour)
        QVERIFY(seen.count(colour));
}

void TestPegs::popup_data()
{
    // -1 skips new_game; otherwise advanceTo makes line validatedLines+1 the current line.
    QTest::addColumn<int>("validatedLines"); // -1: no game yet
    QTest::addColumn<QString>("ending");     // "", "win", "abandon"
    QTest::addColumn<PopupMenu>("menu");

    QTest::newRow("before the first game") << -1 << "" << PopupMenu::Impossible;
    QTest::newRow("line 1") << 0 << "" << PopupMenu::Impossible;
    QTest::newRow("line 2") << 1 << "" << PopupMenu::SameColour;
    QTest::newRow("line 12") << 11 << "" << PopupMenu::SameColour;
    QTest::newRow("after a loss") << 12 << "" << PopupMenu::Impossible;
    QTest::newRow("after a win") << 3 << "win" << PopupMenu::Impossible;
    QTest::newRow("after an abandon") << 5 << "abandon" << PopupMenu::Impossible;
}

void TestPegs::popup()
{
    QFETCH(int, validatedLines);
    QFETCH(QString, ending);
    QFETCH(PopupMenu, menu);

    Game g(BoardKind::Normal, Level::Normal, Language::English);
    if (validatedLines >= 0) {
        g.model.new_game();
        g.model.setHiddenRow({2, 3, 4, 5, 6});
        g.advanceTo(validatedLines + 1);
    }
    if (ending == "win")
        g.validate({2, 3, 4, 5, 6});
    else if (ending == "abandon")
        g.model.menu_stop_Click();
    QCOMPARE(g.model.popupMenu(), menu);
}

void TestPegs::sameColour()
{
    Game g;
    g.model.new_game();
    g.model.setHiddenRow({2, 3, 4, 5, 6});
    g.model.menu_samecolor(); // line 1 has nothing below: nothing happens
    for (int i = 0; i < kColumns; ++i)
        QCOMPARE(g.model.hole(i).colour, kEmptyColour);

    g.validate({9, 9, 9, 9, 9});
    g.validate({5, 1, 7, 1, 3});
    g.place({2, 2, 2, 2, 2});

    g.model.menu_samecolor();
    for (int i = 0; i < kColumns; ++i) {
        QCOMPARE(g.model.hole(10 + i).colour, g.model.hole(5 + i).colour); // empties included
        QCOMPARE(g.model.hole(10 + i).tag, Tag::Open);
        QCOMPARE(g.model.hole(5 + i).tag, Tag::Locked);
    }
    QCOMPARE(g.model.hole(11).colour, kEmptyColour);
}

QTEST_APPLESS_MAIN(TestPegs)
#include "tst_pegs.moc"
