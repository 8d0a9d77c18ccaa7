/*
 * Qt Test cases for the board's picture buttons. Mouse scripts are played on a control, and the
 * test checks which picture slot it shows and whether the click acted on the model: validate moves
 * the line label, and shuffle changes the pool. Further cases check that the validate and shuffle
 * buttons drop each other's hover picture, that a disabled button keeps its picture, and that a
 * replaced picture appears only at the next mouse event. A table lists which controls, when
 * hovered, request a drop-down reset and put the buttons back to normal, and one case checks that
 * only a left click on a menu button emits its index.
 */
#include "BoardTestSupport.h"

#include <QSignalSpy>
#include <QTest>

using namespace korvi;
using korvi::test::LoadedBoard;

Q_DECLARE_METATYPE(korvi::BoardKind)

namespace {

// Maps a script letter to the buttons held during a move. 'N', or any other letter, gives no
// button.
Qt::MouseButtons buttonsFrom(QChar c)
{
    switch (c.unicode()) {
    case 'L':
        return Qt::LeftButton;
    case 'R':
        return Qt::RightButton;
    case 'B':
        return Qt::LeftButton | Qt::RightButton;
    default:
        return Qt::NoButton;
    }
}

// Plays a short script on a control: "pL" press left, "mB" move with both buttons held,
// "mN" move with none, "rR" release right, "oL" move with left held off the button.
void play(QWidget* target, const QString& script)
{
    // Each step is two letters: an action, then a button letter. Only R selects the right button
    // for a press or release; any other letter means left.
    for (const QString& step : script.split(u' ', Qt::SkipEmptyParts)) {
        const Qt::MouseButtons buttons = buttonsFrom(step.at(1));
        const Qt::MouseButton button = step.at(1) == u'R' ? Qt::RightButton : Qt::LeftButton;
        switch (step.at(0).unicode()) {
        case 'p':
            test::press(target, button);
            break;
        case 'm':
            test::move(target, buttons);
            break;
        case 'o':
            test::move(target, buttons, QPoint(-40, -40));
            break;
        case 'r':
            // Every release is given at the same (-40, -40) offset as an 'o' move. So the "left
            // click validates" row counts as a click even though the release lands off the button.
            test::release(target, button, QPoint(-40, -40));
            break;
        }
    }
}

// Pool colours in order, compared before and after a script to see whether a shuffle happened.
std::vector<int> poolColours(const BoardModel& model)
{
    std::vector<int> colours;
    for (int i = 0; i < model.poolSize(); ++i)
        colours.push_back(model.poolPeg(i).colour);
    return colours;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void buttonRules_data();
    void buttonRules();
    void buttonsUndoEachOther();
    void disabledValidateKeepsItsPicture();
    void languageChangeShowsAtTheNextEvent();
    void resetTable_data();
    void resetTable();
    void menuButtonClick();
};

// `look` names the picture slot expected at the end, and `command` says whether the script must
// have acted. For example, "pR mR" (press right, then move with right held) shows hover and does
// nothing.
void TestPictures::buttonRules_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("script");
    QTest::addColumn<QString>("look"); // "pressed" or "hover"
    QTest::addColumn<bool>("command");

    const auto n = BoardKind::Normal;
    const auto c = BoardKind::Compact;
    QTest::newRow("left press") << n << "btnOK"
                                << "pL"
                                << "pressed" << false;
    QTest::newRow("right press") << n << "btnOK"
                                 << "pR"
                                 << "pressed" << false;
    QTest::newRow("left held keeps pressed") << n << "btnOK"
                                             << "pL mL oL"
                                             << "pressed" << false;
    QTest::newRow("right held shows hover") << n << "btnOK"
                                            << "pR mR"
                                            << "hover" << false;
    QTest::newRow("both held shows hover") << n << "btnOK"
                                           << "pL mB"
                                           << "hover" << false;
    QTest::newRow("plain move shows hover") << n << "btnOK"
                                            << "mN"
                                            << "hover" << false;
    QTest::newRow("left click validates") << n << "btnOK"
                                          << "pL rL"
                                          << "hover" << true;
    QTest::newRow("right click validates") << n << "btnOK"
                                           << "pR rR"
                                           << "hover" << true;
    QTest::newRow("released elsewhere validates") << n << "btnOK"
                                                  << "pL oL rL"
                                                  << "hover" << true;
    QTest::newRow("shuffle click") << n << "btnMELANGER"
                                   << "pL rL"
                                   << "hover" << true;
    QTest::newRow("compact validate") << c << "btnOK"
                                      << "pR rR"
                                      << "hover" << true;
    // On the compact board, the shuffle button lives in the pool window, yet it must follow the
    // same rules.
    QTest::newRow("pool window shuffle held") << c << "btnMELANGER"
                                              << "pL mL"
                                              << "pressed" << false;
    QTest::newRow("pool window shuffle") << c << "btnMELANGER"
                                         << "pL rL"
                                         << "hover" << true;
}

void TestPictures::buttonRules()
{
    QFETCH(BoardKind, kind);
    QFETCH(QString, button);
    QFETCH(QString, script);
    QFETCH(QString, look);
    QFETCH(bool, command);

    LoadedBoard board(kind);
    auto* target = board.control<PictureButton>(button);
    QVERIFY(target);
    // The model is checked according to the button: validate by the line label, shuffle by the
    // pool.
    const bool validate = button == QLatin1String("btnOK");
    const std::vector<int> poolBefore = poolColours(board.model());

    play(target, script);

    // Named with a trailing underscore because `slots` is a Qt keyword macro.
    const ButtonSlots slots_ = target->pictureSlots();
    QCOMPARE(target->shownSlot(), look == QLatin1String("pressed") ? slots_.pressed : slots_.hover);
    if (validate)
        QCOMPARE(board.model().lineLabel().line, command ? 2 : 1);
    else
        QCOMPARE(poolColours(board.model()) != poolBefore, command);
}

// The expected slot numbers are fixed indexes into each button's pictures. Hovering one button
// sends the other back from its hover picture to its normal one.
void TestPictures::buttonsUndoEachOther()
{
    LoadedBoard normal(BoardKind::Normal);
    PictureButton* ok = normal.w().validateButton();
    PictureButton* shuffle = normal.w().shuffleButton();
    test::move(ok, Qt::NoButton);
    QCOMPARE(ok->shownSlot(), 7);
    test::move(shuffle, Qt::NoButton);
    QCOMPARE(shuffle->shownSlot(), 10);
    QCOMPARE(ok->shownSlot(), 6);
    test::move(ok, Qt::NoButton);
    QCOMPARE(shuffle->shownSlot(), 9);

    // The pool window's button leaves the compact board's validate button alone.
    LoadedBoard compact(BoardKind::Compact);
    test::move(compact.w().validateButton(), Qt::NoButton);
    test::move(compact.w().shuffleButton(), Qt::NoButton);
    QCOMPARE(compact.w().validateButton()->shownSlot(), 10);
    QCOMPARE(compact.w().shuffleButton()->shownSlot(), 7);
}

// Stopping the game disables validate. A later press and release on it must neither change its
// picture from the hover slot nor reopen the game.
void TestPictures::disabledValidateKeepsItsPicture()
{
    LoadedBoard board(BoardKind::Normal);
    PictureButton* ok = board.w().validateButton();
    test::move(ok, Qt::NoButton);
    board.w().menu_stop_Click();
    QVERIFY(!ok->isEnabled());

    test::press(ok, Qt::LeftButton);
    test::release(ok, Qt::LeftButton);
    QCOMPARE(ok->shownSlot(), 7);
    QVERIFY(board.model().lineLabel().isEnded());
}

void TestPictures::languageChangeShowsAtTheNextEvent()
{
    LoadedBoard board(BoardKind::Normal);
    PictureButton* ok = board.w().validateButton();
    // image1()[7] is the slot that validate shows on hover, as the earlier case expects. Replacing
    // it does not change the button until the next mouse event.
    QPixmap replaced(107, 22);
    replaced.fill(Qt::magenta);
    board.w().image1()[7] = replaced;
    QVERIFY(ok->picture().toImage() != replaced.toImage());
    test::move(ok, Qt::NoButton);
    QCOMPARE(ok->picture().toImage(), replaced.toImage());
}

// For each control hovered, a row says whether a drop-down reset is requested, and whether
// validate and shuffle fall back from hover to their normal picture.
void TestPictures::resetTable_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<QString>("control"); // empty: the board's background
    QTest::addColumn<bool>("dropDowns");
    QTest::addColumn<bool>("validateNormal");
    QTest::addColumn<bool>("shuffleNormal");

    const auto n = BoardKind::Normal;
    const auto c = BoardKind::Compact;
    QTest::newRow("normal background") << n << "" << true << true << true;
    QTest::newRow("normal title") << n << "Label1" << true << false << false;
    QTest::newRow("normal cover") << n << "CACHER" << true << false << false;
    QTest::newRow("normal line label") << n << "QuelleLigne" << false << true << true;
    QTest::newRow("normal band") << n << "Tour" << false << true << true;
    QTest::newRow("normal hole") << n << "Pions(7)" << false << true << true;
    QTest::newRow("normal pool peg") << n << "Pioche(40)" << false << true << true;
    QTest::newRow("normal key hole") << n << "Correction(3)" << false << false << false;
    QTest::newRow("normal clock digit") << n << "Tempis(1)" << false << false << false;
    QTest::newRow("normal menu button") << n << "MnuBtn(0)" << false << false << false;
    QTest::newRow("normal line number") << n << "Label(4)" << false << false << false;
    QTest::newRow("normal column letter") << n << "Label(13)" << false << false << false;
    QTest::newRow("normal line title") << n << "Label2" << false << false << false;
    QTest::newRow("compact background") << c << "" << true << true << false;
    QTest::newRow("compact title") << c << "Label1" << true << false << false;
    QTest::newRow("compact cover") << c << "CACHER" << true << false << false;
    QTest::newRow("compact band") << c << "Tour" << false << true << false;
    QTest::newRow("compact marker") << c << "WhichLine(3)" << false << true << false;
    QTest::newRow("compact hole") << c << "Pions(0)" << false << true << false;
    QTest::newRow("compact key hole") << c << "Correction(0)" << false << false << false;
    // On the compact board, shuffle lives in the pool window. So a pool peg resets only shuffle,
    // and board controls never reset it.
    QTest::newRow("pool window peg") << c << "Pioche(5)" << false << false << true;
    QTest::newRow("pool window background") << c << "FrmPioche" << false << false << false;
}

void TestPictures::resetTable()
{
    QFETCH(BoardKind, kind);
    QFETCH(QString, control);
    QFETCH(bool, dropDowns);
    QFETCH(bool, validateNormal);
    QFETCH(bool, shuffleNormal);

    LoadedBoard board(kind);
    BoardWindow& w = board.w();
    // Both buttons are put into hover first, so any fall back to normal can only come from the
    // move below.
    w.validateButton()->showHover();
    w.shuffleButton()->showHover();
    QSignalSpy resets(&w, &BoardWindow::dropDownResetRequested);

    QWidget* target = control.isEmpty() ? &w : board.control(control);
    QVERIFY(target);
    const QPoint pos = control.isEmpty() ? QPoint(5, 300) : QPoint(3, 3);
    // For the backgrounds, the point must hit no child, so the move reaches the background widget
    // itself.
    if (control.isEmpty() || control == QLatin1String("FrmPioche")) QVERIFY(!target->childAt(pos));
    test::move(target, Qt::NoButton, pos);

    QCOMPARE(resets.count() > 0, dropDowns);
    const ButtonSlots ok = w.validateButton()->pictureSlots();
    const ButtonSlots shuffle = w.shuffleButton()->pictureSlots();
    QCOMPARE(w.validateButton()->shownSlot(), validateNormal ? ok.normal : ok.hover);
    QCOMPARE(w.shuffleButton()->shownSlot(), shuffleNormal ? shuffle.normal : shuffle.hover);
}

// A left click on menu button 2 emits its index. The right click after it must emit nothing, so
// the count stays at 1.
void TestPictures::menuButtonClick()
{
    LoadedBoard board(BoardKind::Compact);
    QSignalSpy clicks(&board.w(), &BoardWindow::menuButtonClicked);
    QWidget* button = board.control("MnuBtn(2)");
    test::press(button, Qt::LeftButton);
    test::release(button, Qt::LeftButton, QPoint(4, 4));
    test::press(button, Qt::RightButton);
    test::release(button, Qt::RightButton, QPoint(4, 4));
    QCOMPARE(clicks.count(), 1);
    QCOMPARE(clicks.at(0).at(0).toInt(), 2);
}

// QTEST_MAIN supplies main(). The moc include is needed because the Q_OBJECT class is declared in
// this .cpp file.
QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
