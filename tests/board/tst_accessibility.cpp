/*
 * Checks what Qt's accessibility layer reports for the board. Each control kind must have a
 * fitting role and a name, and every direct child of both board kinds, plus the pool window's
 * controls, must be named. The validate button's press action, with its Return binding, must
 * validate and disappear once the button is disabled. The notepad's painted tiles must appear as
 * check boxes whose state follows clicks. Each test builds its own LoadedBoard or notepad, so no
 * state carries over between tests.
 */
#include "BoardTestSupport.h"
#include "board/ColourWindow.h"
#include "board/DropDownMenu.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QTest>

using namespace korvi;
using korvi::test::LoadedBoard;

// Lets data columns carry board kinds and accessible roles.
Q_DECLARE_METATYPE(korvi::BoardKind)
Q_DECLARE_METATYPE(QAccessible::Role)

// What a screen reader is given: roles, actions and the notepad's painted tiles.
class TestAccessibility : public QObject
{
    Q_OBJECT
private slots:
    void controlsHaveFittingRoles_data();
    void controlsHaveFittingRoles();
    void everyBoardControlIsNamed_data();
    void everyBoardControlIsNamed();
    void pressingValidateValidates();
    void notepadTilesAreCheckBoxes();
};

void TestAccessibility::controlsHaveFittingRoles_data()
{
    QTest::addColumn<QString>("object");
    QTest::addColumn<QAccessible::Role>("role");
    // Controls are found by their indexed object names, as control() looks them up.
    QTest::newRow("hole") << "Pions(7)" << QAccessible::Cell;
    QTest::newRow("key hole") << "Correction(7)" << QAccessible::Graphic;
    QTest::newRow("line") << "Ligne(2)" << QAccessible::StaticText;
    QTest::newRow("pool peg") << "Pioche(3)" << QAccessible::Graphic;
    QTest::newRow("hidden peg") << "Pion_caché(0)" << QAccessible::Graphic;
    QTest::newRow("validate") << "btnOK" << QAccessible::Button;
    QTest::newRow("shuffle") << "btnMELANGER" << QAccessible::Button;
    QTest::newRow("menu-bar button") << "MnuBtn(1)" << QAccessible::ButtonMenu;
    QTest::newRow("clock digit") << "Tempis(0)" << QAccessible::StaticText;
    // An empty name stands for the board window itself.
    QTest::newRow("the board itself") << "" << QAccessible::Window;
}

void TestAccessibility::controlsHaveFittingRoles()
{
    QFETCH(QString, object);
    QFETCH(QAccessible::Role, role);
    LoadedBoard board(BoardKind::Normal);
    QWidget* control = object.isEmpty() ? &board.w() : board.control(object);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
    QVERIFY(iface);
    QCOMPARE(iface->role(), role);
    QVERIFY(!iface->text(QAccessible::Name).isEmpty());
}

void TestAccessibility::everyBoardControlIsNamed_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::newRow("normal") << BoardKind::Normal;
    QTest::newRow("compact") << BoardKind::Compact;
}

void TestAccessibility::everyBoardControlIsNamed()
{
    QFETCH(BoardKind, kind);
    LoadedBoard board(kind);
    // Direct children only, so nested parts of a control are not asked for a name. The pool
    // window's controls are added, at any depth, when the board has one.
    QList<QWidget*> controls = board.w().findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    if (PoolWindow* pool = board.w().poolWindow()) controls += pool->findChildren<QWidget*>();
    // Guards against the lookup finding almost nothing, which would let the loop pass trivially.
    QVERIFY(controls.size() > 200);
    for (QWidget* control : controls) {
        // Top-level windows are skipped.
        if (control->isWindow()) continue;
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control);
        // On failure the message gives the unnamed control's object name.
        QVERIFY2(iface && !iface->text(QAccessible::Name).isEmpty(), qPrintable(control->objectName()));
    }
}

void TestAccessibility::pressingValidateValidates()
{
    LoadedBoard board(BoardKind::Normal);
    QAccessibleActionInterface* action =
        QAccessible::queryAccessibleInterface(board.w().validateButton())->actionInterface();
    QVERIFY(action);
    QVERIFY(action->actionNames().contains(QAccessibleActionInterface::pressAction()));
    QCOMPARE(action->keyBindingsForAction(QAccessibleActionInterface::pressAction()), QStringList{"Return"});
    action->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(board.model().lineLabel(), LineLabel::running(2));

    // A disabled button takes no press.
    board.model().endGameAsLost();
    // Losing the game disables the button, and its press action is then no longer offered.
    QVERIFY(!board.w().validateButton()->isEnabled());
    QVERIFY(!action->actionNames().contains(QAccessibleActionInterface::pressAction()));
}

void TestAccessibility::notepadTilesAreCheckBoxes()
{
    ColourWindow notepad;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(&notepad);
    QVERIFY(iface);
    // The notepad's tiles exist only as painted areas, yet each must appear as its own accessible
    // child.
    QCOMPARE(iface->childCount(), ColourWindow::kTileCount);
    // Child 1 is the second tile, whose name gives key 2 and the colour red.
    QAccessibleInterface* red = iface->child(1);
    QVERIFY(red);
    QCOMPARE(iface->child(1), red); // one object per tile, however often it is asked for
    QCOMPARE(iface->indexOfChild(red), 1);
    QCOMPARE(red->role(), QAccessible::CheckBox);
    QCOMPARE(red->text(QAccessible::Name), QStringLiteral("Touche 2 : rouge, point"));
    QVERIFY(!red->state().checked);
    // One click checks the tile. A second click sets the mixed state instead of clearing it, and
    // the description then reports the colour as absent from the hidden row.
    notepad.COULEURS_Click(1);
    QVERIFY(red->state().checked);
    QVERIFY(!red->state().checkStateMixed);
    notepad.COULEURS_Click(1);
    QVERIFY(red->state().checkStateMixed);
    QCOMPARE(red->text(QAccessible::Description), QStringLiteral("absente de la rangée cachée"));
}

// QTEST_MAIN creates the application object that the widgets need.
QTEST_MAIN(TestAccessibility)
#include "tst_accessibility.moc"
