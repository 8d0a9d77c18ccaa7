// The hint: its three rungs on a scripted game, its window beside the board, what closes the
// window, and a game won with hints kept out of the records.
#include "ShellTestSupport.h"
#include "shell/CommandActions.h"

#include <QAction>
#include "analysis/AnalysisTexts.h"
#include "analysis/BestLine.h"
#include "analysis/gui/HintGiver.h"
#include "analysis/gui/HintWindow.h"
#include "board/PegWidget.h"
#include "scores/gui/FrmEntrez.h"

using namespace korvi;
using test::Shell;

Q_DECLARE_METATYPE(BoardKind)

namespace {

constexpr int kHintItem = 5; // in the options menu

void fillLine(BoardModel& model, int line, const std::array<int, 5>& colours)
{
    for (int c = 0; c < 5; ++c)
        model.setHoleColour(holeIndex(line, c), colours[static_cast<std::size_t>(c)]);
}

Row lineOnBoard(const BoardModel& model, int line)
{
    Row row;
    for (int c = 0; c < 5; ++c)
        row.setColour(c, model.hole(holeIndex(line, c)).colour);
    return row;
}

QString hintText(Resolution& r)
{
    return r.hints() && r.hints()->window() ? r.hints()->window()->text() : QString();
}

bool hintShown(Resolution& r)
{
    return r.hints() && r.hints()->window() && r.hints()->window()->isVisible();
}

QString header(int rung, int line)
{
    return uiText(TextId::HintHeader, Language::French).arg(rung).arg(line);
}

} // namespace

class TstHintWindow : public QObject
{
    Q_OBJECT
private slots:
    void threeRungsOnOneLine_data();
    void threeRungsOnOneLine();
    void newGameClosesTheWindowAndRestartsTheLadder();
    void hintNeedsARunningGame();
    void keyHGivesTheHint();
    void gameWonWithHintsMakesNoRecord_data();
    void gameWonWithHintsMakesNoRecord();
};

void TstHintWindow::threeRungsOnOneLine_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::newRow("normal board") << BoardKind::Normal;
    QTest::newRow("compact board") << BoardKind::Compact;
}

void TstHintWindow::threeRungsOnOneLine()
{
    QFETCH(BoardKind, kind);
    Shell s;
    s.saveOptions(test::styleFor(kind));
    Resolution& r = s.start();
    BoardModel& model = s.model();
    QVERIFY(r.menu(1).isItemEnabled(kHintItem));
    QVERIFY(!r.hints()); // nothing is built before the first hint

    // Normal level, 23456 hidden; line 1 (an empty hole, then red, blue, green, yellow) scores
    // four whites. Line 2 repeats it, which line 1's answer rules out.
    model.setHiddenRow({2, 3, 4, 5, 6});
    fillLine(model, 1, {1, 2, 3, 4, 5});
    s.board().cmdOK_Click();
    fillLine(model, 2, {1, 2, 3, 4, 5});
    QVERIFY(!model.clock().started);

    r.runCommand(CommandId::Hint);
    QVERIFY(hintShown(r));
    HintWindow* window = r.hints()->window();
    QCOMPARE(window->windowTitle(), QStringLiteral("Indice"));
    QCOMPARE(hintText(r),
             header(1, 2) + QStringLiteral("\n\nCes pions ne peuvent pas être la rangée cachée : "
                                           "la ligne 1 aurait reçu 5 noir(s) et 0 blanc(s), "
                                           "au lieu de 0 noir(s) et 4 blanc(s)."));
    QCOMPARE(model.record().hintsUsed, 1);
    QCOMPARE(lineOnBoard(model, 2), Row::fromString(QStringLiteral("12345"))); // rung 1 moves nothing

    // Beside the board: on its right, or on its left where the pool window takes the right.
    const QRect board = s.board().frameGeometry();
    if (kind == BoardKind::Normal)
        QVERIFY(window->geometry().left() > board.right());
    else
        QVERIFY(window->frameGeometry().right() < board.left());

    const Position position(Level::Normal, model.record().lines);
    r.runCommand(CommandId::Hint);
    QVERIFY(hintText(r).startsWith(header(2, 2)));
    QVERIFY(
        hintText(r).contains(QStringLiteral("Rangées cachées encore possibles : %1.").arg(position.count())));
    QVERIFY(hintText(r).contains(QStringLiteral("Couleurs certainement présentes : ")));

    // Rung 3 puts a best line on the current line, as placed pegs would: the clock starts.
    r.runCommand(CommandId::Hint);
    const LineChoice best = bestLine(position);
    QCOMPARE(lineOnBoard(model, 2), best.row);
    QVERIFY(best.row != Row::fromString(QStringLiteral("12345")));
    QVERIFY(model.clock().started);
    QVERIFY(hintText(r).startsWith(header(3, 2)));
    QVERIFY(hintText(r).contains(QStringLiteral("Une meilleure ligne est posée sur la ligne 2 : %1.")
                                     .arg(rowColourNames(best.row, Language::French))));
    for (int c = 0; c < 5; ++c)
        QCOMPARE(s.board().holeWidget(holeIndex(2, c))->colour(), best.row.colour(c));
    // The ladder stays on its last rung.
    r.runCommand(CommandId::Hint);
    QVERIFY(hintText(r).startsWith(header(3, 2)));
    QCOMPARE(model.record().hintsUsed, 4);

    // The next validation closes the window; the hint's line is the line validated.
    s.board().cmdOK_Click();
    QVERIFY(!hintShown(r));
    QCOMPARE(model.record().lines.at(1).guess, best.row);

    // A new line starts the ladder again.
    r.runCommand(CommandId::Hint);
    QVERIFY(hintText(r).startsWith(header(1, 3)));
}

void TstHintWindow::newGameClosesTheWindowAndRestartsTheLadder()
{
    Shell s;
    Resolution& r = s.start();
    r.runCommand(CommandId::Hint);
    r.runCommand(CommandId::Hint);
    QVERIFY(hintText(r).startsWith(header(2, 1)));

    // Abandoning is no validation: the hint stays in view until the next game.
    r.Menu_Abandonner_Click();
    QVERIFY(hintShown(r));
    r.Menu_Nouveau_Click();
    QVERIFY(!hintShown(r));
    QCOMPARE(s.model().record().hintsUsed, 0);

    r.runCommand(CommandId::Hint);
    QVERIFY(hintText(r).startsWith(header(1, 1)));
    QCOMPARE(hintText(r),
             header(1, 1) + QStringLiteral("\n\n") + uiText(TextId::HintNoAnswerYet, Language::French));
}

void TstHintWindow::hintNeedsARunningGame()
{
    Shell s;
    Resolution& r = s.start();
    r.Menu_Abandonner_Click();
    QVERIFY(!r.menu(1).isItemEnabled(kHintItem));
    QCOMPARE(r.menu(1).itemSlot(kHintItem), r.menu(1).greyedSlot(kHintItem));
    r.commandActions()->commandAction(CommandId::Hint)->trigger(); // its key
    QVERIFY(!r.hints());
    QCOMPARE(s.model().record().hintsUsed, 0);

    r.Menu_Nouveau_Click();
    QVERIFY(r.menu(1).isItemEnabled(kHintItem));
    r.commandActions()->commandAction(CommandId::Hint)->trigger(); // its key
    QVERIFY(hintShown(r));
}

void TstHintWindow::keyHGivesTheHint()
{
    Shell s;
    Resolution& r = s.start();
    s.board().activateWindow();
    QApplication::setActiveWindow(&s.board());
    QTest::keyClick(&s.board(), Qt::Key_H);
    QVERIFY(hintShown(r));
    QCOMPARE(s.model().record().hintsUsed, 1);
}

void TstHintWindow::gameWonWithHintsMakesNoRecord_data()
{
    QTest::addColumn<int>("hints");
    QTest::addColumn<bool>("record");
    QTest::newRow("no hint: a record") << 0 << true;
    QTest::newRow("one hint: no record") << 1 << false;
    QTest::newRow("three hints: no record") << 3 << false;
}

void TstHintWindow::gameWonWithHintsMakesNoRecord()
{
    QFETCH(int, hints);
    QFETCH(bool, record);

    Shell s;
    Resolution& r = s.start();
    QCOMPARE(r.live().timing(), Timing::Timed);
    s.board().Form_DragOver();
    for (int i = 0; i < hints; ++i)
        r.runCommand(CommandId::Hint);
    // The clock runs on as ever.
    QVERIFY(QMetaObject::invokeMethod(s.board().clockTimer(), "timeout"));
    QCOMPARE(s.model().clock().count, qint64(1));
    test::winOnTheFirstLine(s.board());
    QVERIFY(!hintShown(r));
    QCOMPARE(s.model().record().hintsUsed, hints);

    QVERIFY(QMetaObject::invokeMethod(s.board().clockTimer(), "timeout")); // the win's end tick
    QCOMPARE(test::existingWindow<FrmEntrez>() && test::existingWindow<FrmEntrez>()->isVisible(), record);
}

QTEST_MAIN(TstHintWindow)
#include "tst_hintwindow.moc"
