// The review of a finished game: when it can be asked for, and what its window shows for a
// scripted game.
#include "ShellTestSupport.h"
#include "shell/CommandActions.h"

#include <QAction>
#include "analysis/SolverGame.h"
#include "analysis/gui/ReviewChart.h"
#include "analysis/gui/ReviewTable.h"
#include "analysis/gui/ReviewWindow.h"
#include "board/Artwork.h"

using namespace korvi;
using test::Shell;

namespace {

// One index serves for the enabled-state checks, the picture slot and the `Image1_Click` call.
constexpr int kReviewItem = 3; // in the game menu

void playLine(BoardWindow& board, const QString& colours)
{
    // The five holes of the current line are filled with the digits of `colours`; for example,
    // `"23456"` gives colours 2, 3, 4, 5, 6. The string must hold five digits.
    const int line = board.model().lineLabel().line;
    for (int c = 0; c < 5; ++c)
        board.model().setHoleColour(holeIndex(line, c), colours.at(c).digitValue());
    board.cmdOK_Click();
}

bool reviewShown(Resolution& r)
{
    // No review window exists until first use, and a null window counts as not shown.
    return r.reviewWindow() && r.reviewWindow()->isVisible();
}

// Every opaque pixel of the picture, drawn with its top-left corner at `at`, shows in the image.
bool showsPicture(const QImage& shown, QPoint at, const QPixmap& picture)
{
    // The picture is converted to ARGB32 so that `qAlpha` reads real alpha.
    const QImage expected = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb want = expected.pixel(x, y);
            // Partly transparent pixels blend with the background, so they are skipped.
            if (qAlpha(want) < 255) continue;
            ++opaque;
            // Only the RGB bits are compared, because the grabbed image's alpha byte does not
            // matter.
            if ((shown.pixel(at.x() + x, at.y() + y) & 0xFFFFFF) != (want & 0xFFFFFF)) return false;
        }
    }
    // A picture with no opaque pixel never passes.
    return opaque > 0;
}

} // namespace

class TstReviewWindow : public QObject
{
    Q_OBJECT
private slots:
    void enabledOnceAGameEndedWithALine_data();
    void enabledOnceAGameEndedWithALine();
    void builtOnFirstUse();
    void scriptedGame();
};

void TstReviewWindow::enabledOnceAGameEndedWithALine_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<int>("rows");
    // Each course is a comma-separated list of steps, and `rows` is the number of lines the ended
    // game played.
    QTest::newRow("game running") << "" << false << 0;
    QTest::newRow("abandoned before any line") << "abandon" << false << 0;
    QTest::newRow("abandoned after one line") << "line,abandon" << true << 1;
    QTest::newRow("won on line 1") << "win" << true << 1;
    QTest::newRow("lost after twelve lines") << "lose" << true << 12;
    // A new game makes the review unavailable again until that game ends with a line.
    QTest::newRow("next game running") << "win,new" << false << 0;
    QTest::newRow("next game abandoned before any line") << "win,new,abandon" << false << 0;
    QTest::newRow("next game abandoned after two lines") << "win,new,line,line,abandon" << true << 2;
}

void TstReviewWindow::enabledOnceAGameEndedWithALine()
{
    QFETCH(QString, course);
    QFETCH(bool, enabled);
    QFETCH(int, rows);

    Shell s;
    Resolution& r = s.start();
    // `SkipEmptyParts` turns the empty course into no steps. A `line` step submits the current
    // line as it stands.
    for (const QString& step : course.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        if (step == QLatin1String("line")) s.board().cmdOK_Click();
        if (step == QLatin1String("abandon")) r.Menu_Abandonner_Click();
        if (step == QLatin1String("win")) test::winOnTheFirstLine(s.board());
        if (step == QLatin1String("lose")) test::loseAllTwelveLines(s.board());
        if (step == QLatin1String("new")) r.Menu_Nouveau_Click();
    }
    QCOMPARE(r.menu(0).isItemEnabled(kReviewItem), enabled);
    // The item's picture follows its enabled state: the normal picture when enabled, the greyed
    // one otherwise.
    QCOMPARE(r.menu(0).itemSlot(kReviewItem),
             enabled ? r.menu(0).normalSlot(kReviewItem) : r.menu(0).greyedSlot(kReviewItem));

    // The keyboard action shows the review only when the menu item is enabled.
    r.commandActions()->commandAction(CommandId::ReviewGame)->trigger(); // its key
    QCOMPARE(reviewShown(r), enabled);
    // Only the last ended game's lines appear in the table; for example,
    // `"win,new,line,line,abandon"` gives 2 rows.
    if (enabled) QCOMPARE(r.reviewWindow()->table()->rowCount(), rows);
}

void TstReviewWindow::builtOnFirstUse()
{
    Shell s;
    Resolution& r = s.start();
    QVERIFY(!r.reviewWindow());
    // A game that ends with a line makes the review ready, not its window.
    s.board().cmdOK_Click();
    r.Menu_Abandonner_Click();
    QVERIFY(r.menu(0).isItemEnabled(kReviewItem));
    // Ending a game with a line enables the review item but does not build its window.
    QVERIFY(!r.reviewWindow());
    QVERIFY(!test::existingWindow<ReviewWindow>());

    // R typed on the board builds and shows it; the next review shows the same window.
    s.board().activateWindow();
    // The board is made the active window so that the key press reaches it.
    QApplication::setActiveWindow(&s.board());
    QTest::keyClick(&s.board(), Qt::Key_R);
    ReviewWindow* window = r.reviewWindow();
    QVERIFY(window);
    QVERIFY(window->isVisible());
    QCOMPARE(test::existingWindow<ReviewWindow>(), window);
    r.Menu_Nouveau_Click();
    s.board().cmdOK_Click();
    r.Menu_Abandonner_Click();
    // The second review goes through `runCommand` and reuses the window built by the key press.
    r.runCommand(CommandId::ReviewGame);
    QCOMPARE(r.reviewWindow(), window);
}

void TstReviewWindow::scriptedGame()
{
    // Beginner, 23458 hidden. Line 1 leaves 15 rows, line 2 leaves 8; line 3 cannot be the
    // hidden row (line 2 would have had four blacks) and leaves 4; line 4 wins.
    Shell s;
    Resolution& r = s.start();
    // The running game is abandoned so that the next new game starts at the Beginner level set
    // below.
    r.Menu_Abandonner_Click();
    r.live().setLevel(Level::Beginner);
    r.Menu_Nouveau_Click();
    QVERIFY(!reviewShown(r));
    s.model().setHiddenRow({2, 3, 4, 5, 8});
    const QStringList lines{"23456", "73456", "83456", "23458"};
    for (const QString& line : lines) {
        // The winning line opens a modal message, which is set up to close so that `playLine`
        // returns.
        if (line == lines.last()) test::closeNextModal();
        playLine(s.board(), line);
    }
    QVERIFY(s.model().lineLabel().isEnded());

    r.MnuBtn_Click(0);
    r.menu(0).Image1_Click(kReviewItem);
    QVERIFY(reviewShown(r));
    ReviewWindow& window = *r.reviewWindow();
    QCOMPARE(window.windowTitle(), QStringLiteral("Revue de la partie"));

    ReviewTable& table = *window.table();
    QCOMPARE(table.rowCount(), 4);
    // The thousands separator is a no-break space, so 6720 reads "6 720".
    const QString nbsp(QChar(0x00A0));
    // Each line's "before" count equals the previous line's "after" count.
    const QStringList before{"6" + nbsp + "720", "15", "8", "4"};
    const QStringList after{"15", "8", "4", "1"};
    const QStringList verdicts{"oui", "oui", "non : contredit la ligne 2", "oui"};
    for (int i = 0; i < 4; ++i) {
        QCOMPARE(table.cellText(i, ReviewTable::Line), QString::number(i + 1));
        QCOMPARE(table.cellText(i, ReviewTable::Before), before[i]);
        QCOMPARE(table.cellText(i, ReviewTable::After), after[i]);
        QCOMPARE(table.cellText(i, ReviewTable::Verdict), verdicts[i]);
    }
    // The first line is the solver's own first line: a best line leaves as many rows as it.
    const QStringList expected = table.cellText(0, ReviewTable::Expected).split(QStringLiteral(" / "));
    // The expected-rows cell has two parts split by `" / "`, and they are equal for the solver's
    // own first line.
    QCOMPARE(expected.size(), 2);
    QCOMPARE(expected[0], expected[1]);
    QVERIFY(expected[0].contains(QLatin1Char(','))); // the French decimal sign

    const std::size_t solverLines =
        solverGame(Level::Beginner, Row::fromString(QStringLiteral("23458"))).size();
    QVERIFY(solverLines > 0);
    QCOMPARE(window.summaryText(),
             QStringLiteral("La rangée cachée était certaine après la ligne 4. Depuis un plateau vide, le "
                            "solveur trouve cette rangée en %1 lignes.")
                 .arg(solverLines));

    // Each line's pegs and key pegs, in the board's own pictures.
    const QImage shown = table.grab().toImage().convertToFormat(QImage::Format_RGB32);
    for (int i = 0; i < 4; ++i) {
        const QRect pegs = table.cellRect(i, ReviewTable::Pegs);
        for (int c = 0; c < 5; ++c) {
            // The pegs are drawn `kPegStep` apart inside their cell, starting at these fixed
            // offsets.
            const QPoint at(pegs.left() + 3 + c * ReviewTable::kPegStep, pegs.top() + 2);
            QVERIFY(showsPicture(shown, at, art::pegPicture(lines[i].at(c).digitValue())));
        }
        const Answer answer = s.model().record().lines.at(static_cast<std::size_t>(i)).answer;
        const QRect keys = table.cellRect(i, ReviewTable::Answer);
        for (int slot = 0; slot < 5; ++slot) {
            // Black key pegs come first, then white, then blank. For example, 2 blacks and 1 white
            // give Black, Black, White, Blank, Blank.
            const KeyPeg peg = slot < answer.blacks                   ? KeyPeg::Black
                               : slot < answer.blacks + answer.whites ? KeyPeg::White
                                                                      : KeyPeg::Blank;
            QVERIFY(showsPicture(shown, QPoint(keys.left() + 3 + slot * 17, keys.top() + 6),
                                 art::keyPegPicture(peg)));
        }
    }

    // The chart marks the player's rows after each line (drawn over the solver's).
    const std::vector<int> series{6720, 15, 8, 4, 1};
    const QImage chart = window.chart()->grab().toImage();
    for (std::size_t i = 0; i < series.size(); ++i) {
        const QPoint at = window.chart()->pointAt(static_cast<int>(i), series[i]).toPoint();
        // This colour marks the player's points, which are drawn over the solver's.
        QCOMPARE(QColor(chart.pixel(at)), QColor(30, 90, 200));
    }
    // The solver's series holds one count per solver line plus the starting count.
    QVERIFY(window.review().solverSeries.size() == solverLines + 1);
}

QTEST_MAIN(TstReviewWindow)
#include "tst_reviewwindow.moc"
