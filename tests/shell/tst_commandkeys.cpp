/*
 * Checks the shell's keyboard commands: shortcuts built from the command table, whether they are
 * enabled with the game menu, menu keys held back while a modal box is active, menu letters per
 * language, key moves between drop-downs, renaming on a language change, and the help page listing
 * every key. pressOnBoard sends a key the way a player types it, with the board as the active
 * window. openedByMenuKeys reports which drop-downs and whether the statistics window ended up
 * shown, so a row can compare a list of names.
 */
#include "ShellTestSupport.h"
#include "board/ColourWindow.h"
#include "board/PictureBox.h"
#include "scores/gui/StatisticsWindow.h"
#include "shell/CommandActions.h"
#include "shell/Langue.h"

#include <QAction>

using namespace korvi;
using korvi::test::Shell;

namespace {

// Keys typed on the board as a player types them: the board the active window.
void pressOnBoard(Shell& shell, const QString& key)
{
    // Both calls make the board the active window; shortcuts in Qt's default window context fire
    // only for the active window, so without this a key could miss the board's actions.
    shell.board().activateWindow();
    QApplication::setActiveWindow(&shell.board());
    // Only the first chord of the sequence is sent, split into key and modifiers: "Ctrl+N" gives
    // Key_N with ControlModifier.
    const QKeyCombination combo = QKeySequence(key)[0];
    QTest::keyClick(&shell.board(), combo.key(), combo.keyboardModifiers());
}

// What the menu keys open: the drop-downs and the statistics window, as far as they are shown.
QStringList openedByMenuKeys(Resolution& r)
{
    // Names are always taken in French, whatever language is shown, so every row compares against
    // the French bar texts and "Statistiques".
    QStringList opened;
    for (int k = 0; k < kMenuCount; ++k)
        if (r.menu(k).isVisible())
            opened << uiText(menuFrame(static_cast<MenuId>(k)).barText, Language::French);
    // The statistics window may not exist yet; it counts only when it exists and is visible.
    if (auto* statistics = test::existingWindow<StatisticsWindow>(); statistics && statistics->isVisible())
        opened << QStringLiteral("Statistiques");
    return opened;
}

} // namespace

// The menu bar's keys as the shell makes them from the command table.
class TestCommandKeys : public QObject
{
    Q_OBJECT
private slots:
    void newGameKeyFollowsTheGameMenu();
    void ctrlNStartsAGameOnlyWhenOffered_data();
    void ctrlNStartsAGameOnlyWhenOffered();
    void menuKeysWaitForAModalBox_data();
    void menuKeysWaitForAModalBox();
    void menuLettersFollowTheLanguage_data();
    void menuLettersFollowTheLanguage();
    void keyOpensTheDropDownOnItsFirstEnabledItem();
    void languageRenamesTheNotepadAndTheDropDowns();
    void helpListsTheMenuKeys();
};

void TestCommandKeys::newGameKeyFollowsTheGameMenu()
{
    Shell shell;
    Resolution& r = shell.start();
    QAction* newGame = r.commandActions()->commandAction(CommandId::NewGame);
    QVERIFY(newGame);
    QCOMPARE(newGame->shortcut(), QKeySequence(QStringLiteral("Ctrl+N")));
    // A game runs: Ctrl+N is as greyed as the item; a give-up offers it again.
    QVERIFY(!newGame->isEnabled());
    r.runCommand(CommandId::GiveUp);
    QVERIFY(newGame->isEnabled());
    // Triggering the offered action starts a game, which greys the action again.
    newGame->trigger();
    QVERIFY(shell.model().lineLabel().isRunning());
    QVERIFY(!newGame->isEnabled());
}

void TestCommandKeys::ctrlNStartsAGameOnlyWhenOffered_data()
{
    QTest::addColumn<bool>("givenUp");
    QTest::newRow("game running: new game greyed") << false;
    QTest::newRow("game given up: new game offered") << true;
}

void TestCommandKeys::ctrlNStartsAGameOnlyWhenOffered()
{
    QFETCH(bool, givenUp);

    Shell shell;
    Resolution& r = shell.start();
    BoardModel& model = shell.model();
    // Colour 4 in this hole serves as a marker: a new game empties the hole, and a refused Ctrl+N
    // leaves the 4 in place.
    model.setHoleColour(holeIndex(1, 0), 4); // a new game empties it again
    if (givenUp) r.runCommand(CommandId::GiveUp);
    // The snapshot is taken after any give-up, so the running-game row compares against exactly
    // the state that Ctrl+N must leave alone.
    const QStringList before = test::gameState(shell);

    pressOnBoard(shell, QStringLiteral("Ctrl+N"));
    if (givenUp) {
        // An accepted Ctrl+N shows a running line label, an empty marked hole, and a game menu
        // showing a running game.
        QCOMPARE(model.lineLabel(), LineLabel::running(1));
        QCOMPARE(model.hole(holeIndex(1, 0)).colour, kEmptyColour);
        QVERIFY(test::gameMenuShowsRunning(shell.gameMenu(), true));
    } else {
        QCOMPARE(test::gameState(shell), before);
        QCOMPARE(model.hole(holeIndex(1, 0)).colour, 4);
    }
}

void TestCommandKeys::menuKeysWaitForAModalBox_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("boxOpen");
    QTest::addColumn<QStringList>("opened");
    // Without the box each key opens what it opens, so the rows with the box show the wait.
    const struct
    {
        const char* key;
        const char* opens;
    } keys[] = {{"F10", "Jeu"},
                {"Alt+J", "Jeu"},
                {"Alt+O", "Options"},
                {"Alt+A", "Aide"},
                {"Ctrl+T", "Statistiques"}};
    // Each key gives two rows: one without the box expecting its target opened, one with the box
    // expecting nothing opened.
    for (const auto& k : keys) {
        // The row name is built from the key, as in "Alt+O" and "Alt+O behind a modal box".
        QTest::addRow("%s", k.key) << k.key << false << QStringList{QString::fromUtf8(k.opens)};
        QTest::addRow("%s behind a modal box", k.key) << k.key << true << QStringList();
    }
}

void TestCommandKeys::menuKeysWaitForAModalBox()
{
    QFETCH(QString, key);
    QFETCH(bool, boxOpen);
    QFETCH(QStringList, opened);

    Shell shell;
    Resolution& r = shell.start();
    // A box modal to another window: Qt would hold back the keys of the window under it, not
    // the board's, and the board keeps the activation.
    QWidget other;
    other.show();
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Korvi"), QStringLiteral("..."), QMessageBox::Ok,
                    &other);
    if (boxOpen) {
        // open() shows the box window-modal without blocking, unlike exec(), so the test goes on
        // to press keys while the box is up.
        box.open();
        QVERIFY(QTest::qWaitForWindowActive(&box));
    }
    pressOnBoard(shell, key);
    QCOMPARE(openedByMenuKeys(r), opened);
}

void TestCommandKeys::menuLettersFollowTheLanguage_data()
{
    QTest::addColumn<Language>("language");
    QTest::addColumn<QStringList>("keys");
    // Letters are listed in menu order, so the k-th key is compared with the k-th menu action's
    // shortcut.
    QTest::newRow("French") << Language::French << QStringList{"Alt+J", "Alt+O", "Alt+A"};
    QTest::newRow("English") << Language::English << QStringList{"Alt+G", "Alt+O", "Alt+H"};
}

void TestCommandKeys::menuLettersFollowTheLanguage()
{
    QFETCH(Language, language);
    QFETCH(QStringList, keys);
    Shell shell;
    Resolution& r = shell.start();
    (language == Language::French ? ApplyFrench : ApplyEnglish)(r, true);
    for (int k = 0; k < kMenuCount; ++k)
        QCOMPARE(r.commandActions()->menuAction(static_cast<MenuId>(k))->shortcut(),
                 QKeySequence(keys.at(k)));
}

void TestCommandKeys::keyOpensTheDropDownOnItsFirstEnabledItem()
{
    Shell shell;
    Resolution& r = shell.start();
    r.commandActions()->firstMenuAction()->trigger(); // F10
    QVERIFY(QTest::qWaitForWindowActive(&shell.gameMenu()));
    QCOMPARE(shell.gameMenu().keyItem(), 1); // new game is greyed while the game runs
    // cacheKey matches only when the button shows the same image data as the first picture of
    // image1, not merely an equal-looking copy.
    QCOMPARE(shell.board().menuButton(0)->picture().cacheKey(), shell.board().image1()[0].cacheKey());
    // Right closes the game drop-down and opens the next one, whose first item then has the key.
    QTest::keyClick(&shell.gameMenu(), Qt::Key_Right);
    QVERIFY(!shell.gameMenu().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&r.menu(1)));
    QCOMPARE(r.menu(1).keyItem(), 0);
    // Alt with another drop-down's letter goes straight there.
    QTest::keyClick(&r.menu(1), Qt::Key_A, Qt::AltModifier);
    QVERIFY(!r.menu(1).isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&r.menu(2)));
    // Escape closes the drop-down without opening another.
    QTest::keyClick(&r.menu(2), Qt::Key_Escape);
    QVERIFY(!r.menu(2).isVisible());
}

void TestCommandKeys::languageRenamesTheNotepadAndTheDropDowns()
{
    Shell shell;
    Resolution& r = shell.start();
    ApplyEnglish(r, true);
    // Tile index 2 is named "Key 3": the index counts from zero, the shown number from one.
    QCOMPARE(r.colourWindow().tileName(2), QStringLiteral("Key 3: blue, ring"));
    QCOMPARE(r.menu(0).accessibleName(), QStringLiteral("Menu Game"));
    ApplyFrench(r, true);
    QCOMPARE(r.colourWindow().tileName(2), QStringLiteral("Touche 3 : bleu, anneau"));
    QCOMPARE(r.menu(0).accessibleName(), QStringLiteral("Menu Jeu"));
}

void TestCommandKeys::helpListsTheMenuKeys()
{
    QFile file(QFINDTESTDATA("../../assets/runtime/Korvi-help.html"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromUtf8(file.readAll());
    // The help page is split at the English heading: the French part comes before it, the English
    // part from it on.
    const qsizetype english = html.indexOf(QStringLiteral("<h1>English</h1>"));
    // Requiring a position above zero means the heading exists and is not at the very start, so
    // the French part is not empty.
    QVERIFY(english > 0);
    const QString parts[] = {html.left(english), html.mid(english)};
    const Language languages[] = {Language::French, Language::English};
    for (int i = 0; i < 2; ++i) {
        QStringList keys{QStringLiteral("F10")};
        // A command adds its key only when its key text is non-empty, since *c.key tests the first
        // character of a C string.
        for (const Command& c : commands())
            if (*c.key) keys << commandKeyText(c);
        for (int k = 0; k < kMenuCount; ++k)
            keys << QStringLiteral("Alt+") + menuLetter(static_cast<MenuId>(k), languages[i]);
        for (const QString& key : keys)
            QVERIFY2(parts[i].contains(QStringLiteral("<b>%1</b>").arg(key)), qPrintable(key));
    }
}

QTEST_MAIN(TestCommandKeys)
#include "tst_commandkeys.moc"
