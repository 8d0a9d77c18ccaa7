/*
 * Qt Test cases that drive a shown, active board with simulated key presses and check the model,
 * the keyboard cursor and its frame, the clock, the pool, accessible names in both languages,
 * drop-down menu keys, the notepad window and the effect of an open modal box. ActiveBoard wraps
 * LoadedBoard so that keys go to whichever widget has focus, as a player's keys would, and reads a
 * line's colours back from the model. Each test builds its own boards, and the `_data` functions
 * feed rows to the test of the same name. initTestCase has to run before anything plays a sound,
 * so every sound lands in the counting recorder.
 */
#include "BoardTestSupport.h"
#include "board/BoardKeyboard.h"
#include "board/BoardKeys.h"
#include "board/ColourWindow.h"
#include "board/Command.h"
#include "board/DropDownMenu.h"
#include "board/PegWidget.h"
#include "board/PictureBox.h"
#include "board/PictureButton.h"
#include "platform/gui/Sound.h"

#include <QAction>
#include <QFile>
#include <QMessageBox>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace korvi;
using korvi::test::LoadedBoard;

// Registers BoardKind with the meta-type system so it can be a QTest column type, through
// addColumn and QFETCH.
Q_DECLARE_METATYPE(korvi::BoardKind)

namespace {

// A shown, active board whose keys reach it as a player's would.
struct ActiveBoard : LoadedBoard
{
    // Shows and activates the board, then waits until it really is the active window, because the
    // board's shortcuts follow the active window and a key sent earlier could be lost.
    explicit ActiveBoard(BoardKind kind) : LoadedBoard(kind)
    {
        w().show();
        w().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&w()));
    }

    // Splits the sequence on spaces and parses each token with QKeySequence, keeping only its
    // first combination. For example, "Num+7" gives Key_7 with KeypadModifier. Each key goes to
    // the current focus widget, or to the board when nothing has focus.
    void keys(const QString& sequence)
    {
        for (const QString& key : sequence.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QKeyCombination combo = QKeySequence(key)[0];
            QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &w();
            QTest::keyClick(target, combo.key(), combo.keyboardModifiers());
        }
    }

    // Reads line n's colours from the model, not from the widgets, one entry per column through
    // holeIndex.
    std::array<int, kColumns> line(int n) const
    {
        std::array<int, kColumns> out{};
        for (int c = 0; c < kColumns; ++c)
            out[static_cast<std::size_t>(c)] = window->model().hole(holeIndex(n, c)).colour;
        return out;
    }
};

// Pool colours in pool order, so that two deals or a deal before and after a shuffle can be
// compared as plain lists.
QList<int> poolColours(const BoardModel& model)
{
    QList<int> colours;
    for (int i = 0; i < model.poolSize(); ++i)
        colours << model.poolPeg(i).colour;
    return colours;
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT
private slots:
    void initTestCase();
    void keysEditTheCurrentLine_data();
    void keysEditTheCurrentLine();
    void editingKeysStartTheClock_data();
    void editingKeysStartTheClock();
    void copyFollowsTheRightClickMenu();
    void shuffleKeyDealsAsTheButtonDoes_data();
    void shuffleKeyDealsAsTheButtonDoes();
    void everyEnterKeyValidates_data();
    void everyEnterKeyValidates();
    void validationMovesTheCursorAndSpeaksTheAnswer();
    void lockedLinesTakeNoKey();
    void namesFollowTheModelAndTheLanguage();
    void reservedKeysStayFree();
    void dropDownKeysSkipGreyedItems();
    void enterOnAnItemPlaysTheClick_data();
    void enterOnAnItemPlaysTheClick();
    void notepadKeysCycleMarks();
    void notepadOpensAndClosesByKeys();
    void noKeyWhileAModalBoxIsOpen();
    void notepadKeysWaitForAModalBox_data();
    void notepadKeysWaitForAModalBox();
};

void TestKeyboard::initTestCase()
{
    // Every sound of this program goes to the recorder built beside it, which plays nothing and
    // counts what it is asked to play. It must be chosen before the first sound loads a module.
    setSoundModuleFile(QStringLiteral(KORVI_SOUND_RECORDER_FILE));
}

// Each row runs on both the normal and the compact board. An expected line holds one colour per
// column, and the cursor is a column index from 0 (A) to 4 (E).
void TestKeyboard::keysEditTheCurrentLine_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QList<int>>("line");
    QTest::addColumn<int>("cursor");

    for (BoardKind kind : {BoardKind::Normal, BoardKind::Compact}) {
        const char* board = kind == BoardKind::Normal ? "normal" : "compact";
        QTest::addRow("%s: digits fill left to right", board)
            << kind << "2 3 4" << QList<int>{2, 3, 4, 1, 1} << 3;
        // After 2 3 4 5 the cursor reaches E (column 4) and stays there, so 6, 7 and 8 each
        // overwrite E and only 8 remains.
        QTest::addRow("%s: the cursor stops at E", board)
            << kind << "2 3 4 5 6 7 8" << QList<int>{2, 3, 4, 5, 8} << 4;
        // Left at column 0 does nothing, so 9 lands in A and the cursor moves on to 1.
        QTest::addRow("%s: and at A", board) << kind << "Left Left 9" << QList<int>{9, 1, 1, 1, 1} << 1;
        // End moves to E, where 5 is written and the cursor stays. Home goes back to A, 6 is
        // written there and the cursor moves to 1.
        QTest::addRow("%s: End and Home", board) << kind << "End 5 Home 6" << QList<int>{6, 1, 1, 1, 5} << 1;
        QTest::addRow("%s: keypad digits", board) << kind << "Num+7 Num+8" << QList<int>{7, 8, 1, 1, 1} << 2;
        // After 2 3 the cursor is at C. Left moves it to B, and Del sets B back to 1 while the
        // cursor stays on B.
        QTest::addRow("%s: Delete empties in place", board)
            << kind << "2 3 Left Del" << QList<int>{2, 1, 1, 1, 1} << 1;
        // Same start as the row above, but Backspace both empties B and moves the cursor back to
        // A.
        QTest::addRow("%s: Backspace empties and goes back", board)
            << kind << "2 3 Left Backspace" << QList<int>{2, 1, 1, 1, 1} << 0;
        // Colour key 1 writes the empty colour over A's 4, just as Delete would, and still
        // advances the cursor.
        QTest::addRow("%s: 1 is the empty colour", board)
            << kind << "4 Left 1" << QList<int>{1, 1, 1, 1, 1} << 1;
    }
}

void TestKeyboard::keysEditTheCurrentLine()
{
    QFETCH(BoardKind, kind);
    QFETCH(QString, keys);
    QFETCH(QList<int>, line);
    QFETCH(int, cursor);

    ActiveBoard board(kind);
    board.keys(keys);
    const auto shown = board.line(1);
    QCOMPARE(QList<int>(shown.begin(), shown.end()), line);
    QCOMPARE(board.w().keyboard().cursorColumn(), cursor);
    // The frame sits on the hole under the cursor and nowhere else.
    for (int c = 0; c < kColumns; ++c)
        QCOMPARE(board.w().holeWidget(holeIndex(1, c))->framed(), c == cursor);
}

// Only keys that change a hole start the clock. Moving the cursor, shuffling, or copying when
// there is no earlier line leave it stopped.
void TestKeyboard::editingKeysStartTheClock_data()
{
    QTest::addColumn<QString>("key");
    QTest::addColumn<bool>("starts");

    QTest::newRow("a colour") << "3" << true;
    QTest::newRow("Delete") << "Del" << true;
    QTest::newRow("Backspace") << "Backspace" << true;
    QTest::newRow("a cursor move") << "Right" << false;
    QTest::newRow("a shuffle") << "S" << false;
    QTest::newRow("a copy on line 1, where there is nothing to copy") << "C" << false;
}

void TestKeyboard::editingKeysStartTheClock()
{
    QFETCH(QString, key);
    QFETCH(bool, starts);

    // The clock must be stopped before the key, so that `starts` reflects this key alone.
    ActiveBoard board(BoardKind::Compact);
    QVERIFY(!board.model().clock().started);
    board.keys(key);
    QCOMPARE(board.model().clock().started, starts);
}

void TestKeyboard::copyFollowsTheRightClickMenu()
{
    ActiveBoard board(BoardKind::Normal);
    board.keys("2 3 4 5 6 Return");
    QCOMPARE(board.model().lineLabel(), LineLabel::running(2));
    // The clock is stopped again by hand, so the check at the end shows that the copy itself
    // restarted it.
    board.model().clock().started = false;
    board.keys("C");
    const auto copied = board.line(2);
    QCOMPARE(QList<int>(copied.begin(), copied.end()), (QList<int>{2, 3, 4, 5, 6}));
    QVERIFY(board.model().clock().started);
}

// Accessible names are first read in French, the language the board starts in.
void TestKeyboard::validationMovesTheCursorAndSpeaksTheAnswer()
{
    ActiveBoard board(BoardKind::Normal);
    QWidget* line1 = board.w().lineWidget(1);
    QCOMPARE(line1->accessibleName(), QStringLiteral("Ligne 1 : en cours"));
    // End moves the cursor to E before validating, so the later check shows that validation resets
    // it to column 0.
    board.keys("2 3 End");
    QCOMPARE(board.w().keyboard().cursorColumn(), 4);
    board.keys("Return");

    // The answer depends on the secret row, so the expected text is rebuilt from the model's key
    // holes. For example, 2 blacks and 1 white give "Ligne 1 : 2 noires, 1 blanche", with the
    // plural s added only for counts above 1.
    int blacks = 0;
    int whites = 0;
    for (int s = 0; s < kColumns; ++s) {
        blacks += board.model().keyHole(s) == KeyPeg::Black ? 1 : 0;
        whites += board.model().keyHole(s) == KeyPeg::White ? 1 : 0;
    }
    const QString answer = QStringLiteral("Ligne 1 : %1 noire%2, %3 blanche%4")
                               .arg(blacks)
                               .arg(blacks > 1 ? "s" : "")
                               .arg(whites)
                               .arg(whites > 1 ? "s" : "");
    QCOMPARE(line1->accessibleName(), answer);
    QCOMPARE(board.w().lineWidget(2)->accessibleName(), QStringLiteral("Ligne 2 : en cours"));
    QCOMPARE(board.w().lineWidget(3)->accessibleName(), QStringLiteral("Ligne 3 : pas encore jouée"));
    // After validation the cursor sits on A of the next line, and the next line's name changes to
    // running.
    QCOMPARE(board.w().keyboard().cursorColumn(), 0);
    QCOMPARE(board.w().keyboard().cursorHole(), holeIndex(2, 0));
}

void TestKeyboard::shuffleKeyDealsAsTheButtonDoes_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<bool>("onPoolWindow");
    QTest::newRow("normal board") << BoardKind::Normal << false;
    QTest::newRow("compact board") << BoardKind::Compact << false;
    QTest::newRow("compact board's pool window") << BoardKind::Compact << true;
}

// In the pool-window row, S goes straight to the compact board's pool window after that window is
// activated, rather than to the board.
void TestKeyboard::shuffleKeyDealsAsTheButtonDoes()
{
    QFETCH(BoardKind, kind);
    QFETCH(bool, onPoolWindow);

    // Two boards on the same seed deal the same pool; one shuffles by S, the other by its button.
    test::LoadedBoard byButton(kind);
    ActiveBoard byKey(kind);
    const QList<int> dealt = poolColours(byKey.model());
    // The two boards must start from the same pool, otherwise comparing their shuffles proves
    // nothing.
    QCOMPARE(poolColours(byButton.model()), dealt);

    if (onPoolWindow) {
        PoolWindow* pool = byKey.w().poolWindow();
        pool->show();
        pool->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(pool));
        QTest::keyClick(pool, Qt::Key_S);
    } else {
        byKey.keys("S");
    }
    test::press(byButton.w().shuffleButton(), Qt::LeftButton);
    test::release(byButton.w().shuffleButton(), Qt::LeftButton);

    const QList<int> shuffled = poolColours(byKey.model());
    // The shuffle must change the pool, match the button's result, and be shown by every pool peg
    // widget.
    QVERIFY(shuffled != dealt);
    QCOMPARE(poolColours(byButton.model()), shuffled);
    for (int i = 0; i < byKey.model().poolSize(); ++i)
        QCOMPARE(byKey.w().poolWidget(i)->colour(), shuffled.at(i));
}

// Keys and modifiers are stored as ints and cast back to Qt::Key and Qt::KeyboardModifiers when
// the test runs.
void TestKeyboard::everyEnterKeyValidates_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");
    QTest::newRow("Return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("Enter") << int(Qt::Key_Enter) << int(Qt::NoModifier);
    QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

void TestKeyboard::everyEnterKeyValidates()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    ActiveBoard board(BoardKind::Normal);
    board.keys("2 3 4 5 6");
    // Sent directly instead of through keys(), so that Enter with and without KeypadModifier
    // arrive exactly as given in the row.
    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &board.w(), Qt::Key(key),
                    Qt::KeyboardModifiers(modifiers));
    QCOMPARE(board.model().lineLabel(), LineLabel::running(2));
    // The game record must hold exactly one validated line, whose guess is the five colours typed.
    QCOMPARE(board.model().record().lines.size(), std::size_t(1));
    QCOMPARE(board.model().record().lines.at(0).guess, Row::fromString(QStringLiteral("23456")));
}

void TestKeyboard::lockedLinesTakeNoKey()
{
    ActiveBoard board(BoardKind::Normal);
    board.keys("2 3 4 5 6 Return");
    const auto before = board.line(1);
    // The cursor is on line 2 now: line 1 is locked and out of the keys' reach, and after a loss
    // (every hole locked) no key changes anything.
    board.keys("Home 9 9");
    const auto after = board.line(1);
    QCOMPARE(QList<int>(after.begin(), after.end()), QList<int>(before.begin(), before.end()));

    // Validates every remaining line, from 2 to kLines, which ends the game.
    for (int line = 2; line <= kLines; ++line)
        board.keys("Return");
    QVERIFY(board.model().lineLabel().isEnded());
    const auto last = board.line(kLines);
    board.keys("Home 7 Del");
    const auto still = board.line(kLines);
    QCOMPARE(QList<int>(still.begin(), still.end()), QList<int>(last.begin(), last.end()));
    // Once the game has ended the cursor is on no hole, shown by -1.
    QCOMPARE(board.w().keyboard().cursorHole(), -1);
}

// Checks that accessible names follow the model in French, then switch text when fillPictureSlots
// is called with English.
void TestKeyboard::namesFollowTheModelAndTheLanguage()
{
    ActiveBoard board(BoardKind::Normal);
    PegWidget* hole = board.w().holeWidget(holeIndex(1, 1));
    QCOMPARE(hole->accessibleName(), QStringLiteral("Ligne 1, trou B : vide"));
    // Right moves the cursor to B, and 2 puts red there, so the cursor moves on to C, which
    // carries the keyboard-cursor description.
    board.keys("Right 2");
    QCOMPARE(hole->accessibleName(), QStringLiteral("Ligne 1, trou B : rouge, point"));
    QCOMPARE(board.w().holeWidget(holeIndex(1, 2))->accessibleDescription(),
             QStringLiteral("Curseur du clavier"));
    QCOMPARE(board.w().validateButton()->accessibleName(), QStringLiteral("Valider"));
    QVERIFY(board.control("Pion_caché(0)")->accessibleName().endsWith(QStringLiteral(": couvert")));

    board.w().fillPictureSlots(Language::English);
    QCOMPARE(hole->accessibleName(), QStringLiteral("Line 1, hole B: red, dot"));
    QCOMPARE(board.w().lineWidget(1)->accessibleName(), QStringLiteral("Line 1: being played"));
    QCOMPARE(board.w().validateButton()->accessibleName(), QStringLiteral("Validate"));
    QCOMPARE(board.w().menuButton(0)->accessibleName(), QStringLiteral("Game"));
    QCOMPARE(board.w().menuButton(0)->toolTip(), QStringLiteral("Game (Alt+G, F10)"));
    QVERIFY(board.control("Tempis(0)")->accessibleName().startsWith(QStringLiteral("Clock: ")));
}

// First checks that no board key uses a reserved sequence. Then it adds the command keys and
// checks that no sequence appears twice in the whole list.
void TestKeyboard::reservedKeysStayFree()
{
    // H, R and Ctrl+T belong to the hint, the game review and the statistics (their menu
    // commands); the board's own keys must leave them free. Ctrl+H is the high score's.
    const QList<QKeySequence> reserved{QKeySequence(Qt::Key_H), QKeySequence(Qt::Key_R),
                                       QKeySequence(Qt::CTRL | Qt::Key_T)};
    QList<QKeySequence> taken;
    // A board key's text may hold several sequences, and QKeySequence::listFromString splits them.
    for (const BoardKey& key : boardKeys())
        taken += QKeySequence::listFromString(QString::fromLatin1(key.keys));
    for (const QKeySequence& key : reserved)
        QVERIFY2(!taken.contains(key), qPrintable(key.toString()));
    // Commands whose key text is empty bind no key and are skipped.
    for (const Command& c : commands())
        if (*c.key) taken += QKeySequence(QString::fromLatin1(c.key));
    // indexOf returns the first match, so a second binding of the same sequence shows up at a
    // later index than the one found.
    for (qsizetype i = 0; i < taken.size(); ++i)
        QVERIFY2(taken.indexOf(taken[i]) == i, qPrintable(taken[i].toString() + " is bound twice"));
}

// Uses the Game menu with a game running, where New game is greyed, so key navigation must pass
// over it.
void TestKeyboard::dropDownKeysSkipGreyedItems()
{
    DropDownMenu menu(MenuId::Game);
    menu.fillPictures(Language::French);
    menu.setGameRunning(true); // New game greyed
    QSignalSpy chosen(&menu, &DropDownMenu::itemChosen);
    menu.highlightFirst();
    // highlightFirst lands on item 1, not 0, and that item shows its highlighted picture.
    QCOMPARE(menu.keyItem(), 1);
    QCOMPARE(menu.itemSlot(1), menu.highlightedSlot(1));
    QTest::keyClick(&menu, Qt::Key_Down);
    QCOMPARE(menu.keyItem(), 2);
    QTest::keyClick(&menu, Qt::Key_Down);
    // Down from item 2 wraps back to item 1, and Up from item 1 wraps to item 2, so the greyed
    // item is never reached.
    QCOMPARE(menu.keyItem(), 1);
    QTest::keyClick(&menu, Qt::Key_Up);
    QCOMPARE(menu.keyItem(), 2);
    QTest::keyClick(&menu, Qt::Key_Return);
    QCOMPARE(chosen.count(), 1);
    // Return chooses the highlighted item and emits its index.
    QCOMPARE(chosen.at(0).at(0).toInt(), 2);
}

// The expected sound count doubles as the expected number of itemChosen signals, since a click
// sound plays only when an item is chosen.
void TestKeyboard::enterOnAnItemPlaysTheClick_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<bool>("highlighted");
    QTest::addColumn<int>("sounds");
    QTest::newRow("Return") << int(Qt::Key_Return) << true << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << true << 1;
    QTest::newRow("Return with no item highlighted") << int(Qt::Key_Return) << false << 0;
}

void TestKeyboard::enterOnAnItemPlaysTheClick()
{
    QFETCH(int, key);
    QFETCH(bool, highlighted);
    QFETCH(int, sounds);

    // Only the click is there to play: any other sound asked for finds no file and is not played.
    QTemporaryDir folder;
    // An empty file is enough, because the recorder counts a sound as long as its file is found.
    QFile click(folder.filePath(QStringLiteral("2.wav")));
    QVERIFY(click.open(QIODevice::WriteOnly));
    click.close();
    setSoundFolder(folder.path());

    DropDownMenu menu(MenuId::Options);
    menu.fillPictures(Language::French);
    if (highlighted) menu.highlightFirst();
    QSignalSpy chosen(&menu, &DropDownMenu::itemChosen);
    const int before = soundEffectCount();
    QTest::keyClick(&menu, Qt::Key(key));
    // The folder is reset straight after the key, so no later sound looks in a directory that
    // QTemporaryDir removes when the test ends.
    setSoundFolder(QString());
    QCOMPARE(soundEffectCount() - before, sounds);
    QCOMPARE(chosen.count(), sounds);
}

// Tile indexes are one below their keys: key 2 drives tile 1. Each press moves the tile's mark on,
// first to InRow, then to NotInRow.
void TestKeyboard::notepadKeysCycleMarks()
{
    ColourWindow notepad;
    notepad.show();
    notepad.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&notepad));
    QCOMPARE(notepad.tileName(1), QStringLiteral("Touche 2 : rouge, point"));
    QTest::keyClick(&notepad, Qt::Key_2);
    QCOMPARE(notepad.mark(1), int(ColourWindow::InRow));
    QCOMPARE(notepad.tileDescription(1), QStringLiteral("dans la rangée cachée"));
    QTest::keyClick(&notepad, Qt::Key_2);
    QCOMPARE(notepad.mark(1), int(ColourWindow::NotInRow));
    // Switching language changes the tile descriptions and names but keeps the marks.
    notepad.setLanguage(Language::English);
    QCOMPARE(notepad.tileDescription(1), QStringLiteral("not in the hidden row"));
    QCOMPARE(notepad.tileName(0), QStringLiteral("Key 1: empty"));
}

// N on the board opens the notepad and activates it. N on the notepad hides it and gives the
// activation back to the board.
void TestKeyboard::notepadOpensAndClosesByKeys()
{
    ActiveBoard board(BoardKind::Normal);
    ColourWindow notepad;
    board.w().setColourWindow(&notepad);
    board.keys("N");
    QVERIFY(notepad.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&notepad));
    // On the notepad, N goes back to the board.
    QTest::keyClick(&notepad, Qt::Key_N);
    QVERIFY(!notepad.isVisible());
    QVERIFY(QTest::qWaitForWindowActive(&board.w()));
    // On the board, Escape closes a notepad the menu opened.
    board.w().menu_showcolor_Click();
    board.w().activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&board.w()));
    board.keys("Esc");
    QVERIFY(!notepad.isVisible());
}

void TestKeyboard::noKeyWhileAModalBoxIsOpen()
{
    // Shortcuts follow the active window, and a modal box does not always take the activation
    // at once: here the board stays the active window behind it, as it can with no window
    // manager, and its keys must still wait.
    ActiveBoard board(BoardKind::Normal);
    // Opened with open(), not exec(), so the test keeps running while the box is up.
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Korvi"), QStringLiteral("..."), QMessageBox::Ok,
                    &board.w());
    box.open();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // Keys go straight to the board widget, bypassing focus, so they reach it even though the box
    // is modal.
    for (const char* key : {"2", "Return", "S", "End"})
        QTest::keyClick(&board.w(), QKeySequence(QString::fromLatin1(key))[0].key());
    const auto line = board.line(1);
    QCOMPARE(QList<int>(line.begin(), line.end()), (QList<int>{1, 1, 1, 1, 1}));
    QCOMPARE(board.model().lineLabel(), LineLabel::running(1));
    QVERIFY(!board.model().clock().started);
    QCOMPARE(board.w().keyboard().cursorColumn(), 0);
}

void TestKeyboard::notepadKeysWaitForAModalBox_data()
{
    QTest::addColumn<int>("key");
    QTest::newRow("a colour's key") << int(Qt::Key_3);
    QTest::newRow("N") << int(Qt::Key_N);
    QTest::newRow("Escape") << int(Qt::Key_Escape);
}

void TestKeyboard::notepadKeysWaitForAModalBox()
{
    // N and Escape once closed the notepad while a modal box was open, where its colour keys
    // already waited. The box is modal to the board, so Qt itself holds back only the board's
    // keys, and the notepad keeps the activation.
    QFETCH(int, key);

    ActiveBoard board(BoardKind::Normal);
    ColourWindow notepad;
    board.w().setColourWindow(&notepad);
    board.keys("N");
    QVERIFY(QTest::qWaitForWindowActive(&notepad));
    QSignalSpy closed(&notepad, &ColourWindow::keyboardClosed);
    QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Korvi"), QStringLiteral("..."), QMessageBox::Ok,
                    &board.w());
    box.open();
    QVERIFY(QTest::qWaitForWindowActive(&box));
    // Forces the notepad active again behind the box, as the comment above describes.
    QApplication::setActiveWindow(&notepad);
    QVERIFY(notepad.isActiveWindow());

    QTest::keyClick(&notepad, Qt::Key(key));
    QVERIFY(notepad.isVisible());
    QCOMPARE(closed.count(), 0);
    // mark(2) is the tile for key 3. It must stay unmarked, and the caption must stay hidden,
    // whichever key the row sends.
    QCOMPARE(notepad.mark(2), int(ColourWindow::NoMark));
    QCOMPARE(notepad.showColorCaption(), ColourWindow::kHideCaption);
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
