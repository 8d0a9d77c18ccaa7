/*
 * Qt Test cases that start the game's shell object through the `Shell` fixture and check its
 * start-up, its menus, its rarely used windows and its quit sequence. Each case first sets what
 * `Shell` needs, such as the screen size, the saved options and the queued random draws, and then
 * calls `start()` to get the `Resolution`. From there it either calls the shell's click handlers
 * directly or sends mouse events to widgets it finds by object name. It then reads back the board,
 * the drop-downs, the INI file and the top-level windows. The helpers at the top parse the INI
 * file, locate drop-down items and classify the menu-bar buttons by pixmap identity. Each case
 * named with `_data` supplies the rows for the case of the same name.
 */
#include "ShellTestSupport.h"
#include "board/ColourWindow.h"
#include "board/PictureBox.h"
#include "platform/Profile.h"
#include "scores/gui/FrmEntrez.h"
#include "scores/gui/FrmHighScore.h"
#include "shell/Chiant.h"
#include "shell/FrmOptions.h"
#include "shell/FrmPropos.h"
#include "shell/HelpViewer.h"
#include "shell/Langue.h"

#include <QAbstractButton>
#include <QFile>
#include <QMouseEvent>
#include <QPushButton>
#include <QSet>

using namespace korvi;
using test::Shell;

// `QTest::addColumn` and `QFETCH` can only hold types known to the meta-type system, so these
// enums are declared here.
Q_DECLARE_METATYPE(BoardKind)
Q_DECLARE_METATYPE(BoardStyle)
Q_DECLARE_METATYPE(Language)

namespace {

// Reads a key of the `Options` section straight from the shell's INI file. A missing key gives an
// empty string, so the comparison fails instead of dereferencing an empty optional.
QString option(const Shell& s, const char* key)
{
    return ReadIniFile(s.iniPath(), QStringLiteral("Options"), QString::fromLatin1(key)).value_or(QString());
}

// "Section/Key" for every key of the file, in the file's order.
QStringList keysInOrder(const QString& path)
{
    // A file that cannot be opened gives an empty list, which fails any comparison with expected
    // keys.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QStringList keys;
    QString section;
    for (const QByteArray& raw : file.readAll().split('\n')) {
        // `trimmed()` also drops a trailing carriage return. For example, `"Chrono=0\r"` under
        // `[Options]` becomes `"Options/Chrono"`.
        const QString line = QString::fromLatin1(raw).trimmed();
        // A header such as `"[Options]"` has size 9, so `mid(1, 7)` yields `"Options"`. Keys seen
        // before any header get a bare leading slash.
        if (line.startsWith(QLatin1Char('[')))
            section = line.mid(1, line.size() - 2);
        else if (line.contains(QLatin1Char('=')))
            keys << section + QLatin1Char('/') + line.section(QLatin1Char('='), 0, 0);
    }
    return keys;
}

// Returns the raw bytes, or an empty array if the file cannot be opened, so the tests can compare
// whole files byte for byte.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// `sendEvent` delivers synchronously, so the widget's press and release handlers have run by the
// time this returns. The release carries no buttons because none is still held.
void click(QWidget* target)
{
    const QPointF at(2, 2);
    const QPointF global = target->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, global, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, at, global, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// A single button-less move inside the widget, enough to trigger its mouse-move handler.
void hover(QWidget* target)
{
    const QPointF at(3, 3);
    QMouseEvent move(QEvent::MouseMove, at, target->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(target, &move);
}

QWidget* itemWidget(DropDownMenu& menu, int item)
{
    // Item -1 is the separator picture `"Image2"`, and every other index maps to `"Image1_<n>"`.
    // `findChild` returns null if no such child exists.
    return menu.findChild<QWidget*>(item < 0 ? QStringLiteral("Image2")
                                             : QStringLiteral("Image1_%1").arg(item));
}

// Which picture of the board's store each menu-bar button shows: "up", "down" or "other".
QStringList menuButtonLooks(BoardWindow& board)
{
    // Button k's pictures sit at slot 2k+1 (up) and slot 2k (down). For example, button 1 is
    // checked against slots 3 and 2. Cache keys match only for the same pixmap data, not for
    // equal-looking copies.
    QStringList looks;
    for (int k = 0; k < 3; ++k) {
        const qint64 shown = board.menuButton(k)->picture().cacheKey();
        looks << (shown == board.image1()[std::size_t(2 * k + 1)].cacheKey() ? QStringLiteral("up")
                  : shown == board.image1()[std::size_t(2 * k)].cacheKey()   ? QStringLiteral("down")
                                                                             : QStringLiteral("other"));
    }
    return looks;
}

QList<QWidget*> visibleWindows()
{
    // Only top-level widgets that are visible right now; hidden windows that already exist are
    // left out.
    QList<QWidget*> shown;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible()) shown << w;
    return shown;
}

int visibleFarewells()
{
    // Each visible top-level `Chiant` adds one, because the bool converts to 0 or 1.
    int count = 0;
    for (QWidget* w : visibleWindows())
        count += qobject_cast<Chiant*>(w) != nullptr;
    return count;
}

void tick(Chiant& farewell)
{
    // Emits the timer's `timeout` signal at once through the meta-object instead of waiting for
    // the interval. The check fails if no such method can be invoked.
    QVERIFY(QMetaObject::invokeMethod(farewell.Timer1(), "timeout"));
}

// The nine command entry points in the order of the drop-downs' items, with the menu-bar button
// whose menu holds them.
struct Entry
{
    // Used as the row tag in the data function.
    const char* name;
    // Invoked as `(r.*call)()` on the started shell.
    void (Resolution::*call)();
    // Index 0 to 2 of the menu-bar button; it picks the slot pair in `menuButtonLooks`.
    int button;
};
// Button 0 holds three items, button 1 four and button 2 two. Item 2 of button 1 is therefore
// `Menu_Melanger_Click`, the shuffle used in `chosenItemRunsItsCommand`.
const Entry kEntries[] = {
    {"Menu_Nouveau_Click", &Resolution::Menu_Nouveau_Click, 0},
    {"Menu_Abandonner_Click", &Resolution::Menu_Abandonner_Click, 0},
    {"Menu_Quitter_Click", &Resolution::Menu_Quitter_Click, 0},
    {"Menu_SeeColor_Click", &Resolution::Menu_SeeColor_Click, 1},
    {"Menu_HighScore_Click", &Resolution::Menu_HighScore_Click, 1},
    {"Menu_Melanger_Click", &Resolution::Menu_Melanger_Click, 1},
    {"Menu_Options_Options_Click", &Resolution::Menu_Options_Options_Click, 1},
    {"Menu_Aide_Help_Click", &Resolution::Menu_Aide_Help_Click, 2},
    {"menu_a_propos_Click", &Resolution::menu_a_propos_Click, 2},
};

// The rarely used windows that exist so far.
QStringList rarelyUsedWindows()
{
    // The fixed order here (high score, name entry, about, help) is the order the data rows'
    // expected lists must follow.
    QStringList existing;
    if (test::existingWindow<FrmHighScore>()) existing << QStringLiteral("high score");
    if (test::existingWindow<FrmEntrez>()) existing << QStringLiteral("name entry");
    if (test::existingWindow<FrmPropos>()) existing << QStringLiteral("about");
    if (test::existingWindow<HelpViewer>()) existing << QStringLiteral("help");
    return existing;
}

QWidget* askFor(Resolution& r, const QString& window)
{
    // Each accessor gives the shell's window of that kind. Any name other than the first three
    // falls through to help.
    if (window == QLatin1String("high score")) return &r.highScore();
    if (window == QLatin1String("name entry")) return &r.nameEntry();
    if (window == QLatin1String("about")) return &r.about();
    return &r.help();
}

} // namespace

// Each private slot is one test case. A slot ending in `_data` fills the table for the slot that
// shares its name.
class TstResolution : public QObject
{
    Q_OBJECT

private slots:
    void boardChoice_data();
    void boardChoice();
    void firstRunWritesTheDefaultsThenTheCredit();
    void laterStartRewritesOnlyTheCredit();
    void rarelyUsedWindowsWaitForTheirFirstUse_data();
    void rarelyUsedWindowsWaitForTheirFirstUse();
    void openingOptionsEndsTheGame_data();
    void openingOptionsEndsTheGame();
    void cancelLeavesTheChoiceLiveUntilActivation();
    void gameMenuFollowsTheGame_data();
    void gameMenuFollowsTheGame();
    void menuButtonOpensItsDropDown_data();
    void menuButtonOpensItsDropDown();
    void chosenItemRunsItsCommand_data();
    void chosenItemRunsItsCommand();
    void entryPointRestoresItsButtonOnTheNormalBoard_data();
    void entryPointRestoresItsButtonOnTheNormalBoard();
    void focusLossRestoresTheMenuBar_data();
    void focusLossRestoresTheMenuBar();
    void hoverMovesTheHighlight();
    void quitShowsTheFarewellThenEnds_data();
    void quitShowsTheFarewellThenEnds();
    void quitStopsTheBoardsClock_data();
    void quitStopsTheBoardsClock();
    void optionsOpenedRightAfterAWinKeepItsRecordCheck_data();
    void optionsOpenedRightAfterAWinKeepItsRecordCheck();
    void aboutIsTopMostOnlyFromTheCompactBoard_data();
    void aboutIsTopMostOnlyFromTheCompactBoard();
    void helpOpensOnlyAnExistingDocument_data();
    void helpOpensOnlyAnExistingDocument();
};

void TstResolution::boardChoice_data()
{
    // The rows place the normal board's threshold: 1001x701 still gets it, while 1000x768 and
    // 1280x700 do not. Style A therefore needs a width above 1000 and a height above 700, and
    // style B gives the compact board even at 1024x768.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<BoardStyle>("style");
    QTest::addColumn<BoardKind>("kind");
    QTest::newRow("1024x768, style A") << QSize(1024, 768) << BoardStyle::A << BoardKind::Normal;
    QTest::newRow("1024x768, style B") << QSize(1024, 768) << BoardStyle::B << BoardKind::Compact;
    QTest::newRow("1001x701, style A") << QSize(1001, 701) << BoardStyle::A << BoardKind::Normal;
    QTest::newRow("1000x768, style A") << QSize(1000, 768) << BoardStyle::A << BoardKind::Compact;
    QTest::newRow("1280x700, style A") << QSize(1280, 700) << BoardStyle::A << BoardKind::Compact;
    QTest::newRow("800x600, style A") << QSize(800, 600) << BoardStyle::A << BoardKind::Compact;
}

void TstResolution::boardChoice()
{
    QFETCH(QSize, screen);
    QFETCH(BoardStyle, style);
    QFETCH(BoardKind, kind);

    // The options are saved before `start()` so that the start reads them from the INI file.
    Shell s(screen);
    s.saveOptions(style);
    Resolution& r = s.start();

    QCOMPARE(r.board()->kind(), kind);
    // `Check1` is 1 exactly when the normal board was chosen.
    QCOMPARE(r.Check1(), kind == BoardKind::Normal ? 1 : 0);
    QVERIFY(r.board()->isVisible());
    // The pool window exists and is visible only with the compact board.
    QCOMPARE(r.board()->poolWindow() && r.board()->poolWindow()->isVisible(), kind == BoardKind::Compact);
    // A small screen overrides the style for this run only.
    QCOMPARE(r.live().style(), style);
    QVERIFY(r.options().Appart(int(style))->isChecked());
    // The saved `Position` keeps the chosen style even when the screen forces the other board.
    QCOMPARE(option(s, "Position"), QString::number(int(style)));
    QCOMPARE(r.appliedLanguage(), std::optional<Language>(Language::French));
    // The start also begins a game at once.
    QVERIFY(r.board()->model().lineLabel().isRunning());
}

void TstResolution::firstRunWritesTheDefaultsThenTheCredit()
{
    Shell s;
    // The INI file is absent, so this run takes the first-run path.
    QVERIFY(!QFile::exists(s.iniPath()));
    Resolution& r = s.start();

    const QStringList expected{QStringLiteral("Options/Chrono"),   QStringLiteral("Options/Niveau"),
                               QStringLiteral("Options/Position"), QStringLiteral("Options/Langue"),
                               QStringLiteral("HighScore/Temps"),  QStringLiteral("HighScore/Nom"),
                               QStringLiteral("HighScore/Ligne"),  QStringLiteral("Auteur/Nom")};
    // The defaults come first (`Options`, then `HighScore`), and the `Auteur` credit is written
    // last.
    QCOMPARE(keysInOrder(s.iniPath()), expected);
    QCOMPARE(
        (QStringList{option(s, "Chrono"), option(s, "Niveau"), option(s, "Position"), option(s, "Langue")}),
        (QStringList{"0", "1", "0", "0"}));
    // The default record is read back through the shell's own settings reader, not from raw INI
    // text.
    const std::optional<Record> record = r.settingsFile().readRecord();
    QVERIFY(record);
    QCOMPARE((QStringList{record->time, record->name, record->lines}),
             (QStringList{"9999", "Anonyme", "13"}));
    QCOMPARE(ReadIniFile(s.iniPath(), QStringLiteral("Auteur"), QStringLiteral("Nom")),
             SettingsFile::creditText());

    // Timed, Normal, style A, French: the normal board on this screen.
    QCOMPARE(r.board()->kind(), BoardKind::Normal);
    QCOMPARE(r.live().timing(), Timing::Timed);
    QCOMPARE(r.live().level(), Level::Normal);
    QCOMPARE(r.appliedLanguage(), std::optional<Language>(Language::French));
}

void TstResolution::laterStartRewritesOnlyTheCredit()
{
    // The temporary directory outlives the first shell's block, so the INI file copied into it can
    // be handed to the second shell.
    QTemporaryDir dir;
    QByteArray saved;
    {
        Shell first;
        first.start();
        // The player saved Expert later on, and something spoiled the credit.
        QVERIFY(WriteIniFile(first.iniPath(), QStringLiteral("Options"), QStringLiteral("Niveau"),
                             QStringLiteral("2")));
        // The snapshot is taken before the credit is spoiled, so it is what a start that only
        // rewrites the credit must give back.
        saved = contents(first.iniPath());
        QVERIFY(WriteIniFile(first.iniPath(), QStringLiteral("Auteur"), QStringLiteral("Nom"),
                             QStringLiteral("x")));
        QVERIFY(QFile::copy(first.iniPath(), dir.filePath(QStringLiteral("KORVI.INI"))));
    }
    Shell later;
    QVERIFY(QFile::copy(dir.filePath(QStringLiteral("KORVI.INI")), later.iniPath()));
    Resolution& r = later.start();
    // Byte equality shows that the second start wrote back the credit and changed nothing else,
    // including the saved level.
    QCOMPARE(contents(later.iniPath()), saved);
    QCOMPARE(r.live().level(), Level::Expert);
    // `Niveau` "2" maps to Expert both in the live options and in the dialog's radio button.
    QVERIFY(r.options().Niveau_Jeu(2)->isChecked());
}

void TstResolution::rarelyUsedWindowsWaitForTheirFirstUse_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<QString>("window");
    QTest::addColumn<QStringList>("created");
    // The expected lists follow the order used by `rarelyUsedWindows`.
    QTest::newRow("high score") << BoardKind::Normal << "high score" << QStringList{"high score"};
    // The name entry stores its records through the high-score window.
    QTest::newRow("name entry") << BoardKind::Compact << "name entry"
                                << QStringList{"high score", "name entry"};
    QTest::newRow("about") << BoardKind::Normal << "about" << QStringList{"about"};
    QTest::newRow("help") << BoardKind::Compact << "help" << QStringList{"help"};
}

void TstResolution::rarelyUsedWindowsWaitForTheirFirstUse()
{
    QFETCH(BoardKind, kind);
    QFETCH(QString, window);
    QFETCH(QStringList, created);

    Shell s;
    // English is saved so that the later switch to French really applies a new language table.
    s.saveOptions(test::styleFor(kind), Language::English);
    Resolution& r = s.start();
    // The windows needed at once are there from the start.
    QVERIFY(test::existingWindow<FrmOptions>());
    QVERIFY(test::existingWindow<ColourWindow>());
    // Neither the start nor a language table since creates the others.
    ApplyFrench(r, kind == BoardKind::Normal);
    QCOMPARE(rarelyUsedWindows(), QStringList());

    QWidget* first = askFor(r, window);
    // Asking for one window creates exactly the listed ones and shows none of them.
    QCOMPARE(rarelyUsedWindows(), created);
    QVERIFY(!first->isVisible());
    // A second request returns the same object, so each window is built only once.
    QCOMPARE(askFor(r, window), first);
}

void TstResolution::openingOptionsEndsTheGame_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<Language>("language");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QString>("lost");
    QTest::newRow("normal, French, OK") << BoardKind::Normal << Language::French << true << "PERDU !!!";
    QTest::newRow("normal, English, Cancel") << BoardKind::Normal << Language::English << false << "LOST !!!";
    QTest::newRow("compact, French, Cancel")
        << BoardKind::Compact << Language::French << false << "PERDU !!!";
    QTest::newRow("compact, English, OK") << BoardKind::Compact << Language::English << true << "LOST !!!";
}

void TstResolution::openingOptionsEndsTheGame()
{
    QFETCH(BoardKind, kind);
    QFETCH(Language, language);
    QFETCH(bool, ok);
    QFETCH(QString, lost);

    Shell s;
    s.saveOptions(test::styleFor(kind), language);
    Resolution& r = s.start();
    QCOMPARE(test::gameState(s), (QStringList{"1", "validate", "covered", "row hidden", "abandon"}));

    // Opening the options dialog ends the running game as lost, with the text of the saved
    // language.
    r.Menu_Options_Options_Click();
    QVERIFY(r.options().isVisible());
    QCOMPARE(test::gameState(s), test::endedAsLost(lost));

    // Neither button starts a game.
    if (ok)
        r.options().CmdOK()->click();
    else
        r.options().CmdCancel()->click();
    // Both buttons close the dialog and leave the ended game as it was.
    QVERIFY(!r.options().isVisible());
    QCOMPARE(test::gameState(s), test::endedAsLost(lost));
}

void TstResolution::cancelLeavesTheChoiceLiveUntilActivation()
{
    Shell s;
    Resolution& r = s.start(); // first run: Normal saved
    r.Menu_Options_Options_Click();
    QVERIFY(QTest::qWaitForWindowActive(&r.options()));
    // The level radio takes effect on the live options at once, before any button.
    r.options().Niveau_Jeu(2)->click();
    r.options().CmdCancel()->click();

    QCOMPARE(r.live().level(), Level::Expert);
    // Cancel kept Expert live but never wrote it: the file still holds Normal.
    QCOMPARE(option(s, "Niveau"), QStringLiteral("1"));

    // Five equal draws: only Expert keeps a row of one colour.
    for (int i = 0; i < 5; ++i)
        s.random.push(0.5f);
    r.Menu_Nouveau_Click();
    QVERIFY(s.model().lineLabel().isRunning());
    for (int c = 1; c < 5; ++c)
        QCOMPARE(s.model().hidden(c).colour, s.model().hidden(0).colour);

    // The player works on the board, then opens the dialog again.
    s.board().activateWindow();
    // Activating the board must not reload the options; only reopening the dialog does.
    QVERIFY(QTest::qWaitForWindowActive(&s.board()));
    QCOMPARE(r.live().level(), Level::Expert);
    r.Menu_Options_Options_Click();
    // The level is compared only once the reopened dialog is active.
    QVERIFY(QTest::qWaitForWindowActive(&r.options()));
    QVERIFY(r.options().Niveau_Jeu(1)->isChecked());
    // Reopening reloads the saved Normal level into both the radio button and the live options.
    QCOMPARE(r.live().level(), Level::Normal);
}

void TstResolution::gameMenuFollowsTheGame_data()
{
    QTest::addColumn<QString>("course");
    QTest::addColumn<QString>("label");
    QTest::addColumn<bool>("running");
    QTest::newRow("running") << "running"
                             << "1" << true;
    QTest::newRow("won") << "won"
                         << "GAGNE !!!" << false;
    QTest::newRow("lost") << "lost"
                          << "PERDU !!!" << false;
    // Abandoning shows the same label as losing.
    QTest::newRow("abandoned") << "abandoned"
                               << "PERDU !!!" << false;
    QTest::newRow("new game after abandon") << "new game"
                                            << "1" << true;
}

void TstResolution::gameMenuFollowsTheGame()
{
    QFETCH(QString, course);
    QFETCH(QString, label);
    QFETCH(bool, running);

    Shell s;
    Resolution& r = s.start();
    QString message;
    if (course == QLatin1String("won")) {
        // The helper stores the text of the win message it closed in `message`.
        test::winOnTheFirstLine(s.board(), &message);
        QVERIFY(!message.isEmpty()); // the win message was shown and closed
    } else if (course == QLatin1String("lost")) {
        test::loseAllTwelveLines(s.board());
    } else if (course != QLatin1String("running")) {
        r.Menu_Abandonner_Click();
        if (course == QLatin1String("new game")) r.Menu_Nouveau_Click();
    }
    QCOMPARE(s.board().lineLabelText(), label);
    // The game menu offers New or Abandon depending on whether a game is running.
    QVERIFY(test::gameMenuShowsRunning(s.gameMenu(), running));

    // Opening the menu puts the pictures back without changing which item is offered.
    s.gameMenu().Image1_MouseMove(running ? 1 : 0);
    r.MnuBtn_Click(0);
    QVERIFY(test::gameMenuShowsRunning(s.gameMenu(), running));
    // The greyed item takes neither the pointer nor a click.
    const int greyed = running ? 0 : 1;
    hover(itemWidget(s.gameMenu(), greyed));
    QCOMPARE(s.gameMenu().itemSlot(greyed), s.gameMenu().greyedSlot(greyed));
    // A click on a greyed item neither closes the menu nor changes the game.
    click(itemWidget(s.gameMenu(), greyed));
    QVERIFY(s.gameMenu().isVisible());
    QCOMPARE(s.board().lineLabelText(), label);
}

void TstResolution::menuButtonOpensItsDropDown_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<int>("k");
    // Six rows, one per board kind and button, for example `"compact, button 2"`.
    for (BoardKind kind : {BoardKind::Normal, BoardKind::Compact})
        for (int k = 0; k < 3; ++k)
            QTest::addRow("%s, button %d", kind == BoardKind::Normal ? "normal" : "compact", k) << kind << k;
}

void TstResolution::menuButtonOpensItsDropDown()
{
    QFETCH(BoardKind, kind);
    QFETCH(int, k);

    Shell s;
    s.saveOptions(test::styleFor(kind));
    Resolution& r = s.start();
    QWidget* button = s.board().menuButton(k);
    // The last item is highlighted beforehand so the test can check that opening the menu clears
    // it.
    s.r().menu(k).Image1_MouseMove(r.menu(k).itemCount() - 1); // left highlighted from earlier

    click(button);

    QStringList looks{"up", "up", "up"};
    // Only the clicked button shows its down picture.
    looks[k] = QStringLiteral("down");
    QCOMPARE(menuButtonLooks(s.board()), looks);
    for (int j = 0; j < 3; ++j)
        QCOMPARE(r.menu(j).isVisible(), j == k);
    // The drop-down opens under the button's bottom-left corner, in screen coordinates.
    QCOMPARE(r.menu(k).pos(), button->mapToGlobal(QPoint(0, button->height())));
    for (int i = 0; i < r.menu(k).itemCount(); ++i)
        QVERIFY(r.menu(k).itemSlot(i) != r.menu(k).highlightedSlot(i));
}

void TstResolution::chosenItemRunsItsCommand_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<int>("menu");
    QTest::addColumn<int>("item");
    for (BoardKind kind : {BoardKind::Normal, BoardKind::Compact}) {
        const char* board = kind == BoardKind::Normal ? "normal" : "compact";
        QTest::addRow("%s, options item 2 shuffles", board) << kind << 1 << 2;
        QTest::addRow("%s, game item 1 abandons", board) << kind << 0 << 1;
    }
}

void TstResolution::chosenItemRunsItsCommand()
{
    QFETCH(BoardKind, kind);
    QFETCH(int, menu);
    QFETCH(int, item);

    Shell s;
    s.saveOptions(test::styleFor(kind));
    Resolution& r = s.start();
    // One draw is queued per pool peg so that a shuffle gives every peg the same colour.
    for (int i = 0; i < s.model().poolSize(); ++i)
        s.random.push(0.99f); // every pool peg colour 9

    QStringList looksAtCommand;
    // Records the button pictures at the first model change, which is when the chosen command
    // takes effect. Later changes are ignored.
    connect(&s.model(), &BoardModel::changed, this, [&] {
        if (looksAtCommand.isEmpty()) looksAtCommand = menuButtonLooks(s.board());
    });
    r.MnuBtn_Click(menu);
    // Clicking the item widget closes the drop-down and runs its command.
    click(itemWidget(r.menu(menu), item));

    QVERIFY(!r.menu(menu).isVisible());
    if (menu == 1) {
        // The shuffle recoloured every pool peg and left the game running.
        for (int i = 0; i < s.model().poolSize(); ++i)
            QCOMPARE(s.model().poolPeg(i).colour, 9);
        QVERIFY(s.model().lineLabel().isRunning());
    } else {
        // Abandoning ended the game as lost, and the game menu now offers New.
        QCOMPARE(s.board().lineLabelText(), QStringLiteral("PERDU !!!"));
        QVERIFY(test::gameMenuShowsRunning(s.gameMenu(), false));
    }
    // Closing the drop-down already put its button back up when the command ran.
    QCOMPARE(looksAtCommand, (QStringList{"up", "up", "up"}));
    QCOMPARE(menuButtonLooks(s.board()), (QStringList{"up", "up", "up"}));
}

void TstResolution::entryPointRestoresItsButtonOnTheNormalBoard_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<int>("entry");
    for (BoardKind kind : {BoardKind::Normal, BoardKind::Compact})
        for (int e = 0; e < int(std::size(kEntries)); ++e)
            QTest::addRow("%s, %s", kind == BoardKind::Normal ? "normal" : "compact", kEntries[e].name)
                << kind << e;
}

void TstResolution::entryPointRestoresItsButtonOnTheNormalBoard()
{
    QFETCH(BoardKind, kind);
    QFETCH(int, entry);
    const Entry& e = kEntries[entry];

    Shell s;
    s.saveOptions(test::styleFor(kind));
    Resolution& r = s.start();
    // Putting the button down by hand stands in for a drop-down that was opened.
    s.board().setMenuButtonDown(e.button, true); // its drop-down was opened

    // The normal board restores the button before the command; the compact board leaves it to
    // the drop-down's focus loss. Quitting restores nothing anywhere.
    const bool restores = kind == BoardKind::Normal && e.call != &Resolution::Menu_Quitter_Click;
    QStringList expected{"up", "up", "up"};
    // For example, the compact board with `Menu_Nouveau_Click` expects `{"down", "up", "up"}`.
    if (!restores) expected[e.button] = QStringLiteral("down");

    QStringList looksAtCommand;
    connect(&s.model(), &BoardModel::changed, this, [&] {
        if (looksAtCommand.isEmpty()) looksAtCommand = menuButtonLooks(s.board());
    });
    (r.*e.call)();
    QCOMPARE(menuButtonLooks(s.board()), expected);
    // Commands that never change the model leave `looksAtCommand` empty, so only the final look is
    // checked for them.
    if (!looksAtCommand.isEmpty()) QCOMPARE(looksAtCommand, expected);
}

void TstResolution::focusLossRestoresTheMenuBar_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::newRow("normal") << BoardKind::Normal;
    QTest::newRow("compact") << BoardKind::Compact;
}

void TstResolution::focusLossRestoresTheMenuBar()
{
    QFETCH(BoardKind, kind);
    Shell s;
    s.saveOptions(test::styleFor(kind));
    Resolution& r = s.start();
    // Menu 1 is opened, and the other two buttons are forced down as well.
    r.MnuBtn_Click(1);
    s.board().setMenuButtonDown(0, true);
    s.board().setMenuButtonDown(2, true);
    QCOMPARE(menuButtonLooks(s.board()), (QStringList{"down", "down", "down"}));

    // The drop-down losing focus hides it and puts every menu-bar button back up, not only its
    // own.
    r.menu(1).Form_LostFocus();
    QVERIFY(!r.menu(1).isVisible());
    QCOMPARE(menuButtonLooks(s.board()), (QStringList{"up", "up", "up"}));
}

void TstResolution::hoverMovesTheHighlight()
{
    Shell s;
    Resolution& r = s.start();
    r.MnuBtn_Click(1);
    DropDownMenu& menu = r.menu(1);

    // The item under the pointer is highlighted, every other one shows its normal picture;
    // -1 is the separator, which highlights nothing.
    for (int target : {0, 2, 3, -1, 1}) {
        hover(itemWidget(menu, target));
        for (int i = 0; i < menu.itemCount(); ++i)
            QCOMPARE(menu.itemSlot(i), i == target ? menu.highlightedSlot(i) : menu.normalSlot(i));
    }
}

void TstResolution::quitShowsTheFarewellThenEnds_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<QString>("how");
    for (BoardKind kind : {BoardKind::Normal, BoardKind::Compact}) {
        const char* board = kind == BoardKind::Normal ? "normal" : "compact";
        QTest::addRow("%s, game menu", board) << kind << "menu";
        QTest::addRow("%s, close request", board) << kind << "close";
    }
    // Only the compact board has a pool window, so this row exists for that board alone.
    QTest::newRow("compact, close request on the pool window") << BoardKind::Compact << "pool";
}

void TstResolution::quitShowsTheFarewellThenEnds()
{
    QFETCH(BoardKind, kind);
    QFETCH(QString, how);

    Shell s;
    s.saveOptions(test::styleFor(kind));
    Resolution& r = s.start();
    // On the normal board this is null, which the visibility check below allows for.
    PoolWindow* pool = s.board().poolWindow();
    if (how == QLatin1String("menu")) {
        r.MnuBtn_Click(0);
        // Item 2 of the game menu is Quit.
        click(itemWidget(r.menu(0), 2));
    } else if (how == QLatin1String("close")) {
        s.board().close();
    } else {
        pool->close();
    }

    QVERIFY(r.farewell());
    Chiant& farewell = *r.farewell();
    QVERIFY(farewell.isVisible());
    QVERIFY(!s.board().isVisible());
    QVERIFY(!pool || !pool->isVisible());
    QVERIFY(!r.menu(0).isVisible());
    // Exactly one farewell window is visible among the top-level windows.
    QCOMPARE(visibleFarewells(), 1);

    tick(farewell);
    // One tick is not enough to end the program.
    QCOMPARE(s.ended, 0);
    // Asked again (the compact board's unload does): still the one farewell, on the same count.
    r.Menu_Quitter_Click();
    // The repeated quit reuses the existing farewell instead of opening another one or restarting
    // its count.
    QCOMPARE(r.farewell(), &farewell);
    QCOMPARE(visibleFarewells(), 1);
    tick(farewell);
    // The second tick overall ends the program once.
    QCOMPARE(s.ended, 1);
}

void TstResolution::quitStopsTheBoardsClock_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::newRow("normal") << BoardKind::Normal;
    QTest::newRow("compact") << BoardKind::Compact;
}

void TstResolution::quitStopsTheBoardsClock()
{
    QFETCH(BoardKind, kind);

    Shell s;
    s.saveOptions(test::styleFor(kind));
    Resolution& r = s.start();
    // A drag over the board starts its clock.
    s.board().Form_DragOver(); // the clock counts
    test::winOnTheFirstLine(s.board());
    QTimer* clock = s.board().clockTimer();
    // After a win the clock is still active, because the end tick that follows the win is still
    // pending.
    QVERIFY(clock->isActive()); // the win's end tick is still due
    // The INI contents are saved so the test can show that quitting recorded nothing.
    const QByteArray before = contents(s.iniPath());

    r.MnuBtn_Click(0);
    click(itemWidget(r.menu(0), 2));

    // The board is gone with its clock: the end tick that was due never comes, so no record
    // check opens the name entry behind the farewell.
    QVERIFY(!clock->isActive());
    // The timeout is emitted by hand, and nothing happens because the board has stopped handling
    // it.
    QVERIFY(QMetaObject::invokeMethod(clock, "timeout"));
    // Calling `nameEntry()` builds the window if it is missing; what matters is that it is not
    // shown.
    QVERIFY(!r.nameEntry().isVisible());
    QCOMPARE(contents(s.iniPath()), before);
}

void TstResolution::optionsOpenedRightAfterAWinKeepItsRecordCheck_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::newRow("normal") << BoardKind::Normal;
    QTest::newRow("compact") << BoardKind::Compact;
}

void TstResolution::optionsOpenedRightAfterAWinKeepItsRecordCheck()
{
    QFETCH(BoardKind, kind);

    Shell s;
    s.saveOptions(test::styleFor(kind));
    Resolution& r = s.start();
    s.board().Form_DragOver();
    // One emitted timeout counts one second on the clock.
    QVERIFY(QMetaObject::invokeMethod(s.board().clockTimer(), "timeout")); // one second
    test::winOnTheFirstLine(s.board());
    QVERIFY(s.board().clockTimer()->isActive()); // the win's end tick is still due

    // Opening the options within that second ends nothing more: the win is checked first.
    r.Menu_Options_Options_Click();
    QVERIFY(r.nameEntry().isVisible()); // first timed win after a first run: a record
    QCOMPARE(r.highScore().Label3(), QStringLiteral("1"));
    QCOMPARE(r.highScore().Label7(), QStringLiteral("1"));
    QVERIFY(!s.board().clockTimer()->isActive());
    QVERIFY(s.board().model().lineLabel().isLost());
    // Closes the options dialog that the menu command opened.
    r.options().CmdCancel_Click();
}

void TstResolution::aboutIsTopMostOnlyFromTheCompactBoard_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<bool>("topMost");
    QTest::newRow("normal") << BoardKind::Normal << false;
    QTest::newRow("compact") << BoardKind::Compact << true;
}

void TstResolution::aboutIsTopMostOnlyFromTheCompactBoard()
{
    QFETCH(BoardKind, kind);
    QFETCH(bool, topMost);

    Shell s;
    s.saveOptions(test::styleFor(kind));
    Resolution& r = s.start();
    r.MnuBtn_Click(2);
    // Item 1 of the help menu opens the about window.
    click(itemWidget(r.menu(2), 1));
    QVERIFY(r.about().isVisible());
    // The stay-on-top flag is set only when the compact board is in use.
    QCOMPARE(r.about().windowFlags().testFlag(Qt::WindowStaysOnTopHint), topMost);
    QCOMPARE(r.about().windowTitle(), QStringLiteral("A propos du KORVI"));
}

void TstResolution::helpOpensOnlyAnExistingDocument_data()
{
    QTest::addColumn<bool>("present");
    QTest::newRow("missing document") << false;
    QTest::newRow("document") << true;
}

void TstResolution::helpOpensOnlyAnExistingDocument()
{
    QFETCH(bool, present);
    Shell s;
    if (present) {
        // The help document is copied into the shell's directory before the start, so the shell
        // can find it.
        const QString document = QFINDTESTDATA("../../assets/runtime/Korvi-help.html");
        QVERIFY(QFile::copy(document, s.dir.filePath(QStringLiteral("Korvi-help.html"))));
    }
    Resolution& r = s.start();
    const QList<QWidget*> before = visibleWindows();

    r.MnuBtn_Click(2);
    // Item 0 of the help menu opens help.
    click(itemWidget(r.menu(2), 0));

    QCOMPARE(r.help().isVisible(), present);
    QList<QWidget*> expected = before;
    if (present) expected << &r.help();
    const QList<QWidget*> after = visibleWindows();
    // The windows are compared as sets, so the order of the top-level widgets does not matter.
    // With no document, no window appears.
    QCOMPARE(QSet<QWidget*>(after.begin(), after.end()), QSet<QWidget*>(expected.begin(), expected.end()));
}

// Creates the application object and runs every test slot in order. The moc include is needed
// because the class with `Q_OBJECT` is declared in this `.cpp` file.
QTEST_MAIN(TstResolution)
#include "tst_resolution.moc"
