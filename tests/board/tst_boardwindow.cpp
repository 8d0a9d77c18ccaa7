/*
 * Drives the board window through its public slots and accessors and checks what ends up on
 * screen: control geometry in pixels, window sizes and placement, button pictures, language texts,
 * keyboard cheating, the game clock, the win signal and close handling. Most tests build a board
 * through LoadedBoard, act on the window, then read back either its widgets or its model. Helpers
 * here close a modal message box from inside that box's own event loop, count quit events that
 * reach the application, and fill the current line with a winning guess.
 */
#include "BoardTestSupport.h"
#include "board/Artwork.h"
#include "board/PictureBox.h"
#include "scores/GameClock.h"

#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace korvi;
using korvi::test::LoadedBoard;

// Registers BoardKind with the meta-type system so it can serve as a QTest data column and be read
// back with QFETCH.
Q_DECLARE_METATYPE(korvi::BoardKind)

namespace {

// Compares pixel by pixel through QImage. A null first picture never matches, so a widget that has
// lost its picture fails even against a null expected one.
bool samePicture(const QPixmap& a, const QPixmap& b)
{
    return !a.isNull() && a.toImage() == b.toImage();
}

// Closes the next modal box as soon as it is up, keeping its title, text and icon.
struct ModalCloser
{
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::Warning;
    int seen = 0;

    // Call this before the call that opens the box. The zero-delay timer fires only once an event
    // loop runs, and that loop is the box's own modal one. If no message box is active by then,
    // the lambda returns and seen stays 0. The lambda captures this, so the closer must outlive
    // the timer.
    void arm()
    {
        QTimer::singleShot(0, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            ++seen;
            title = box->windowTitle();
            text = box->text();
            icon = box->icon();
            // Accepting ends the box's modal loop, so the blocked call in the test returns.
            box->accept();
        });
    }
};

// Counts the requests to quit that reach the application.
struct QuitWatcher : QObject
{
    int count = 0;

    QuitWatcher() { QCoreApplication::instance()->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Quit) ++count;
        // Returning false lets the quit event go on to its target; the watcher only counts it.
        return false;
    }
};

// Sets the hidden row and fills the current line with it.
void playWinningLine(BoardModel& model)
{
    // Each hole at column c gets colour c + 2, the hidden row's entry for that column, so
    // validating the line is a full match. DebutLigne gives the index of the current line's first
    // hole.
    model.setHiddenRow({2, 3, 4, 5, 6});
    const int first = model.DebutLigne();
    for (int c = 0; c < kColumns; ++c)
        model.setHoleColour(first + c, c + 2);
}

} // namespace

// Each slot builds its own board and window, so no game state carries from one test to the next.
class TestBoardWindow : public QObject
{
    Q_OBJECT

private slots:
    void geometry_data();
    void geometry();
    void windowSizes();
    void compactPlacement_data();
    void compactPlacement();
    void normalBoardIsCentred();
    void loadGivesButtonsTheirPictures_data();
    void loadGivesButtonsTheirPictures();
    void languageHookReplacesTheFallback();
    void fallbackTextsFollowTheLanguage();
    void cheatButtonByKeyboard_data();
    void cheatButtonByKeyboard();
    void spaceAloneDoesNotCheat();
    void clockRunsWhenTheModelSaysSo();
    void clockCountsAndReportsAWin();
    void newGameFinishesAPendingWin();
    void gameMenuSignal();
    void closeRequestIsForwarded();
    void closeRequestIsTheSameWithoutAListener_data();
    void closeRequestIsTheSameWithoutAListener();
    void endOfGameOnTheWindow();
    void lineMarkersTakeTheBoardColour();
};

void TestBoardWindow::geometry_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QRect>("pixels");

    const auto n = BoardKind::Normal;
    const auto c = BoardKind::Compact;
    QTest::newRow("normal hole 0") << n << "Pions(0)" << QRect(166, 452, 25, 25);
    QTest::newRow("normal hole 59") << n << "Pions(59)" << QRect(278, 100, 25, 25);
    QTest::newRow("normal key 0") << n << "Correction(0)" << QRect(138, 456, 15, 13);
    QTest::newRow("normal key 4") << n << "Correction(4)" << QRect(74, 456, 15, 13);
    QTest::newRow("normal hidden 2") << n << "Pion_caché(2)" << QRect(222, 42, 25, 25);
    QTest::newRow("normal menu 1") << n << "MnuBtn(1)" << QRect(112, 2, 85, 19);
    QTest::newRow("normal digit 2") << n << "Tempis(2)" << QRect(332, 2, 13, 23);
    QTest::newRow("normal btnOK") << n << "btnOK" << QRect(224, 506, 107, 22);
    QTest::newRow("normal shuffle") << n << "btnMELANGER" << QRect(140, 584, 72, 24);
    QTest::newRow("normal title") << n << "Label1" << QRect(30, 32, 121, 57);
    QTest::newRow("normal cover") << n << "CACHER" << QRect(170, 42, 133, 25);
    QTest::newRow("normal line label") << n << "QuelleLigne" << QRect(154, 506, 81, 20);
    QTest::newRow("normal band on line 1") << n << "Tour" << QRect(162, 448, 145, 33);
    QTest::newRow("normal number 1") << n << "Label(0)" << QRect(46, 452, 20, 25);
    QTest::newRow("normal number 12") << n << "Label(11)" << QRect(38, 100, 28, 25);
    QTest::newRow("normal letter A") << n << "Label(12)" << QRect(170, 480, 17, 20);
    QTest::newRow("normal pool 0") << n << "Pioche(0)" << QRect(20, 536, 25, 25);
    QTest::newRow("normal pool after gap") << n << "Pioche(31)" << QRect(212, 584, 25, 25);
    QTest::newRow("normal pool last") << n << "Pioche(61)" << QRect(308, 632, 25, 25);
    QTest::newRow("compact hole 0") << c << "Pions(0)" << QRect(152, 374, 25, 25);
    QTest::newRow("compact hole 59") << c << "Pions(59)" << QRect(264, 66, 25, 25);
    QTest::newRow("compact key 4") << c << "Correction(4)" << QRect(60, 380, 15, 13);
    QTest::newRow("compact marker 12") << c << "WhichLine(11)" << QRect(316, 72, 17, 17);
    QTest::newRow("compact menu 2") << c << "MnuBtn(2)" << QRect(244, 0, 85, 19);
    QTest::newRow("compact digit 0") << c << "Tempis(0)" << QRect(300, 28, 13, 23);
    QTest::newRow("compact btnOK") << c << "btnOK" << QRect(302, 400, 45, 29);
    QTest::newRow("compact cheat") << c << "menu_cheat" << QRect(68, 672, 229, 25);
    QTest::newRow("compact title") << c << "Label1" << QRect(14, 26, 129, 29);
    QTest::newRow("compact number 10") << c << "Label(9)" << QRect(24, 124, 28, 25);
    QTest::newRow("compact pool 0") << c << "Pioche(0)" << QRect(18, 16, 25, 25);
    QTest::newRow("compact pool after gap") << c << "Pioche(32)" << QRect(114, 136, 25, 25);
    QTest::newRow("compact pool last") << c << "Pioche(63)" << QRect(138, 256, 25, 25);
    QTest::newRow("compact shuffle") << c << "btnMELANGER" << QRect(67, 137, 47, 23);
}

// The name is printed when the lookup fails, before any geometry is compared.
void TestBoardWindow::geometry()
{
    QFETCH(BoardKind, kind);
    QFETCH(QString, name);
    QFETCH(QRect, pixels);

    LoadedBoard board(kind);
    QWidget* control = board.control(name);
    QVERIFY2(control, qPrintable(name));
    QCOMPARE(control->geometry(), pixels);
}

// The normal board has no pool window, no cheat button and no line markers. The compact board puts
// its 64-peg pool in a separate tool window that has no close button, and hides QuelleLigne and
// Label2.
void TestBoardWindow::windowSizes()
{
    LoadedBoard normal(BoardKind::Normal);
    QCOMPARE(normal.w().size(), QSize(350, 674));
    QVERIFY(!normal.w().poolWindow());
    QVERIFY(!normal.w().cheatButton());
    QVERIFY(!normal.w().findChild<QWidget*>("WhichLine(0)"));
    QVERIFY(!normal.w().windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!normal.w().windowFlags().testFlag(Qt::WindowCloseButtonHint));

    LoadedBoard compact(BoardKind::Compact);
    QCOMPARE(compact.w().size(), QSize(354, 458));
    QCOMPARE(compact.w().poolWindow()->size(), QSize(183, 299));
    QVERIFY(compact.w().poolWindow()->windowFlags().testFlag(Qt::Tool));
    QVERIFY(!compact.w().poolWindow()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!compact.control("QuelleLigne")->isVisibleTo(&compact.w()));
    QVERIFY(!compact.control("Label2")->isVisibleTo(&compact.w()));
    QCOMPARE(compact.w().model().poolSize(), 64);
    QCOMPARE(normal.w().model().poolSize(), 62);
}

// In each row the board stands 360 pixels left of the pool window. On 1280 the pool's x is 1280 −
// 183 − 7 = 1090, and the board's is 1090 − 360 = 730. The pool's y of 81 centres its 299 pixels
// on the board's 458 (1 + 229 ≈ 81 + 149.5). On 500 the same rule gives the board an x of −50.
void TestBoardWindow::compactPlacement_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QPoint>("board");
    QTest::addColumn<QPoint>("pool");

    // Pool window at the right edge with 100 twips to spare, the board 100 twips left of it,
    // both centred on the board's height; a narrow screen is not clamped.
    QTest::newRow("1280 x 1024") << QSize(1280, 1024) << QPoint(730, 1) << QPoint(1090, 81);
    QTest::newRow("12000 twips wide") << QSize(800, 600) << QPoint(250, 1) << QPoint(610, 81);
    QTest::newRow("too narrow") << QSize(500, 400) << QPoint(-50, 1) << QPoint(310, 81);
}

void TestBoardWindow::compactPlacement()
{
    QFETCH(QSize, screen);
    QFETCH(QPoint, board);
    QFETCH(QPoint, pool);

    // The screen size handed to LoadedBoard is what the window places itself against.
    LoadedBoard compact(BoardKind::Compact, Timing::Timed, screen);
    QCOMPARE(compact.w().pos(), board);
    QCOMPARE(compact.w().poolWindow()->pos(), pool);
}

void TestBoardWindow::normalBoardIsCentred()
{
    // Centred on the 1280 × 1024 screen: (1280 − 350) / 2 = 465 and (1024 − 674) / 2 = 175.
    LoadedBoard normal(BoardKind::Normal, Timing::Timed, QSize(1280, 1024));
    QCOMPARE(normal.w().pos(), QPoint(465, 175));
}

void TestBoardWindow::loadGivesButtonsTheirPictures_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<int>("validateSlot");
    QTest::addColumn<int>("shuffleSlot");
    // The validate and shuffle buttons swap image1 slots between the two boards: 6 and 9 on the
    // normal board, 9 and 6 on the compact one.
    QTest::newRow("normal") << BoardKind::Normal << 6 << 9;
    QTest::newRow("compact") << BoardKind::Compact << 9 << 6;
}

void TestBoardWindow::loadGivesButtonsTheirPictures()
{
    QFETCH(BoardKind, kind);
    QFETCH(int, validateSlot);
    QFETCH(int, shuffleSlot);

    LoadedBoard board(kind);
    BoardWindow& w = board.w();
    // Every image1 slot must be filled after load, whatever the board kind.
    for (const QPixmap& slot : w.image1())
        QVERIFY(!slot.isNull());
    QCOMPARE(w.validateButton()->shownSlot(), validateSlot);
    QVERIFY(samePicture(w.validateButton()->picture(), w.image1()[validateSlot]));
    QVERIFY(samePicture(w.shuffleButton()->picture(), w.image1()[shuffleSlot]));
    // Menu button k shows slot 2k + 1 when up and slot 2k when held down. For button 1 that is
    // slot 3 up and slot 2 down, as the next checks show.
    for (int k = 0; k < 3; ++k)
        QVERIFY(samePicture(w.menuButton(k)->picture(), w.image1()[2 * k + 1]));

    w.setMenuButtonDown(1, true);
    QVERIFY(samePicture(w.menuButton(1)->picture(), w.image1()[2]));
    w.restoreMenuButtons();
    QVERIFY(samePicture(w.menuButton(1)->picture(), w.image1()[3]));

    // Two new games and a shuffle: a running first line, a dealt pool, dashes on the clock.
    QCOMPARE(w.lineLabelText(), QStringLiteral("1"));
    QVERIFY(w.validateButton()->isEnabled());
    for (int i = 0; i < w.model().poolSize(); ++i)
        QVERIFY(w.model().poolPeg(i).colour >= 1);
    // Clock digit picture 10 is the dash that stands on each digit until a game's clock counts.
    QVERIFY(samePicture(w.clockDigitWidget(0)->picture(), art::clockDigit(10)));
}

// The hook runs inside Form_Load and again on each LoadMe. Whatever it sets for caption, cover
// text and image1 is what remains afterwards. The marker picture is sized 85 × 19, the size of a
// menu button.
void TestBoardWindow::languageHookReplacesTheFallback()
{
    LiveSettings settings;
    MersenneRandom random(3);
    BoardWindow w(BoardKind::Compact, settings, random);
    int calls = 0;
    QPixmap marker(85, 19);
    marker.fill(Qt::green);
    w.setLanguageHook([&] {
        ++calls;
        w.image1().fill(marker);
        w.setCaption(QStringLiteral("caption"));
        w.setCoverText(QStringLiteral("cover"));
    });
    w.Form_Load();
    QCOMPARE(calls, 1);
    QCOMPARE(w.windowTitle(), QStringLiteral("caption"));
    QCOMPARE(w.coverText(), QStringLiteral("cover"));
    // Menu button 0 takes its picture from image1 after the hook refilled it, so it shows the
    // marker.
    QVERIFY(samePicture(w.menuButton(0)->picture(), marker));
    w.LoadMe();
    QCOMPARE(calls, 2);
}

// With no hook, each LoadMe reads the texts from the settings' current language, so changing the
// language and loading again swaps every text. A bare LoadMe leaves the line label on the lost
// text, whereas LoadedBoard's board reads "1".
void TestBoardWindow::fallbackTextsFollowTheLanguage()
{
    LiveSettings settings;
    settings.setLanguage(Language::English);
    MersenneRandom random(3);
    BoardWindow w(BoardKind::Normal, settings, random);
    w.LoadMe();
    QCOMPARE(w.coverText(), QStringLiteral("Hidden ***"));
    QCOMPARE(w.lineTitleText(), QStringLiteral("Current Line :"));
    QCOMPARE(w.lineLabelText(), QStringLiteral("LOST !!!"));
    settings.setLanguage(Language::French);
    w.LoadMe();
    QCOMPARE(w.coverText(), QStringLiteral("Pions Cachés"));
    QCOMPARE(w.lineTitleText(), QStringLiteral("Numéro de la Ligne :"));
    QCOMPARE(w.lineLabelText(), QStringLiteral("PERDU !!!"));
}

void TestBoardWindow::cheatButtonByKeyboard_data()
{
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("modifiers");

    // A focused command button is pressed by Space and by Enter; the hidden button once took
    // Space alone.
    QTest::newRow("space") << int(Qt::Key_Space) << int(Qt::NoModifier);
    QTest::newRow("return") << int(Qt::Key_Return) << int(Qt::NoModifier);
    QTest::newRow("keypad enter") << int(Qt::Key_Enter) << int(Qt::KeypadModifier);
}

// The first Tab puts focus on the cheat button. Any of the data keys then presses it, which hides
// the cover and shows the hidden row while the line label keeps running.
void TestBoardWindow::cheatButtonByKeyboard()
{
    QFETCH(int, key);
    QFETCH(int, modifiers);

    LoadedBoard board(BoardKind::Compact);
    BoardWindow& w = board.w();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));

    QTest::keyClick(&w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.cheatButton()));
    QCOMPARE(w.cheatButton()->text(), QStringLiteral("Tricher"));
    QTest::keyClick(w.cheatButton(), Qt::Key(key), Qt::KeyboardModifiers(modifiers));

    QVERIFY(!w.model().coverVisible());
    QVERIFY(w.model().hiddenVisible());
    QVERIFY(!board.control("CACHER")->isVisible());
    QVERIFY(board.control("Pion_caché(0)")->isVisible());
    QVERIFY(w.model().lineLabel().isRunning()); // the game goes on
}

void TestBoardWindow::spaceAloneDoesNotCheat()
{
    // The hidden button is reached with Tab first: a Space pressed on the freshly shown board
    // does nothing.
    LoadedBoard board(BoardKind::Compact);
    BoardWindow& w = board.w();
    w.show();
    w.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&w));
    QVERIFY(QApplication::focusWidget() != static_cast<QWidget*>(w.cheatButton()));

    // Falls back to the window itself when nothing has focus, so the key always has a target.
    QWidget* focus = QApplication::focusWidget() ? QApplication::focusWidget() : &w;
    QTest::keyClick(focus, Qt::Key_Space);
    QVERIFY(w.model().coverVisible());
    QVERIFY(!w.model().hiddenVisible());

    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &w, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.cheatButton()));
    QTest::keyClick(w.cheatButton(), Qt::Key_Space);
    QVERIFY(w.model().hiddenVisible());
}

// The timer ticks every 1000 ms. A timed normal board starts it on load and an untimed one does
// not, but a compact board runs it even when Untimed is asked for.
void TestBoardWindow::clockRunsWhenTheModelSaysSo()
{
    LoadedBoard timed(BoardKind::Normal, Timing::Timed);
    QVERIFY(timed.w().clockTimer()->isActive());
    QCOMPARE(timed.w().clockTimer()->interval(), 1000);

    LoadedBoard untimed(BoardKind::Normal, Timing::Untimed);
    QVERIFY(!untimed.w().clockTimer()->isActive());

    // The compact board times every game.
    LoadedBoard compact(BoardKind::Compact, Timing::Untimed);
    QVERIFY(compact.w().clockTimer()->isActive());

    // An abandoned game stops at the next tick.
    timed.w().Form_DragOver();
    timed.w().menu_stop_Click();
    timed.w().Timer1_Timer();
    QVERIFY(!timed.w().clockTimer()->isActive());
}

void TestBoardWindow::clockCountsAndReportsAWin()
{
    LoadedBoard board(BoardKind::Normal);
    BoardWindow& w = board.w();
    QSignalSpy won(&w, &BoardWindow::timedGameWon);

    // A tick before the first drag leaves the units digit on the dash.
    w.Timer1_Timer(); // still waiting for the first drag
    QVERIFY(samePicture(w.clockDigitWidget(2)->picture(), art::clockDigit(10)));

    w.Form_DragOver();
    // Seven ticks after the drag read 0, 0, 7 across digits 0 to 2, so digit 2 holds the units.
    for (int s = 0; s < 7; ++s)
        w.Timer1_Timer();
    QVERIFY(samePicture(w.clockDigitWidget(0)->picture(), art::clockDigit(0)));
    QVERIFY(samePicture(w.clockDigitWidget(1)->picture(), art::clockDigit(0)));
    QVERIFY(samePicture(w.clockDigitWidget(2)->picture(), art::clockDigit(7)));

    playWinningLine(w.model());
    ModalCloser closer;
    closer.arm();
    // cmdOK_Click blocks in the win message box until the armed closer accepts it. The win is then
    // shown on the line label, but the signal waits for a tick.
    w.cmdOK_Click();
    QCOMPARE(closer.seen, 1);
    QCOMPARE(closer.title, QStringLiteral("Korvi"));
    QCOMPARE(closer.text, QStringLiteral("Bravo ! Vous avez gagné en 1 Ligne(s) !"));
    QCOMPARE(closer.icon, QMessageBox::NoIcon);
    QCOMPARE(w.wonLines(), QStringLiteral("1"));
    QCOMPARE(w.lineLabelText(), QStringLiteral("GAGNE !!!"));
    QCOMPARE(won.count(), 0);

    // The next tick emits timedGameWon once, with the won lines as text and the 7 seconds counted.
    // It also stops the timer and puts the dash back on the units digit.
    w.Timer1_Timer();
    QCOMPARE(won.count(), 1);
    QCOMPARE(won.at(0).at(0).toString(), QStringLiteral("1"));
    QCOMPARE(won.at(0).at(1).toLongLong(), 7);
    QVERIFY(!w.clockTimer()->isActive());
    QVERIFY(samePicture(w.clockDigitWidget(2)->picture(), art::clockDigit(10)));
}

// Two ticks, a win, then New_partie_Click before any further tick.
void TestBoardWindow::newGameFinishesAPendingWin()
{
    LoadedBoard board(BoardKind::Compact);
    BoardWindow& w = board.w();
    QSignalSpy won(&w, &BoardWindow::timedGameWon);
    w.Form_DragOver();
    w.Timer1_Timer();
    w.Timer1_Timer();
    playWinningLine(w.model());
    ModalCloser closer;
    closer.arm();
    w.cmdOK_Click();

    // A new game before the end tick: the win still reaches the record check.
    w.New_partie_Click();
    QCOMPARE(won.count(), 1);
    QCOMPARE(won.at(0).at(1).toLongLong(), 2);
    QCOMPARE(w.lineLabelText(), QStringLiteral("1"));
    QCOMPARE(w.model().clock().count, 0);
    QVERIFY(w.clockTimer()->isActive());
}

// gameMenuRunning is true after load. Each change sends gameMenuRunningChanged carrying the new
// value, one signal per change.
void TestBoardWindow::gameMenuSignal()
{
    LoadedBoard board(BoardKind::Normal);
    BoardWindow& w = board.w();
    QVERIFY(w.gameMenuRunning());
    QSignalSpy spy(&w, &BoardWindow::gameMenuRunningChanged);
    w.menu_stop_Click();
    QCOMPARE(spy.count(), 1);
    QCOMPARE(spy.at(0).at(0).toBool(), false);
    w.New_partie_Click();
    QCOMPARE(spy.count(), 2);
    QCOMPARE(spy.at(1).at(0).toBool(), true);
}

// close() returns false and the board stays visible. Each close request is turned into
// closeRequested, once for the board and once for its pool window, which makes two.
void TestBoardWindow::closeRequestIsForwarded()
{
    LoadedBoard board(BoardKind::Compact);
    QSignalSpy spy(&board.w(), &BoardWindow::closeRequested);
    board.w().show();
    QVERIFY(!board.w().close());
    QVERIFY(board.w().isVisible());
    board.w().poolWindow()->show();
    QVERIFY(!board.w().poolWindow()->close());
    QCOMPARE(spy.count(), 2);
}

void TestBoardWindow::closeRequestIsTheSameWithoutAListener_data()
{
    QTest::addColumn<bool>("poolWindow");
    QTest::addColumn<bool>("listened");

    QTest::newRow("board, listened") << false << true;
    QTest::newRow("board, alone") << false << false;
    QTest::newRow("pool window, listened") << true << true;
    QTest::newRow("pool window, alone") << true << false;
}

void TestBoardWindow::closeRequestIsTheSameWithoutAListener()
{
    // With nothing connected, a close request once ended the program on the spot instead of
    // asking for the quit sequence.
    QFETCH(bool, poolWindow);
    QFETCH(bool, listened);

    LoadedBoard board(BoardKind::Compact);
    int requests = 0;
    // Requests are counted only when a listener is connected. The unlistened rows check that the
    // close is refused and no quit is raised even then.
    if (listened) connect(&board.w(), &BoardWindow::closeRequested, [&requests] { ++requests; });
    QuitWatcher quits;
    QWidget* window = poolWindow ? static_cast<QWidget*>(board.w().poolWindow()) : &board.w();
    board.w().show();
    window->show();

    // Inside the application's own loop, where a quit takes effect.
    bool closed = true;
    QTimer::singleShot(0, [&] {
        closed = window->close();
        QCoreApplication::exit();
    });
    QCoreApplication::exec();

    QVERIFY(!closed);
    QVERIFY(window->isVisible());
    // No QEvent::Quit reached the application while the loop ran.
    QCOMPARE(quits.count, 0);
    QCOMPARE(requests, listened ? 1 : 0);
}

void TestBoardWindow::endOfGameOnTheWindow()
{
    LoadedBoard board(BoardKind::Normal);
    BoardWindow& w = board.w();
    QVERIFY(board.control("CACHER")->isVisibleTo(&w));
    QVERIFY(!board.control("Pion_caché(0)")->isVisibleTo(&w));

    // With no pegs placed, validating all kLines lines ends in a loss. The cover is then hidden,
    // the hidden pegs are shown with their real picture, and the validate button is disabled.
    w.model().setHiddenRow({9, 9, 9, 9, 9});
    for (int line = 1; line <= kLines; ++line)
        w.cmdOK_Click();
    QCOMPARE(w.lineLabelText(), QStringLiteral("PERDU !!!"));
    QVERIFY(!w.validateButton()->isEnabled());
    QVERIFY(!board.control("CACHER")->isVisibleTo(&w));
    QVERIFY(board.control("Pion_caché(4)")->isVisibleTo(&w));
    QVERIFY(samePicture(board.control<PictureBox>("Pion_caché(4)")->picture(), art::pegPicture(9)));
    // The band stays on the last line.
    QCOMPARE(board.control("Tour")->geometry().top(), 100 - 4);
}

void TestBoardWindow::lineMarkersTakeTheBoardColour()
{
    // The compact board's load gives its background colour to the twelve line markers too, so
    // each marker shows as a dot on the board rather than on a box of its own.
    LoadedBoard board(BoardKind::Compact);
    for (int line = 0; line < kLines; ++line) {
        QWidget* marker = board.control(QStringLiteral("WhichLine(%1)").arg(line));
        QVERIFY(marker);
        // grab renders the marker. Its top-left and bottom-right pixels must both equal the board
        // background, converted with bgrColour.
        const QImage shot = marker->grab().toImage();
        QCOMPARE(QColor(shot.pixel(0, 0)), bgrColour(kBoardBackground));
        QCOMPARE(QColor(shot.pixel(shot.width() - 1, shot.height() - 1)), bgrColour(kBoardBackground));
    }
}

QTEST_MAIN(TestBoardWindow)
#include "tst_boardwindow.moc"
