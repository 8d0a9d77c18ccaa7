// Scoring a line, the end check and whole games played through the model.
#include "RulesFixture.h"

#include <QtTest>

using namespace korvi;
using namespace korvi::test;

namespace {
// Key pegs as plain ints, so expected rows can be written as QList<int> and compared with the laid
// pegs.
constexpr int B = static_cast<int>(KeyPeg::Black);
constexpr int W = static_cast<int>(KeyPeg::White);
constexpr int N = static_cast<int>(KeyPeg::Blank);
} // namespace

class TestScoring : public QObject
{
    Q_OBJECT
private slots:
    void scoring_data();
    void scoring();
    void wholeGame_data();
    void wholeGame();
};

// Each row sets the hidden colours, the line the guess is validated on, the key pegs expected in
// laid order and whether the game is won. For 23456 against 32456, holes C to E match in place and
// 2 and 3 swap, so the board lays B,B,B,W,W.
void TestScoring::scoring_data()
{
    QTest::addColumn<QList<int>>("hidden");
    QTest::addColumn<QList<int>>("guess");
    QTest::addColumn<int>("line");
    QTest::addColumn<QList<int>>("keys");
    QTest::addColumn<bool>("win");

    QTest::newRow("exact row wins") << QList<int>{2, 3, 4, 5, 6} << QList<int>{2, 3, 4, 5, 6} << 1
                                    << QList<int>{B, B, B, B, B} << true;
    // Every colour is present but each is shifted one hole, so there is no black and five whites.
    QTest::newRow("rotated: five whites") << QList<int>{2, 3, 4, 5, 6} << QList<int>{6, 2, 3, 4, 5} << 1
                                          << QList<int>{W, W, W, W, W} << false;
    QTest::newRow("expert repeats") << QList<int>{2, 2, 3, 3, 4} << QList<int>{2, 3, 2, 5, 5} << 5
                                    << QList<int>{B, W, W, N, N} << false;
    QTest::newRow("one colour five times") << QList<int>{2, 3, 4, 5, 6} << QList<int>{2, 2, 2, 2, 2} << 1
                                           << QList<int>{B, N, N, N, N} << false;
    // Earlier empty lines marked the hidden empty peg; each validation clears those marks.
    QTest::newRow("empty line, hidden empty hole") << QList<int>{1, 3, 4, 5, 6} << QList<int>{1, 1, 1, 1, 1}
                                                   << 3 << QList<int>{B, N, N, N, N} << false;
    // Five empty holes in both rows count as five blacks and win.
    QTest::newRow("five hidden empty holes") << QList<int>{1, 1, 1, 1, 1} << QList<int>{1, 1, 1, 1, 1} << 1
                                             << QList<int>{B, B, B, B, B} << true;
    QTest::newRow("blacks are laid before whites") << QList<int>{2, 3, 4, 5, 6} << QList<int>{3, 2, 4, 5, 6}
                                                   << 2 << QList<int>{B, B, B, W, W} << false;
    // The guess's empty hole matches the hidden empty hole in B but not in place, so it gives one
    // white.
    QTest::newRow("hidden empty elsewhere gives a white") << QList<int>{2, 1, 4, 5, 6}
                                                          << QList<int>{1, 7, 7, 7, 7} << 1
                                                          << QList<int>{W, N, N, N, N} << false;
}

void TestScoring::scoring()
{
    QFETCH(QList<int>, hidden);
    QFETCH(QList<int>, guess);
    QFETCH(int, line);
    QFETCH(QList<int>, keys);
    QFETCH(bool, win);

    // Expert level, so hidden rows with repeated colours and empty holes, as in several rows, can
    // be set.
    Game g(BoardKind::Normal, Level::Expert);
    g.model.new_game();
    g.model.setHiddenRow(toRow(hidden));
    // advanceTo must leave the current line equal to the row's line, checked next, so the guess is
    // validated where the keys are read.
    g.advanceTo(line);
    QCOMPARE(g.model.lineLabel().line, line);
    g.validate(toRow(guess));

    QList<int> laid;
    for (KeyPeg k : g.keys(line))
        laid << static_cast<int>(k);
    QCOMPARE(laid, keys);
    // The plain rule gives as many key pegs of each kind as the board lays.
    const Answer direct =
        score(korvi::Row::fromColours(toRow(hidden)), korvi::Row::fromColours(toRow(guess)));
    QCOMPARE(direct, (Answer{int(keys.count(B)), int(keys.count(W))}));
    QCOMPARE(g.model.wonFlag(), win);
    // The effects log gets a message entry only on a win. The Game here is built without a
    // language, and the expected text is the French one with the line count.
    QCOMPARE(g.effects.contains(QStringLiteral("message:")), win);
    if (win) {
        QVERIFY(g.effects.log.contains(QStringLiteral("message:Bravo ! Vous avez gagné en %1 Ligne(s) !")
                                           .arg(line)));
    }
    // The lines above have not been played.
    for (int other = line + 1; other <= kLines; ++other) {
        for (KeyPeg k : g.keys(other))
            QCOMPARE(k, KeyPeg::Blank);
    }
}

void TestScoring::wholeGame_data()
{
    QTest::addColumn<int>("winLine"); // 0: never found
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("message");

    QTest::newRow("win on line 4") << 4 << Language::French << "GAGNE !!!"
                                   << "Bravo ! Vous avez gagné en 4 Ligne(s) !";
    QTest::newRow("win on line 12 is no loss") << 12 << Language::French << "GAGNE !!!"
                                               << "Bravo ! Vous avez gagné en 12 Ligne(s) !";
    QTest::newRow("english win on line 3") << 3 << Language::English << "WON !!!"
                                           << "Well Done ! You won in 3 Ligne(s) !";
    QTest::newRow("loss after line 12") << 0 << Language::French << "PERDU !!!" << QString();
    QTest::newRow("english loss") << 0 << Language::English << "LOST !!!" << QString();
}

void TestScoring::wholeGame()
{
    QFETCH(int, winLine);
    QFETCH(Language, language);
    QFETCH(QString, label);
    QFETCH(QString, message);

    const Colours secret{2, 3, 4, 5, 6};
    Game g(BoardKind::Normal, Level::Normal, language);
    g.model.new_game();
    g.model.setHiddenRow(secret);
    // Clears whatever was logged so far, so the log holds only what the final validation emits.
    g.effects.log.clear();

    // Empty lines up to the last one, then the secret, or four black key pegs on line 12.
    const int lastLine = winLine ? winLine : kLines;
    g.advanceTo(lastLine);
    g.validate(winLine ? secret : Colours{2, 3, 4, 5, 7});

    const QList<int> poolAtEnd = g.poolColours();
    QCOMPARE(g.model.lineLabel().text(), label);
    QCOMPARE(g.model.wonFlag(), winLine != 0);
    // Once the game ends, validation is disabled, the cover is off and the hidden row shows. The
    // band and the line start stay on the last played line, and every hole is locked.
    QVERIFY(!g.model.validateEnabled());
    QVERIFY(!g.model.coverVisible());
    QVERIFY(g.model.hiddenVisible());
    QCOMPARE(g.model.bandLine(), lastLine);
    QCOMPARE(g.model.DebutLigne(), holeIndex(lastLine, 0));
    for (int i = 0; i < kHoles; ++i)
        QCOMPARE(g.model.hole(i).tag, Tag::Locked);
    for (int line = lastLine + 1; line <= kLines; ++line) {
        for (KeyPeg k : g.keys(line))
            QCOMPARE(k, KeyPeg::Blank);
    }

    QStringList expected;
    if (winLine) {
        // The message is shown while the line number is still up and before any win state.
        expected << "message:" + message
                 << QStringLiteral("during message: label=%1 won=0 validate=1 hidden=0").arg(winLine)
                 << QStringLiteral("wonLines:%1").arg(winLine) << "sound:4.wav" << "menu:0";
    } else {
        // A loss logs only the menu entry: no message, no won-lines count and no sound.
        expected << "menu:0";
    }
    QCOMPARE(g.effects.log, expected);

    // The board stays as it is: a further click on the disabled validate button does nothing.
    g.model.cmdOK_Click();
    QCOMPARE(g.model.lineLabel().text(), label);
    QCOMPARE(g.poolColours(), poolAtEnd);
}

QTEST_APPLESS_MAIN(TestScoring)
#include "tst_scoring.moc"
