#include "BoardTestSupport.h"
#include "board/PegDrag.h"
#include "board/PegWidget.h"

#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QTimer>
#include <QUuid>

using namespace korvi;
using korvi::test::LoadedBoard;

Q_DECLARE_METATYPE(korvi::BoardKind)

namespace {

// "h12" names hole 12, "p3" pool peg 3.
PegRef refFrom(const QString& name)
{
    // The prefix letter is dropped and the rest read as the index, so "h12" gives 12. Any name
    // that does not start with 'h' is taken as a pool peg.
    const int index = name.mid(1).toInt();
    return name.startsWith(u'h') ? PegRef::hole(index) : PegRef::pool(index);
}

QWidget* widgetFor(BoardWindow& w, PegRef ref)
{
    // The cast gives both branches of the conditional the common type QWidget*, since hole and
    // pool widgets are of different types.
    return ref.kind == PegRef::Kind::Hole ? static_cast<QWidget*>(w.holeWidget(ref.index))
                                          : w.poolWidget(ref.index);
}

// The three events of a drop on `target`, as the window under the pointer receives them.
// Returns whether the drop was accepted.
bool dropOn(QWidget* target, QMimeData* mime)
{
    QWidget* window = target->window();
    // The target's centre is mapped into window coordinates because the events go to the window,
    // not to the target. The window then has to find the target under that point itself.
    const QPoint pos = target->mapTo(window, target->rect().center());
    const Qt::DropActions actions = Qt::MoveAction;
    QDragEnterEvent enter(pos, actions, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(pos, actions, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    QDropEvent drop(QPointF(pos), actions, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &drop);
    // dropOn owns `mime`: the events only borrow it, and it is deleted once the drop event has
    // been handled.
    delete mime;
    return drop.isAccepted();
}

// Sends only the enter and move events of a drag, with no drop. This is enough to see whether
// hovering starts the clock, and it deletes `mime` as dropOn does.
void dragOver(QWidget* window, QPoint pos, QMimeData* mime)
{
    QDragEnterEvent enter(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &enter);
    QDragMoveEvent move(pos, Qt::MoveAction, mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window, &move);
    delete mime;
}

// Colours of holes 0..count-1 in index order, in the shape the data rows use for comparison.
QList<int> holes(const BoardModel& model, int count)
{
    QList<int> colours;
    for (int i = 0; i < count; ++i)
        colours << model.hole(i).colour;
    return colours;
}

// Colours of pool pegs 0..count-1, for comparison with the `poolAfter` column.
QList<int> pool(const BoardModel& model, int count)
{
    QList<int> colours;
    for (int i = 0; i < count; ++i)
        colours << model.poolPeg(i).colour;
    return colours;
}

// Holes 0..9 (lines 1 and 2) and pool pegs 0..3 with known colours; line 1 optionally validated
// (locked) against a hidden row that nothing matches.
void prepare(BoardModel& model, const QList<int>& holeColours, bool lockLine1)
{
    if (lockLine1) {
        model.setHiddenRow({9, 9, 9, 9, 9});
        model.cmdOK_Click();
    }
    // Only as many holes as the list holds are set; dropsAcrossThePoolWindow passes six, up to
    // hole 5.
    for (int i = 0; i < holeColours.size(); ++i)
        model.setHoleColour(i, holeColours[i]);
    for (int i = 0; i < 4; ++i)
        model.setPoolColour(i, i + 2);
}

} // namespace

// Each slot builds its own LoadedBoard, so no board state carries over from one test to the next.
class TestDragDrop : public QObject
{
    Q_OBJECT

private slots:
    void drops_data();
    void drops();
    void dropsAcrossThePoolWindow();
    void foreignDataIsRefused();
    void pegOfAnotherProcessIsRefused();
    void dragOverStartsTheClockOnlyOnTheBackground_data();
    void dragOverStartsTheClockOnlyOnTheBackground();
    void pressStartsADrag();
    void popupChoice_data();
    void popupChoice();
    void sameColourCopiesTheLineBelow();
    void rightReleasePopsUpTheMenu();
};

void TestDragDrop::drops_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<QList<int>>("before"); // holes 0..9
    QTest::addColumn<bool>("lockLine1");
    QTest::addColumn<QString>("source");
    QTest::addColumn<QString>("target");
    QTest::addColumn<QList<int>>("holesAfter");
    QTest::addColumn<QList<int>>("poolAfter");

    const auto n = BoardKind::Normal;
    // Colour 1 is what a hole holds once emptied: "hole to pool empties it" expects this list
    // after taking colour 8 out of hole 5.
    const QList<int> empty{1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
    // Pool colours set by prepare (i + 2 for peg i). Every row whose pool pegs stay put expects
    // exactly these.
    const QList<int> pool0{2, 3, 4, 5};
    QTest::newRow("pool to open hole") << n << empty << false << "p3"
                                       << "h0" << QList<int>{5, 1, 1, 1, 1, 1, 1, 1, 1, 1} << pool0;
    QTest::newRow("pool to a line above") << n << empty << false << "p1"
                                          << "h7" << QList<int>{1, 1, 1, 1, 1, 1, 1, 3, 1, 1} << pool0;
    QTest::newRow("pool replaces a peg") << n << QList<int>{6, 1, 1, 1, 1, 1, 1, 1, 1, 1} << false << "p0"
                                         << "h0" << QList<int>{2, 1, 1, 1, 1, 1, 1, 1, 1, 1} << pool0;
    QTest::newRow("hole moves to empty hole")
        << n << QList<int>{7, 1, 1, 1, 1, 1, 1, 1, 1, 1} << false << "h0"
        << "h3" << QList<int>{1, 1, 1, 7, 1, 1, 1, 1, 1, 1} << pool0;
    QTest::newRow("holes swap") << n << QList<int>{7, 8, 1, 1, 1, 1, 1, 1, 1, 1} << false << "h0"
                                << "h1" << QList<int>{8, 7, 1, 1, 1, 1, 1, 1, 1, 1} << pool0;
    QTest::newRow("hole on itself") << n << QList<int>{7, 1, 1, 1, 1, 1, 1, 1, 1, 1} << false << "h0"
                                    << "h0" << QList<int>{7, 1, 1, 1, 1, 1, 1, 1, 1, 1} << pool0;
    // Holes 0..4 are validated, so dropping pool peg 2 (colour 4) on hole 2 leaves its 6. The drop
    // is still accepted, since drops() verifies acceptance.
    QTest::newRow("locked hole refuses") << n << QList<int>{6, 6, 6, 6, 6, 1, 1, 1, 1, 1} << true << "p2"
                                         << "h2" << QList<int>{6, 6, 6, 6, 6, 1, 1, 1, 1, 1} << pool0;
    // A locked hole can act as a source: hole 1's colour 7 is copied into hole 8, and hole 1 keeps
    // it rather than being emptied.
    QTest::newRow("locked hole copies") << n << QList<int>{6, 7, 6, 6, 6, 1, 1, 1, 1, 1} << true << "h1"
                                        << "h8" << QList<int>{6, 7, 6, 6, 6, 1, 1, 1, 7, 1} << pool0;
    QTest::newRow("hole to pool empties it") << n << QList<int>{1, 1, 1, 1, 1, 8, 1, 1, 1, 1} << false << "h5"
                                             << "p0" << empty << pool0;
    QTest::newRow("locked hole to pool") << n << QList<int>{6, 6, 6, 6, 6, 1, 1, 1, 1, 1} << true << "h4"
                                         << "p1" << QList<int>{6, 6, 6, 6, 6, 1, 1, 1, 1, 1} << pool0;
    // Pool peg 0 (colour 2) and pool peg 3 (colour 5) trade colours, giving {5, 3, 4, 2}.
    QTest::newRow("pool pegs swap") << n << empty << false << "p0"
                                    << "p3" << empty << QList<int>{5, 3, 4, 2};
    // Compact boards keep their pool in a separate window. These rows check that the same drops
    // work when source and target sit in different windows.
    QTest::newRow("compact pool to hole") << BoardKind::Compact << empty << false << "p2"
                                          << "h4" << QList<int>{1, 1, 1, 1, 4, 1, 1, 1, 1, 1} << pool0;
    QTest::newRow("compact pool pegs swap") << BoardKind::Compact << empty << false << "p1"
                                            << "p2" << empty << QList<int>{2, 4, 3, 5};
}

void TestDragDrop::drops()
{
    QFETCH(BoardKind, kind);
    QFETCH(QList<int>, before);
    QFETCH(bool, lockLine1);
    QFETCH(QString, source);
    QFETCH(QString, target);
    QFETCH(QList<int>, holesAfter);
    QFETCH(QList<int>, poolAfter);

    LoadedBoard board(kind);
    BoardWindow& w = board.w();
    // Every row must pass a ten-colour `before` list so that holes 0..9 start from known colours.
    prepare(w.model(), before, lockLine1);

    // The MIME data is built from the source reference and handed to dropOn, which deletes it. A
    // refused drop fails here before any colours are compared.
    QVERIFY(dropOn(widgetFor(w, refFrom(target)), w.pegMimeData(refFrom(source))));

    QCOMPARE(holes(w.model(), 10), holesAfter);
    QCOMPARE(pool(w.model(), 4), poolAfter);
    // The window shows what the model holds.
    for (int i = 0; i < 10; ++i)
        QCOMPARE(w.holeWidget(i)->colour(), holesAfter[i]);
    for (int i = 0; i < 4; ++i)
        QCOMPARE(w.poolWidget(i)->colour(), poolAfter[i]);
}

void TestDragDrop::dropsAcrossThePoolWindow()
{
    // Compact board: pool pegs live in poolWindow(), so drops here cross between two top-level
    // windows.
    LoadedBoard board(BoardKind::Compact);
    BoardWindow& w = board.w();
    // Holes 0..4 are left empty and hole 5 gets colour 6, to be dragged onto the pool below.
    prepare(w.model(), {1, 1, 1, 1, 1, 6}, false);
    // Confirms the pool widgets really belong to the separate pool window, which is what makes
    // these drops cross windows.
    QCOMPARE(w.poolWidget(0)->window(), static_cast<QWidget*>(w.poolWindow()));

    // From the pool window onto the board, and from the board onto the pool window.
    QVERIFY(dropOn(w.holeWidget(2), w.pegMimeData(PegRef::pool(0))));
    QCOMPARE(w.model().hole(2).colour, 2);
    // Hole 5 onto pool peg 3: the hole is emptied back to 1, and pool peg 3 keeps the colour 5
    // that prepare gave it (3 + 2), not the hole's 6.
    QVERIFY(dropOn(w.poolWidget(3), w.pegMimeData(PegRef::hole(5))));
    QCOMPARE(w.model().hole(5).colour, 1);
    QCOMPARE(w.model().poolPeg(3).colour, 5);

    // The direct handlers do the same as the events.
    w.Pions_DragDrop(1, PegRef::pool(1));
    // Pions_DragDrop(hole, source) fills hole 1 with pool peg 1's colour, 3.
    QCOMPARE(w.model().hole(1).colour, 3);
    // Pioche_DragDrop(pool index, source) with a hole as source empties that hole, as the
    // event-driven hole-to-pool drop did.
    w.Pioche_DragDrop(1, PegRef::hole(1));
    QCOMPARE(w.model().hole(1).colour, 1);

    // A drop on the pool window's background or its button changes nothing.
    const QList<int> holesBefore = holes(w.model(), 10);
    // dropAt reports a refused drop with false. (2, 2) is taken as the pool window's background,
    // and the shuffle button's centre as a control that takes no pegs.
    QVERIFY(!w.dropAt(w.poolWindow(), QPoint(2, 2), PegRef::hole(2)));
    QVERIFY(!w.dropAt(w.poolWindow(), w.shuffleButton()->geometry().center(), PegRef::hole(2)));
    QCOMPARE(holes(w.model(), 10), holesBefore);
}

void TestDragDrop::foreignDataIsRefused()
{
    LoadedBoard board(BoardKind::Normal);
    // A second, separate board provides peg data that is well formed but does not belong to
    // `board`.
    LoadedBoard other(BoardKind::Normal);
    BoardWindow& w = board.w();
    prepare(w.model(), {1}, false);

    // Plain text with no peg format must be refused, whatever the text says.
    auto* text = new QMimeData;
    text->setText(QStringLiteral("pool 0"));
    QVERIFY(!dropOn(w.holeWidget(0), text));
    // A peg of another board is not one of ours.
    QVERIFY(!dropOn(w.holeWidget(0), other.w().pegMimeData(PegRef::pool(0))));
    // Nor is a pool peg that does not exist.
    QVERIFY(!w.pegFromMime(std::unique_ptr<QMimeData>(w.pegMimeData(PegRef::pool(62))).get()));
    // None of the three refused drops may have touched hole 0, which prepare left at 1.
    QCOMPARE(w.model().hole(0).colour, 1);

    // A hole reference must survive the trip through MIME data, and carry the peg format,
    // unchanged.
    const std::unique_ptr<QMimeData> ours(w.pegMimeData(PegRef::hole(12)));
    QVERIFY(ours->hasFormat(QStringLiteral("application/x-korvi-peg")));
    QCOMPARE(*w.pegFromMime(ours.get()), PegRef::hole(12));
}

void TestDragDrop::pegOfAnotherProcessIsRefused()
{
    // Another Korvi, started the same way, may well hold its board at the same address as ours:
    // its data differs from ours by the process token alone.
    LoadedBoard board(BoardKind::Normal);
    // Only hole 0 is set, to the empty colour 1, so a drop that got through would show as a
    // changed colour.
    BoardWindow& w = board.w();
    prepare(w.model(), {1}, false);
    // The raw bytes are taken from our own peg data so that everything but the process token
    // matches a peg of ours.
    QByteArray bytes = std::unique_ptr<QMimeData>(w.pegMimeData(PegRef::pool(0)))->data(kPegMimeType);
    QVERIFY(bytes.contains(pegProcessToken()));
    // Swapping in a fresh UUID makes the data look like a peg from another process.
    bytes.replace(pegProcessToken(), QUuid::createUuid().toByteArray(QUuid::WithoutBraces));
    QMimeData theirs;
    theirs.setData(kPegMimeType, bytes);

    // Enter and move over the background would start the clock, a drop on hole 0 would fill it.
    const QPoint background(5, 300);
    QDragEnterEvent enter(background, Qt::MoveAction, &theirs, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &enter);
    // Refusal must already come on enter, or the move over the background would start the clock.
    QVERIFY(!enter.isAccepted());
    QDragMoveEvent move(background, Qt::MoveAction, &theirs, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&w, &move);
    QVERIFY(!move.isAccepted());
    QVERIFY(!w.model().clock().started);
    // The drop point is hole 0's centre mapped by its geometry, in the window's coordinates.
    QDropEvent drop(QPointF(w.holeWidget(0)->geometry().center()), Qt::MoveAction, &theirs, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(&w, &drop);
    QVERIFY(!drop.isAccepted());
    QCOMPARE(w.model().hole(0).colour, 1);
}

void TestDragDrop::dragOverStartsTheClockOnlyOnTheBackground_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<QString>(
        "over"); // a control, "" for the board's background, "FrmPioche" for the pool window's
    QTest::addColumn<bool>("started");

    // Only a drag over bare background starts the clock: the normal and compact board backgrounds.
    // Every control, and the pool window's own background, leaves it stopped.
    QTest::newRow("normal background") << BoardKind::Normal << "" << true;
    QTest::newRow("normal hole") << BoardKind::Normal << "Pions(3)" << false;
    QTest::newRow("normal key hole") << BoardKind::Normal << "Correction(3)" << false;
    QTest::newRow("normal pool peg") << BoardKind::Normal << "Pioche(3)" << false;
    QTest::newRow("normal title") << BoardKind::Normal << "Label1" << false;
    QTest::newRow("compact background") << BoardKind::Compact << "" << true;
    QTest::newRow("compact marker") << BoardKind::Compact << "WhichLine(0)" << false;
    QTest::newRow("pool window background") << BoardKind::Compact << "FrmPioche" << false;
    QTest::newRow("pool window peg") << BoardKind::Compact << "Pioche(3)" << false;
}

void TestDragDrop::dragOverStartsTheClockOnlyOnTheBackground()
{
    QFETCH(BoardKind, kind);
    QFETCH(QString, over);
    QFETCH(bool, started);

    LoadedBoard board(kind);
    BoardWindow& w = board.w();
    QWidget* window = &w;
    QPoint pos(5, 300);
    if (over == QLatin1String("FrmPioche")) {
        window = w.poolWindow();
        pos = QPoint(2, 2);
    } else if (!over.isEmpty()) {
        QWidget* control = board.control(over);
        QVERIFY(control);
        window = control->window();
        pos = control->mapTo(window, QPoint(4, 4));
    }
    // Guards the background rows: if some widget lay under `pos`, the row would test that widget
    // and not the background.
    if (over.isEmpty() || over == QLatin1String("FrmPioche")) QVERIFY(!window->childAt(pos));

    // The pool peg data stands in for any of our pegs; only whether the clock starts is checked.
    dragOver(window, pos, w.pegMimeData(PegRef::pool(0)));
    QCOMPARE(w.model().clock().started, started);
}

void TestDragDrop::pressStartsADrag()
{
    // Offscreen, the drag ends at once without a drop: nothing changes and nothing hangs.
    LoadedBoard board(BoardKind::Compact);
    // Only the pool and hole 0 are compared, so the test fails if a press without a drop moved or
    // emptied anything.
    BoardWindow& w = board.w();
    const QList<int> before = pool(w.model(), 4);
    test::press(w.poolWidget(0), Qt::LeftButton);
    test::press(w.holeWidget(0), Qt::LeftButton);
    QCOMPARE(pool(w.model(), 4), before);
    QCOMPARE(w.model().hole(0).colour, 1);
}

void TestDragDrop::popupChoice_data()
{
    QTest::addColumn<QString>("state");
    QTest::addColumn<QString>("menu");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");

    const QString impossible = QStringLiteral("Commande Impossible Actuellement");
    const QString same = QStringLiteral("Mettre les mêmes couleurs que la ligne précédente");
    QTest::newRow("line 1") << "line1"
                            << "menu_rien" << impossible << false;
    QTest::newRow("line 2") << "line2"
                            << "menu_shortcut" << same << true;
    QTest::newRow("abandoned") << "abandoned"
                               << "menu_rien" << impossible << false;
    QTest::newRow("lost") << "lost"
                          << "menu_rien" << impossible << false;
    QTest::newRow("english line 2") << "english"
                                    << "menu_shortcut" << same << true;
}

void TestDragDrop::popupChoice()
{
    QFETCH(QString, state);
    QFETCH(QString, menu);
    QFETCH(QString, text);
    QFETCH(bool, enabled);

    LoadedBoard board(BoardKind::Normal);
    BoardWindow& w = board.w();
    // The hidden row is one that no guess matches, so validating a line never wins the game.
    w.model().setHiddenRow({9, 9, 9, 9, 9});
    if (state == QLatin1String("english")) board.settings.setLanguage(Language::English);
    if (state != QLatin1String("line1")) w.cmdOK_Click();
    if (state == QLatin1String("abandoned")) w.menu_stop_Click();
    if (state == QLatin1String("lost"))
        for (int line = 2; line <= kLines; ++line)
            w.cmdOK_Click();

    // Whatever the state, the popup holds exactly one action. Only its menu object name, text and
    // enabled state differ.
    QMenu* popup = w.popupMenu();
    QCOMPARE(popup->objectName(), menu);
    QCOMPARE(popup->actions().size(), 1);
    QCOMPARE(popup->actions().at(0)->text(), text);
    QCOMPARE(popup->actions().at(0)->isEnabled(), enabled);
}

void TestDragDrop::sameColourCopiesTheLineBelow()
{
    LoadedBoard board(BoardKind::Normal);
    BoardWindow& w = board.w();
    w.model().setHiddenRow({9, 9, 9, 9, 9});
    const QList<int> line1{2, 1, 4, 5, 6};
    for (int c = 0; c < kColumns; ++c)
        w.model().setHoleColour(c, line1[c]);
    w.cmdOK_Click();
    w.model().setHoleColour(6, 8); // overwritten, the empty hole comes along

    w.popupMenu()->actions().at(0)->trigger();
    QCOMPARE(holes(w.model(), 10).mid(5), line1);
    // The widget must repaint too, not only the model.
    QCOMPARE(w.holeWidget(6)->colour(), 1);
}

void TestDragDrop::rightReleasePopsUpTheMenu()
{
    LoadedBoard board(BoardKind::Normal);
    BoardWindow& w = board.w();
    // The window is shown because the popup is opened at a real screen position.
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));

    QStringList shown;
    // The popup runs its own event loop, so the check is queued before the release. It then runs
    // inside that loop, records the popup's object name and closes it, letting the release return.
    const auto closeNextPopup = [&shown] {
        QTimer::singleShot(0, [&shown] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                shown << popup->objectName();
                popup->close();
            }
        });
    };
    closeNextPopup();
    test::release(w.holeWidget(12), Qt::RightButton);
    closeNextPopup();
    // Second, a right release on the board background at (5, 300), sent directly to the window.
    test::sendMouse(&w, QEvent::MouseButtonRelease, Qt::RightButton, Qt::NoButton, QPoint(5, 300));
    // A left release, or one over a pool peg, shows nothing.
    test::release(w.holeWidget(12), Qt::LeftButton);
    test::release(w.poolWidget(0), Qt::RightButton);
    // Exactly two popups, both "menu_rien": none came from the left release or from the pool peg.
    QCOMPARE(shown, (QStringList{"menu_rien", "menu_rien"}));
}

QTEST_MAIN(TestDragDrop)
#include "tst_dragdrop.moc"
