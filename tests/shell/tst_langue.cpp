/*
 * Checks the shell's language tables: which texts and pictures they set, that running them twice
 * gives the same state as once, and which of their callers end a running game. kTexts and
 * kAnalysisTexts pair a control name with a reader lambda and its French and English text.
 * shownTexts and tableTexts turn them into matching lists of "control: text" lines, so a QCOMPARE
 * points at the control that differs. picturesNotIn compares the pictures held by the drop-downs
 * and the board with the artwork for a language by cache key, and tableState gathers texts and
 * picture keys so two states can be compared.
 */
#include "ShellTestSupport.h"
#include "analysis/gui/HintGiver.h"
#include "analysis/gui/HintWindow.h"
#include "analysis/gui/ReviewWindow.h"
#include "board/Artwork.h"
#include "board/ColourWindow.h"
#include "board/PictureBox.h"
#include "platform/Profile.h"
#include "rules/Texts.h"
#include "scores/gui/FrmEntrez.h"
#include "scores/gui/FrmHighScore.h"
#include "scores/gui/StatisticsPage.h"
#include "scores/gui/StatisticsWindow.h"
#include "shell/FrmOptions.h"
#include "shell/FrmPropos.h"
#include "shell/Langue.h"

#include <QAbstractButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace korvi;
using test::Shell;

Q_DECLARE_METATYPE(BoardKind)
Q_DECLARE_METATYPE(Language)

namespace {

// Every text of the language tables that reads the same on both boards, where it is shown.
struct TableText
{
    // Name printed before the text, so a failing comparison names the control.
    const char* control;
    // Reads the text off the live window; the reader may create the window or run commands to
    // reach it.
    QString (*read)(Resolution&);
    // UTF-8 literals, read with QString::fromUtf8.
    const char* french;
    const char* english;
};

// Some entries hold the same text in both languages, such as the options dialog's title, so those
// rows check that the table leaves it as it is.
const TableText kTexts[] = {
    {"FrmCouleur", [](Resolution& r) { return r.colourWindow().windowTitle(); }, "Couleurs", "Colors"},
    {"FrmEntrez", [](Resolution& r) { return r.nameEntry().windowTitle(); }, "Bravo !!!", "Well Done !!!"},
    {"FrmEntrez.Label1", [](Resolution& r) { return r.nameEntry().Label1()->text(); },
     "Entrez votre nom dans la case ci dessous, Vous venez d'entrer dans le Highscore, FELICITATIONS !!!",
     "Enter your name here, you just entered in the Highscore. CONGRATULATIONS !!!"},
    {"FrmEntrez.Label2", [](Resolution& r) { return r.nameEntry().Label2()->text(); },
     "Maximum 12 lettres SVP ...", "Maximum 12 letters ..."},
    {"FrmEntrez.Text1", [](Resolution& r) { return r.nameEntry().Text1()->text(); },
     "Entrez ici votre nom ...", "Enter your name here ..."},
    {"FrmEntrez.Text1 (accessible name)",
     [](Resolution& r) { return r.nameEntry().Text1()->accessibleName(); }, "Votre nom", "Your name"},
    {"FrmHighScore.Label(1)", [](Resolution& r) { return r.highScore().Label(1)->text(); },
     "Meilleur Temps actuellement réalisé :", "Best Time Made :"},
    {"FrmHighScore.Label(2)", [](Resolution& r) { return r.highScore().Label(2)->text(); }, "En :", "In :"},
    {"FrmHighScore.Label(3)", [](Resolution& r) { return r.highScore().Label(3)->text(); }, "Secondes",
     "Seconds"},
    {"FrmHighScore.Label(4)", [](Resolution& r) { return r.highScore().Label(4)->text(); }, "Par :", "By :"},
    {"FrmHighScore.Label(5)", [](Resolution& r) { return r.highScore().Label(5)->text(); }, "Ligne(s)",
     "Line(s)"},
    {"FrmHighScore.Command2", [](Resolution& r) { return r.highScore().Command2()->text(); },
     "Effacer le HighScore", "Erase the HighScore"},
    {"FrmPropos", [](Resolution& r) { return r.about().windowTitle(); }, "A propos du KORVI",
     "About the KORVI"},
    {"FrmPropos.Label4(0)", [](Resolution& r) { return r.about().Label4(0)->text(); },
     "Si vous constatez des bugs ou si vous voulez indiquer une modification dans l'interêt du jeu, alors "
     "contactez-moi à l'adresse suivante :",
     "If you find any bugs or if you think this game needs an improvement, then contact me at the following "
     "adress :"},
    {"FrmOptions", [](Resolution& r) { return r.options().windowTitle(); }, "Options du Korvi",
     "Options du Korvi"},
    {"FrmOptions.Frame1", [](Resolution& r) { return r.options().Frame(1)->title(); }, "Style du Jeu",
     "Style of Game"},
    {"FrmOptions.Frame2", [](Resolution& r) { return r.options().Frame(2)->title(); }, "Partie Chronomètrée",
     "Timed Game"},
    {"FrmOptions.Frame3", [](Resolution& r) { return r.options().Frame(3)->title(); }, "Niveau de Jeu",
     "Level of Game"},
    {"FrmOptions.Frame4", [](Resolution& r) { return r.options().Frame(4)->title(); }, "Langage", "Language"},
    {"FrmOptions.Timer_Reponse(1)", [](Resolution& r) { return r.options().Timer_Reponse(1)->text(); }, "NON",
     "NO"},
    {"FrmOptions.Niveau_Jeu(0)", [](Resolution& r) { return r.options().Niveau_Jeu(0)->text(); }, "Débutant",
     "Beginner"},
    {"FrmOptions.Langage(0)", [](Resolution& r) { return r.options().Langage(0)->text(); }, "Français",
     "Français"},
    {"FrmOptions.CmdCancel", [](Resolution& r) { return r.options().CmdCancel()->text(); }, "Annuler",
     "Undo"},
    {"FrmOptions.Label1", [](Resolution& r) { return r.options().Label1()->text(); },
     "Déplacez le curseur sur un élément et vous lirez ici un aide rapide ...",
     "Move your cursor over an object and you'll read here a rapid help ..."},
    {"board.CACHER", [](Resolution& r) { return r.board()->coverText(); }, "Pions Cachés", "Hidden ***"},
    {"board.Label2", [](Resolution& r) { return r.board()->lineTitleText(); },
     "Numéro de la Ligne :", "Current Line :"},
    {"board.QuelleLigne", [](Resolution& r) { return r.board()->lineLabelText(); }, "PERDU !!!", "LOST !!!"},
    {"Resolution.Lang",
     [](Resolution& r) {
         // With no language applied yet it reads "Langue", which matches neither expected value.
         const std::optional<Language> applied = r.appliedLanguage();
         return !applied ? QStringLiteral("Langue")
                         : *applied == Language::French ? QStringLiteral("Francais") : QStringLiteral("Anglais");
     },
     "Francais", "Anglais"},
};

// What a drop-down item is called: the word its picture shows.
QString itemName(Resolution& r, CommandId id)
{
    // Items are found by the object name Image1_ followed by the command's index in its own
    // drop-down.
    const QWidget* item =
        r.menu(int(command(id).menu)).findChild<QWidget*>(QStringLiteral("Image1_%1").arg(menuItemIndex(id)));
    // Empty when the item is missing, so the comparison fails instead of dereferencing null.
    return item ? item->accessibleName() : QString();
}

StatisticsWindow& openStatistics(Resolution& r)
{
    // Runs the Statistics command before the window is read.
    r.runCommand(CommandId::Statistics);
    return r.statistics();
}

// The heading over the statistics' column of assisted games.
QString assistedHeading(Resolution& r)
{
    // Normal level page only; the heading is taken from the grid that lays it out.
    const StatisticsPage* page = openStatistics(r).page(Level::Normal);
    auto* grid = page->findChild<QGridLayout*>();
    // indexOf gives -1 when the widget is not in the grid, and a missing grid also gives -1;
    // either way the result is empty.
    const int index = grid ? grid->indexOf(page->findChild<QWidget*>(QStringLiteral("played.assisted"))) : -1;
    if (index < 0) return {};
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    // The heading sits on row 0 of the assisted widget's column: a widget at row 2, column 3 gives
    // the item at (0, 3).
    QLayoutItem* heading = grid->itemAtPosition(0, column);
    auto* label = heading ? qobject_cast<QLabel*>(heading->widget()) : nullptr;
    return label ? label->text() : QString();
}

// The items and windows of the hints, the review and the statistics, where each text is read;
// the windows made on first use are opened for it.
const TableText kAnalysisTexts[] = {
    {"hint item", [](Resolution& r) { return itemName(r, CommandId::Hint); }, "Indice", "Hint"},
    {"hint window",
     [](Resolution& r) {
         // The hint window exists only after a hint is given, so the command runs first.
         r.runCommand(CommandId::Hint);
         return r.hints() && r.hints()->window() ? r.hints()->window()->windowTitle() : QString();
     },
     "Indice", "Hint"},
    {"review item", [](Resolution& r) { return itemName(r, CommandId::ReviewGame); }, "Revoir la partie",
     "Review game"},
    {"review window",
     [](Resolution& r) {
         // One validated line, then abandon, so a finished game with a line is there when
         // ReviewGame runs.
         r.board()->cmdOK_Click();
         r.Menu_Abandonner_Click();
         r.runCommand(CommandId::ReviewGame);
         return r.reviewWindow() ? r.reviewWindow()->windowTitle() : QString();
     },
     "Revue de la partie", "Game review"},
    {"statistics item", [](Resolution& r) { return itemName(r, CommandId::Statistics); }, "Statistiques",
     "Statistics"},
    {"statistics window", [](Resolution& r) { return openStatistics(r).windowTitle(); }, "Statistiques",
     "Statistics"},
    {"statistics, assisted column", assistedHeading, "avec aide", "assisted"},
    {"statistics, Clear", [](Resolution& r) { return openStatistics(r).clearButton()->text(); }, "Effacer",
     "Clear"},
    {"statistics, Export", [](Resolution& r) { return openStatistics(r).exportButton()->text(); },
     "Exporter…", "Export…"},
};

QStringList shownTexts(Resolution& r)
{
    QStringList shown;
    for (const TableText& t : kTexts)
        shown << QString::fromLatin1(t.control) + QStringLiteral(": ") + t.read(r);
    return shown;
}

QStringList tableTexts(Language language)
{
    QStringList expected;
    for (const TableText& t : kTexts)
        expected << QString::fromLatin1(t.control) + QStringLiteral(": ") +
                        QString::fromUtf8(language == Language::French ? t.french : t.english);
    return expected;
}

// Only the texts of the windows created on first use: the name entry, high score and About.
QStringList ofFirstUseWindows(const QStringList& texts)
{
    // Kept by control-name prefix, so the board and options texts drop out of the comparison.
    QStringList kept;
    for (const QString& text : texts)
        if (text.startsWith(QLatin1String("FrmEntrez")) || text.startsWith(QLatin1String("FrmHighScore")) ||
            text.startsWith(QLatin1String("FrmPropos")))
            kept << text;
    return kept;
}

QString captionPrefix(Language language)
{
    // The caption prefix the tests expect; whatever follows it must stay the same across
    // languages.
    return language == Language::French ? QStringLiteral("KORVI Programmé par ")
                                        : QStringLiteral("KORVI Programmed by ");
}

// The pictures that the table put in place and that do not show the given language; with
// itemsReset, also the pictures the drop-downs' items show since their last reset.
QStringList picturesNotIn(Resolution& r, Language lang, bool itemsReset = true)
{
    // Each name added here is a place showing the wrong picture; an empty list means all match.
    QStringList wrong;
    const auto expect = [&wrong](const QString& where, const QPixmap& shown, const QPixmap& wanted) {
        // Compared by cache key, so the shown pixmap must share data with the one the artwork
        // returns, not merely look alike; a null expected picture always counts as wrong.
        if (wanted.isNull() || shown.cacheKey() != wanted.cacheKey()) wrong << where;
    };
    using art::ItemLook;
    // All three drop-down menus, each item in its normal, highlighted and greyed look.
    for (int k = 0; k < 3; ++k) {
        const DropDownMenu& menu = r.menu(k);
        for (int i = 0; i < menu.itemCount(); ++i) {
            const QString item = QStringLiteral("menu %1 item %2").arg(k).arg(i);
            const QPixmap normal = art::menuItemPicture(k, i, ItemLook::Normal, lang);
            const QPixmap greyed = art::menuItemPicture(k, i, ItemLook::Greyed, lang);
            expect(item + QStringLiteral(" normal"), menu.imageList1(menu.normalSlot(i)), normal);
            expect(item + QStringLiteral(" highlighted"), menu.imageList1(menu.highlightedSlot(i)),
                   art::menuItemPicture(k, i, ItemLook::Highlighted, lang));
            // An item whose greyed slot is its normal slot has no greyed picture of its own to
            // check.
            if (menu.greyedSlot(i) != menu.normalSlot(i))
                expect(item + QStringLiteral(" greyed"), menu.imageList1(menu.greyedSlot(i)), greyed);
            // What the item shows must be its normal picture when enabled and its greyed one
            // otherwise; skipped when the items have not been reset since the table ran.
            if (itemsReset)
                expect(item + QStringLiteral(" shown"), menu.itemPicture(i),
                       menu.isItemEnabled(i) ? normal : greyed);
        }
    }
    BoardWindow& board = *r.board();
    const PictureStore& store = board.image1();
    for (int k = 0; k < 3; ++k) {
        // Image1 holds two bar pictures per menu, slot 2k with true and slot 2k + 1 with false, so
        // menu 1 uses slots 2 and 3; the menu button shows the false one.
        expect(QStringLiteral("Image1(%1)").arg(2 * k), store[std::size_t(2 * k)],
               art::menuBarButton(k, true, lang));
        expect(QStringLiteral("Image1(%1)").arg(2 * k + 1), store[std::size_t(2 * k + 1)],
               art::menuBarButton(k, false, lang));
        expect(QStringLiteral("MnuBtn(%1)").arg(k), board.menuButton(k)->picture(),
               art::menuBarButton(k, false, lang));
    }
    const BoardLayout& layout = board.layout();
    // Three looks per button, each in the store slot the layout names for it, sized to the
    // button's pixel rectangle.
    const auto button = [&](const char* name, art::ButtonRole role, ButtonSlots where, QSize size) {
        const std::pair<int, art::ButtonLook> looks[] = {{where.normal, art::ButtonLook::Normal},
                                                         {where.hover, art::ButtonLook::Hover},
                                                         {where.pressed, art::ButtonLook::Pressed}};
        for (const auto& [slot, look] : looks)
            expect(QStringLiteral("Image1(%1) %2").arg(slot).arg(QLatin1String(name)),
                   store[std::size_t(slot)], art::buttonPicture(role, look, lang, size));
    };
    button("validate", art::ButtonRole::Validate, layout.validateSlots, layout.validate.toPixels().size());
    button("shuffle", art::ButtonRole::Shuffle, layout.shuffleSlots, layout.shuffle.toPixels().size());
    // The separate shuffle button is checked only when the board has a pool window.
    if (board.poolWindow())
        expect(QStringLiteral("btnMELANGER"), board.shuffleButton()->picture(),
               art::buttonPicture(art::ButtonRole::Shuffle, art::ButtonLook::Normal, lang,
                                  layout.shuffle.toPixels().size()));
    return wrong;
}

// Everything the tables set, texts and pictures, with the pictures by identity.
QStringList tableState(Resolution& r)
{
    // Every text, both titles and the cache key of every picture, so two calls compare equal only
    // when the same pixmaps are in place.
    QStringList state = shownTexts(r);
    state << r.board()->windowTitle();
    if (PoolWindow* pool = r.board()->poolWindow())
        state << pool->windowTitle() << QString::number(r.board()->shuffleButton()->picture().cacheKey());
    for (const QPixmap& p : r.board()->image1())
        state << QString::number(p.cacheKey());
    for (int k = 0; k < 3; ++k) {
        state << QString::number(r.board()->menuButton(k)->picture().cacheKey());
        // Menu picture slots are read from 1 to pictureCount.
        for (int slot = 1; slot <= r.menu(k).pictureCount(); ++slot)
            state << QString::number(r.menu(k).imageList1(slot).cacheKey());
    }
    return state;
}

// Goes through the dialog as a player would: open it, pick the language, press OK.
void chooseLanguageAndConfirm(Shell& s, Language language)
{
    Resolution& r = s.r();
    r.Menu_Options_Options_Click();
    // Waits for the dialog to be active before its buttons are clicked.
    QVERIFY(QTest::qWaitForWindowActive(&r.options()));
    // The Langage buttons are indexed by the language's enum value.
    r.options().Langage(int(language))->click();
    r.options().CmdOK()->click();
}

} // namespace

class TstLangue : public QObject
{
    Q_OBJECT

private slots:
    void okSwitchesEveryTable_data();
    void okSwitchesEveryTable();
    void tableTwiceIsTableOnce_data();
    void tableTwiceIsTableOnce();
    void gameStartedWhileOptionsOpenEndsOnOk_data();
    void gameStartedWhileOptionsOpenEndsOnOk();
    void onlyTheCallersOfTheTablesEndTheGame_data();
    void onlyTheCallersOfTheTablesEndTheGame();
    void windowsFirstUsedLaterTakeTheAppliedTexts_data();
    void windowsFirstUsedLaterTakeTheAppliedTexts();
    void recordCheckedByTheTableOpensInTheNewLanguage();
    void analysisAndStatisticsTexts_data();
    void analysisAndStatisticsTexts();
};

void TstLangue::okSwitchesEveryTable_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<Language>("from");
    QTest::addColumn<Language>("to");
    QTest::newRow("normal, French to English") << BoardKind::Normal << Language::French << Language::English;
    QTest::newRow("compact, French to English")
        << BoardKind::Compact << Language::French << Language::English;
    QTest::newRow("normal, English to French") << BoardKind::Normal << Language::English << Language::French;
    QTest::newRow("compact, English to French")
        << BoardKind::Compact << Language::English << Language::French;
}

void TstLangue::okSwitchesEveryTable()
{
    QFETCH(BoardKind, kind);
    QFETCH(Language, from);
    QFETCH(Language, to);

    Shell s;
    s.saveOptions(test::styleFor(kind), from);
    Resolution& r = s.start();
    // Start applies the saved language, so the marker reads it before any table runs.
    QCOMPARE(r.appliedLanguage(), std::optional<Language>(from));
    QCOMPARE(picturesNotIn(r, from, false), QStringList()); // the items pick theirs up at the first opening
    const QString caption = s.board().windowTitle();
    QVERIFY(caption.startsWith(captionPrefix(from)));

    chooseLanguageAndConfirm(s, to);
    // A QVERIFY inside the helper returns only from the helper, so a failure there is caught here
    // before the checks that depend on the dialog.
    if (QTest::currentTestFailed()) return;

    // After OK every table text is in the new language.
    QCOMPARE(shownTexts(r), tableTexts(to));
    QCOMPARE(picturesNotIn(r, to), QStringList());
    // The same credit follows the caption's prefix in both languages.
    QCOMPARE(s.board().windowTitle(), captionPrefix(to) + caption.mid(captionPrefix(from).size()));
    // The pool window's title is the same in both languages.
    if (PoolWindow* pool = s.board().poolWindow()) QCOMPARE(pool->windowTitle(), QStringLiteral("Pioche"));
    // OK also saves the choice: the Langue key holds the enum as a number.
    QCOMPARE(ReadIniFile(s.iniPath(), QStringLiteral("Options"), QStringLiteral("Langue")),
             QString::number(int(to)));
    // The options dialog's quick help follows from the next pointer move.
    r.options().hover(FrmOptions::Hover::Frame4);
    QCOMPARE(r.options().Label1()->text(),
             FrmOptions::hoverText(FrmOptions::Hover::Frame4, 0, to == Language::French));
}

void TstLangue::tableTwiceIsTableOnce_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<Language>("language");
    // Four rows: both boards with both languages.
    for (BoardKind kind : {BoardKind::Normal, BoardKind::Compact})
        for (Language language : {Language::French, Language::English})
            QTest::addRow("%s, %s", kind == BoardKind::Normal ? "normal" : "compact",
                          language == Language::French ? "French" : "English")
                << kind << language;
}

void TstLangue::tableTwiceIsTableOnce()
{
    QFETCH(BoardKind, kind);
    QFETCH(Language, language);

    Shell s;
    s.saveOptions(test::styleFor(kind));
    Resolution& r = s.start();
    // Through the board's load, which runs the table with the game's end and the marker.
    r.live().setLanguage(language);

    // One load gives the reference; a second load must leave texts, picture keys and game state
    // exactly as they were.
    s.board().LoadMe();
    const QStringList once = tableState(r) + test::gameState(s);
    QCOMPARE(shownTexts(r), tableTexts(language));
    s.board().LoadMe();
    QCOMPARE(tableState(r) + test::gameState(s), once);
}

void TstLangue::gameStartedWhileOptionsOpenEndsOnOk_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::newRow("normal") << BoardKind::Normal;
    QTest::newRow("compact") << BoardKind::Compact;
}

void TstLangue::gameStartedWhileOptionsOpenEndsOnOk()
{
    QFETCH(BoardKind, kind);
    Shell s;
    s.saveOptions(test::styleFor(kind));
    Resolution& r = s.start();

    // Opening the options ends the game dealt at start as lost, with the French lost text.
    r.Menu_Options_Options_Click();
    const QStringList opened = test::gameState(s);
    QCOMPARE(opened, test::endedAsLost(QStringLiteral("PERDU !!!")));
    // A new game while the dialog stays open; the first drag makes it run with its clock active.
    r.Menu_Nouveau_Click();
    s.board().Form_DragOver(); // the first drag starts the clock
    QCOMPARE(test::gameState(s), (QStringList{"1", "validate", "covered", "row hidden", "abandon"}));
    QVERIFY(s.board().clockTimer()->isActive());

    // OK ends this second game too, back to the state seen when the dialog opened.
    r.options().CmdOK()->click();
    QCOMPARE(test::gameState(s), opened);
    // The clock of that game stops at its next tick.
    s.board().Timer1_Timer();
    QVERIFY(!s.board().clockTimer()->isActive());
}

void TstLangue::onlyTheCallersOfTheTablesEndTheGame_data()
{
    QTest::addColumn<BoardKind>("kind");
    QTest::addColumn<QString>("how");
    QTest::addColumn<Language>("from");
    QTest::addColumn<bool>("ends");
    // The three tables alone leave the game running; the board's load and the options OK end it.
    const std::pair<const char*, bool> ways[] = {{"ApplyFrench", false},
                                                 {"ApplyEnglish", false},
                                                 {"applySelectedLanguage", false},
                                                 {"board's load", true},
                                                 {"options OK", true}};
    for (BoardKind kind : {BoardKind::Normal, BoardKind::Compact})
        for (const auto& [how, ends] : ways)
            QTest::addRow("%s, %s", kind == BoardKind::Normal ? "normal" : "compact", how)
                << kind << QString::fromLatin1(how)
                << (QLatin1String(how) == QLatin1String("ApplyFrench") ? Language::English : Language::French)
                << ends;
}

// The tables only show a language. Ending a running game belongs to their caller, the board's
// language hook, which its load and the options dialog's OK run: table, end, lost text, marker.
void TstLangue::onlyTheCallersOfTheTablesEndTheGame()
{
    QFETCH(BoardKind, kind);
    QFETCH(QString, how);
    QFETCH(Language, from);
    QFETCH(bool, ends);
    const Language to = from == Language::French ? Language::English : Language::French;
    const bool normal = kind == BoardKind::Normal;

    Shell s;
    s.saveOptions(test::styleFor(kind), from);
    Resolution& r = s.start();
    // For options OK, the dialog opens first, which ends the game dealt at start; a new game then
    // runs under the open dialog.
    if (how == QLatin1String("options OK")) {
        r.Menu_Options_Options_Click();
        QVERIFY(QTest::qWaitForWindowActive(&r.options()));
        r.Menu_Nouveau_Click();
    }
    s.board().Form_DragOver(); // the first drag starts the clock
    const QStringList running = test::gameState(s);
    QCOMPARE(running, (QStringList{"1", "validate", "covered", "row hidden", "abandon"}));

    // What the program shows when the game ends: the new language already, the old marker still.
    QStringList atTheEnd;
    // Captures, at the moment the game ends, the colour window title and the applied marker,
    // French when none.
    connect(&s.model(), &BoardModel::gameEnded, &r, [&] {
        atTheEnd << r.colourWindow().windowTitle()
                 << QString::number(int(r.appliedLanguage().value_or(Language::French)));
    });

    if (how == QLatin1String("ApplyFrench")) {
        ApplyFrench(r, normal);
    } else if (how == QLatin1String("ApplyEnglish")) {
        ApplyEnglish(r, normal);
    } else if (how == QLatin1String("applySelectedLanguage")) {
        // The live settings get the target language before applySelectedLanguage runs.
        r.live().setLanguage(to);
        applySelectedLanguage(r, normal);
    } else if (how == QLatin1String("board's load")) {
        r.live().setLanguage(to);
        s.board().LoadMe();
    } else {
        r.options().Langage(int(to))->click();
        r.options().CmdOK()->click();
    }

    // Every way shows the new texts, whether or not it ends the game.
    QCOMPARE(r.colourWindow().windowTitle(), uiText(TextId::ColourWindowTitle, to));
    QCOMPARE(r.board()->coverText(), uiText(TextId::CoverText, to));
    if (!ends) {
        // The table refills the drop-downs' pictures, which their items pick up at the next
        // opening; the game itself goes on.
        QCOMPARE(test::gameState(s).mid(0, 4), running.mid(0, 4));
        QVERIFY(r.commandState().gameRunning);
        // The bare tables leave the applied marker at the start language.
        QCOMPARE(r.appliedLanguage(), std::optional<Language>(from));
        QVERIFY(atTheEnd.isEmpty());
        // The clock is still running after a tick.
        s.board().Timer1_Timer();
        QVERIFY(s.board().clockTimer()->isActive());
        return;
    }
    // Ended as lost, with the lost text in the new language, and the marker moved to it.
    QCOMPARE(test::gameState(s), test::endedAsLost(LineLabel::lostText(to)));
    QCOMPARE(r.appliedLanguage(), std::optional<Language>(to));
    // At the end the title is already in the new language while the marker still reads the old
    // one, so the table ran before the end and the marker is set after it.
    QCOMPARE(atTheEnd, (QStringList{uiText(TextId::ColourWindowTitle, to), QString::number(int(from))}));
    // The ended game's clock stops at its next tick.
    s.board().Timer1_Timer();
    QVERIFY(!s.board().clockTimer()->isActive());
}

void TstLangue::windowsFirstUsedLaterTakeTheAppliedTexts_data()
{
    QTest::addColumn<Language>("from");
    QTest::addColumn<bool>("createdBefore"); // the windows were created before the table ran
    QTest::addColumn<Language>("to");
    QTest::newRow("English start, no table since") << Language::English << false << Language::English;
    QTest::newRow("French start, English table, created after")
        << Language::French << false << Language::English;
    QTest::newRow("French start, created, English table") << Language::French << true << Language::English;
    QTest::newRow("English start, created, French table") << Language::English << true << Language::French;
}

void TstLangue::windowsFirstUsedLaterTakeTheAppliedTexts()
{
    QFETCH(Language, from);
    QFETCH(bool, createdBefore);
    QFETCH(Language, to);

    Shell s;
    s.saveOptions(BoardStyle::A, from);
    Resolution& r = s.start();
    // Reading the texts first creates the first-use windows while the start language holds.
    if (createdBefore) QCOMPARE(ofFirstUseWindows(shownTexts(r)), ofFirstUseWindows(tableTexts(from)));
    // The table is picked by the target language and run as for the normal board.
    if (to != from) (to == Language::French ? ApplyFrench : ApplyEnglish)(r, true);
    // Texts read through the windows, so the windows not used yet are created here.
    QCOMPARE(ofFirstUseWindows(shownTexts(r)), ofFirstUseWindows(tableTexts(to)));
    // The high-score window's own language follows the last applied table.
    QCOMPARE(r.highScore().language(), to);
}

void TstLangue::recordCheckedByTheTableOpensInTheNewLanguage()
{
    // A timed game won while the options dialog is open, its end tick still due: confirming
    // English ends it inside the table, and the name entry that opens for the record already
    // speaks English.
    Shell s;
    s.saveOptions(BoardStyle::A, Language::French);
    Resolution& r = s.start();
    r.Menu_Options_Options_Click();
    QVERIFY(QTest::qWaitForWindowActive(&r.options()));
    r.Menu_Nouveau_Click();
    s.board().Form_DragOver();                                             // the first drag starts the clock
    QVERIFY(QMetaObject::invokeMethod(s.board().clockTimer(), "timeout")); // one second
    test::winOnTheFirstLine(s.board());
    // The clock is still active: the win's end tick, which checks the record, has not come yet.
    QVERIFY(s.board().clockTimer()->isActive());
    // No name entry exists before OK.
    QVERIFY(!test::existingWindow<FrmEntrez>());

    r.options().Langage(int(Language::English))->click();
    r.options().CmdOK()->click();
    // OK ends the game inside the English table, and the record check then opens the name entry.
    auto* entry = test::existingWindow<FrmEntrez>();
    QVERIFY(entry);
    QVERIFY(entry->isVisible());
    QCOMPARE(entry->windowTitle(), QStringLiteral("Well Done !!!"));
    QCOMPARE(entry->Label2()->text(), QStringLiteral("Maximum 12 letters ..."));
    // The high-score window also reads English.
    QCOMPARE(r.highScore().Label(2)->text(), QStringLiteral("In :"));
}

void TstLangue::analysisAndStatisticsTexts_data()
{
    QTest::addColumn<int>("text");
    QTest::addColumn<Language>("language");
    // One row per entry and language, carrying the entry's index into kAnalysisTexts.
    for (int i = 0; i < int(std::size(kAnalysisTexts)); ++i)
        for (Language language : {Language::French, Language::English})
            QTest::addRow("%s, %s", kAnalysisTexts[i].control,
                          language == Language::French ? "French" : "English")
                << i << language;
}

void TstLangue::analysisAndStatisticsTexts()
{
    QFETCH(int, text);
    QFETCH(Language, language);

    Shell s;
    // Each row starts in its language; the reader itself opens whatever window it needs.
    s.saveOptions(BoardStyle::A, language);
    Resolution& r = s.start();
    const TableText& t = kAnalysisTexts[text];
    QCOMPARE(t.read(r), QString::fromUtf8(language == Language::French ? t.french : t.english));
}

// QTEST_MAIN supplies main; the moc include builds the Q_OBJECT class defined in this file.
QTEST_MAIN(TstLangue)
#include "tst_langue.moc"
