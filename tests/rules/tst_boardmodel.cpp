// The course of a game: construction, new game, line advance, abandon, cheat and the clock flags.
#include "RulesFixture.h"

#include <QSignalSpy>
#include <QtTest>

using namespace korvi;
using namespace korvi::test;

// Each test builds its own Game from the fixture, so board, settings, scripted generator and
// effect log start fresh; each data function runs its test once per row.
class TestBoardModel : public QObject
{
    Q_OBJECT
private slots:
    void construction_data();
    void construction();
    void beforeFirstGame();
    void newGameClock_data();
    void newGameClock();
    void newGameAfterWin();
    void validatingLine11_data();
    void validatingLine11();
    void abandon_data();
    void abandon();
    void endGameAsLostTwiceAndAfterWin();
    void cheatThenWin();
    void lineMarkerByHand();
    void changedSignal();
};

void TestBoardModel::construction_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<int>("poolSize");
    // The pool holds 62 pegs on the normal board and 64 on the compact one, and every one starts
    // tagged Pool.
    QTest::newRow("normal board") << BoardKind::Normal << 62;
    QTest::newRow("compact board") << BoardKind::Compact << 64;
}

void TestBoardModel::construction()
{
    QFETCH(BoardKind, kind);
    QFETCH(int, poolSize);

    Game g(kind);
    QCOMPARE(g.model.kind(), kind);
    QCOMPARE(g.model.poolSize(), poolSize);
    for (int i = 0; i < poolSize; ++i)
        QCOMPARE(g.model.poolPeg(i).tag, Tag::Pool);
    for (int i = 0; i < kHoles; ++i) {
        QCOMPARE(g.model.keyHole(i), KeyPeg::Blank);
        QCOMPARE(g.model.hole(i).tag, Tag::Open);
    }
    for (int c = 0; c < kColumns; ++c)
        QCOMPARE(g.model.hidden(c).colour, kNoColour);
    // Before any game the label already shows the French loss text, and nothing has been logged.
    QCOMPARE(g.model.lineLabel().text(), QStringLiteral("PERDU !!!"));
    QVERIFY(!g.model.validateEnabled());
    QVERIFY(!g.model.hiddenVisible());
    QVERIFY(g.effects.log.isEmpty());
}

void TestBoardModel::beforeFirstGame()
{
    Game g;
    const QList<int> pool = g.poolColours();
    // Without a game, validating changes no key peg and no pool colour.
    g.model.cmdOK_Click(); // nothing to validate yet
    for (int i = 0; i < kHoles; ++i)
        QCOMPARE(g.model.keyHole(i), KeyPeg::Blank);
    QCOMPARE(g.poolColours(), pool);

    g.settings.setLanguage(Language::English); // the language tables end the game that is not there
    // The English text shows that the label takes the language set when the game ends; only menu:0
    // is logged.
    g.model.endGameAsLost();
    QCOMPARE(g.model.lineLabel().text(), QStringLiteral("LOST !!!"));
    QCOMPARE(g.effects.log, QStringList{"menu:0"});
    QCOMPARE(g.model.popupMenu(), PopupMenu::Impossible);

    g.model.new_game();
    QCOMPARE(g.model.lineLabel().text(), QStringLiteral("1"));
    QVERIFY(g.model.validateEnabled());
    QVERIFY(!g.model.hiddenVisible());
}

void TestBoardModel::newGameClock_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<Timing>("timing");
    QTest::addColumn<bool>("timerEnabled");
    QTest::addColumn<QString>("timeText");

    // Only the normal untimed board turns the timer off and clears the time text; the compact
    // board runs its clock even untimed.
    QTest::newRow("normal, timed") << BoardKind::Normal << Timing::Timed << true << "FINI";
    QTest::newRow("normal, untimed") << BoardKind::Normal << Timing::Untimed << false << "";
    QTest::newRow("compact, timed") << BoardKind::Compact << Timing::Timed << true << "FINI";
    QTest::newRow("compact, untimed still runs") << BoardKind::Compact << Timing::Untimed << true << "FINI";
}

void TestBoardModel::newGameClock()
{
    QFETCH(BoardKind, kind);
    QFETCH(Timing, timing);
    QFETCH(bool, timerEnabled);
    QFETCH(QString, timeText);

    Game g(kind);
    g.settings.setTiming(timing);
    // As the previous game's end tick left it.
    g.model.clock().started = true;
    g.model.clock().timerEnabled = false;
    g.model.clock().timeText = QStringLiteral("FINI");
    g.model.clock().count = 5;

    g.model.new_game();
    QVERIFY(!g.model.clock().started);
    QCOMPARE(g.model.clock().timerEnabled, timerEnabled);
    QCOMPARE(g.model.clock().timeText, timeText);
    QCOMPARE(g.model.clock().count, qint64(5)); // only the end tick resets the count

    // The first drag over the form after a new game starts the clock.
    g.model.Form_DragOver();
    QVERIFY(g.model.clock().started);
}

void TestBoardModel::newGameAfterWin()
{
    Game g(BoardKind::Compact);
    g.model.new_game();
    g.model.setHiddenRow({2, 3, 4, 5, 6});
    g.advanceTo(4);
    g.validate({2, 3, 4, 5, 6});
    QVERIFY(g.model.wonFlag());
    g.model.Form_DragOver();
    g.effects.log.clear();
    const QList<int> pool = g.poolColours();

    // The next row: 7, 8, 9, 2, 3 (Normal level, middle of each band).
    for (int colour : {7, 8, 9, 2, 3})
        g.random.push(float((colour - 0.5) / 9.0));
    // New_partie_Click draws exactly the five pushed values, one per hidden column in order:
    // colour 7 is pushed as 6.5/9, about 0.722.
    g.model.New_partie_Click();

    for (int i = 0; i < kHoles; ++i) {
        QCOMPARE(g.model.hole(i).tag, Tag::Open);
        QCOMPARE(g.model.hole(i).colour, kEmptyColour);
        QCOMPARE(g.model.keyHole(i), KeyPeg::Blank);
    }
    QCOMPARE(g.model.lineLabel().text(), QStringLiteral("1"));
    QCOMPARE(g.model.bandLine(), 1);
    QCOMPARE(g.model.lineMarker(), 0);
    QVERIFY(!g.model.wonFlag());
    QVERIFY(g.model.validateEnabled());
    QVERIFY(g.model.coverVisible());
    QVERIFY(!g.model.hiddenVisible());
    QVERIFY(!g.model.clock().started);
    QCOMPARE(g.hiddenRow(), (Colours{7, 8, 9, 2, 3}));
    QCOMPARE(g.random.remaining(), std::size_t(0));
    QCOMPARE(g.poolColours(), pool); // a new game does not shuffle
    // Only menu:1 is logged: no sound and no message for a new game.
    QCOMPARE(g.effects.log, QStringList{"menu:1"});
}

void TestBoardModel::validatingLine11_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<int>("marker");
    QTest::newRow("normal board") << BoardKind::Normal << 0;
    QTest::newRow("compact board marks line 12") << BoardKind::Compact << 11;
}

void TestBoardModel::validatingLine11()
{
    QFETCH(BoardKind, kind);
    QFETCH(int, marker);

    Game g(kind);
    g.model.new_game();
    g.model.setHiddenRow({2, 3, 4, 5, 6});
    g.advanceTo(11);
    QCOMPARE(g.model.bandLine(), 11);
    const QList<int> pool = g.poolColours();

    // The validation deals the pool of 62 or 64 from scripted numbers: all colour 5.
    for (int i = 0; i < g.model.poolSize(); ++i)
        g.random.push(0.5f);
    // Against the secret 2,3,4,5,6, the guess 3,2,7,7,7 has 3 and 2 present but misplaced and 7
    // absent: two white keys, no black.
    g.validate({3, 2, 7, 7, 7});
    QCOMPARE(g.random.remaining(), std::size_t(0));

    QCOMPARE(g.model.lineLabel().text(), QStringLiteral("12"));
    QCOMPARE(g.model.bandLine(), 12);
    QCOMPARE(g.model.DebutLigne(), 55);
    QCOMPARE(g.model.lineMarker(), marker);
    QVERIFY(g.model.validateEnabled());
    for (int i = 0; i < kHoles; ++i)
        QCOMPARE(g.model.hole(i).tag, i < 55 ? Tag::Locked : Tag::Open);
    QCOMPARE(g.keys(11), (std::array{KeyPeg::White, KeyPeg::White, KeyPeg::Blank, KeyPeg::Blank,
                                     KeyPeg::Blank}));
    QVERIFY(g.effects.log == QStringList{"menu:1"});
    QCOMPARE(g.poolColours(), QList<int>(g.model.poolSize(), 5));
    // The old pool was not all colour 5, so the equality above shows a fresh deal, not an
    // unchanged pool.
    QVERIFY(pool != QList<int>(g.model.poolSize(), 5));
}

void TestBoardModel::abandon_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("label");
    QTest::newRow("french") << Language::French << "PERDU !!!";
    QTest::newRow("english") << Language::English << "LOST !!!";
}

void TestBoardModel::abandon()
{
    QFETCH(Language, language);
    QFETCH(QString, label);

    Game g(BoardKind::Normal, Level::Normal, language);
    g.model.new_game();
    g.model.setHiddenRow({2, 3, 4, 5, 6});
    g.advanceTo(7);
    g.place({2, 3, 9, 9, 1});
    g.effects.log.clear();

    // Abandoning shows the loss text in the game's language, uncovers the hidden row and blocks
    // validation.
    g.model.menu_stop_Click();
    QCOMPARE(g.model.lineLabel().text(), label);
    QVERIFY(!g.model.validateEnabled());
    QVERIFY(!g.model.coverVisible());
    QVERIFY(g.model.hiddenVisible());
    QVERIFY(!g.model.wonFlag());
    QCOMPARE(g.effects.log, QStringList{"menu:0"}); // no message, no sound
    // The band line stays on the abandoned line, 7.
    QCOMPARE(g.model.bandLine(), 7);

    // The open holes stay open: the pegs of line 7 can still be moved.
    for (int i = holeIndex(7, 0); i < kHoles; ++i)
        QCOMPARE(g.model.hole(i).tag, Tag::Open);
    g.model.Pions_DragDrop(holeIndex(7, 4), PegRef::hole(holeIndex(7, 0)));
    QCOMPARE(g.model.hole(holeIndex(7, 4)).colour, 2);
    QCOMPARE(g.model.hole(holeIndex(7, 0)).colour, kEmptyColour);

    // Nothing can be validated.
    g.model.cmdOK_Click();
    QCOMPARE(g.model.lineLabel().text(), label);
    for (KeyPeg k : g.keys(7))
        QCOMPARE(k, KeyPeg::Blank);
}

void TestBoardModel::endGameAsLostTwiceAndAfterWin()
{
    Game g;
    g.model.new_game();
    g.model.setHiddenRow({2, 3, 4, 5, 6});
    g.validate({2, 3, 4, 5, 6});
    QCOMPARE(g.model.lineLabel().text(), QStringLiteral("GAGNE !!!"));

    // Opening the options dialog writes the loss text over any outcome.
    g.model.endGameAsLost();
    // A second call repeats the first without harm.
    g.model.endGameAsLost();
    QCOMPARE(g.model.lineLabel().text(), QStringLiteral("PERDU !!!"));
    // The won flag stays set even though the label now shows the loss.
    QVERIFY(g.model.wonFlag());
    QVERIFY(!g.model.validateEnabled());
    QVERIFY(g.model.hiddenVisible());
    for (int i = 0; i < kHoles; ++i)
        QCOMPARE(g.model.hole(i).tag, Tag::Locked);
}

void TestBoardModel::cheatThenWin()
{
    Game g(BoardKind::Compact);
    g.model.new_game();
    g.effects.log.clear();
    const Colours secret = g.hiddenRow();

    // Cheating shows the hidden row without ending the game: the label, validation and effect log
    // are untouched.
    g.model.menu_cheat_Click();
    QVERIFY(!g.model.coverVisible());
    QVERIFY(g.model.hiddenVisible());
    QCOMPARE(g.model.lineLabel().text(), QStringLiteral("1"));
    QVERIFY(g.model.validateEnabled());
    QVERIFY(g.effects.log.isEmpty());

    g.advanceTo(2);
    g.validate(secret);
    QCOMPARE(g.keys(2), (std::array{KeyPeg::Black, KeyPeg::Black, KeyPeg::Black, KeyPeg::Black,
                                    KeyPeg::Black}));
    QCOMPARE(g.model.lineLabel().text(), QStringLiteral("GAGNE !!!"));
    QVERIFY(g.effects.log.contains("message:Bravo ! Vous avez gagné en 2 Ligne(s) !"));
    QVERIFY(g.effects.log.contains("wonLines:2"));
}

void TestBoardModel::lineMarkerByHand()
{
    Game g(BoardKind::Compact);
    g.model.new_game();
    g.model.setLineMarker(6);
    QCOMPARE(g.model.lineMarker(), 6);
    QCOMPARE(g.model.lineLabel().text(), QStringLiteral("1"));
    QCOMPARE(g.model.DebutLigne(), 0);
    QCOMPARE(g.model.bandLine(), 1);
}

void TestBoardModel::changedSignal()
{
    Game g;
    // Counts changed emissions: each step below that alters what is shown adds exactly one.
    QSignalSpy spy(&g.model, &BoardModel::changed);

    g.model.new_game();
    QCOMPARE(spy.count(), 1);
    g.model.cmdOK_Click();
    QCOMPARE(spy.count(), 2);
    g.model.Form_DragOver();
    g.model.Form_DragOver(); // already started: nothing new to show
    QCOMPARE(spy.count(), 3);
    g.model.Pions_DragOver(3); // icon already up to date
    QCOMPARE(spy.count(), 3);
    // A drop from the pool into a hole emits once.
    g.model.Pions_DragDrop(5, PegRef::pool(0));
    QCOMPARE(spy.count(), 4);
}

QTEST_APPLESS_MAIN(TestBoardModel)
#include "tst_boardmodel.moc"
