/*
 * Checks that a board kind forced through Resolution's options decides the board of one run over
 * both the screen size and the saved style, while the saved style stays in memory and in the
 * settings file. Each row writes a style to a temporary settings file, starts a Resolution with
 * the forced kind, and checks the board, Check1, the pool window and both copies of the style.
 */
#include "ShellTestSupport.h"
#include "platform/Profile.h"

using namespace korvi;

// Registering these enums lets the data table's columns and QFETCH carry them.
Q_DECLARE_METATYPE(BoardKind)
Q_DECLARE_METATYPE(BoardStyle)

// --board: the board of this run whatever the screen and the saved style; the style stays saved.
class TstForcedBoard : public QObject
{
    Q_OBJECT

private slots:
    void forcedBoard_data();
    void forcedBoard();
};

void TstForcedBoard::forcedBoard_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<BoardStyle>("style");
    QTest::addColumn<BoardKind>("forced");

    QTest::newRow("compact on a large screen, style A")
        << QSize(1280, 1024) << BoardStyle::A << BoardKind::Compact;
    QTest::newRow("normal on a large screen, style B")
        << QSize(1280, 1024) << BoardStyle::B << BoardKind::Normal;
    QTest::newRow("normal on a small screen") << QSize(800, 600) << BoardStyle::A << BoardKind::Normal;
    QTest::newRow("compact as the style says") << QSize(1280, 1024) << BoardStyle::B << BoardKind::Compact;
}

void TstForcedBoard::forcedBoard()
{
    QFETCH(QSize, screen);
    QFETCH(BoardStyle, style);
    QFETCH(BoardKind, forced);

    QTemporaryDir dir;
    const QString ini = dir.filePath(QStringLiteral("KORVI.INI"));
    LiveSettings saved;
    saved.setStyle(style);
    SettingsFile(ini).writeOptions(saved);

    ScriptedRandom random({}, 20240601);
    Resolution::Options options;
    options.settingsPath = ini;
    options.screenPixels = screen;
    options.random = &random;
    options.splash = false;
    // A no-op, so the program's end runs nothing inside the test.
    options.endProgram = [] {};
    options.helpPath = dir.filePath(QStringLiteral("Korvi-help.html"));
    options.board = forced;
    Resolution r(std::move(options));
    r.Form_Load();
    r.Main();
    QCoreApplication::processEvents();

    QCOMPARE(r.board()->kind(), forced);
    // Check1 is expected to read 1 on a normal board and 0 on a compact one.
    QCOMPARE(r.Check1(), forced == BoardKind::Normal ? 1 : 0);
    QVERIFY(r.board()->isVisible());
    // Only a compact board is expected to have a pool window that shows.
    QCOMPARE(r.board()->poolWindow() && r.board()->poolWindow()->isVisible(), forced == BoardKind::Compact);
    QCOMPARE(r.live().style(), style);
    QCOMPARE(ReadIniFile(ini, QStringLiteral("Options"), QStringLiteral("Position")),
             std::optional<QString>(QString::number(int(style))));
}

QTEST_MAIN(TstForcedBoard)
#include "tst_forcedboard.moc"
