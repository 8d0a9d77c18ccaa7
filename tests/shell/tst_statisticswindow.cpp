/*
 * Tests StatisticsWindow, the per-level statistics view read from a GameHistory file. A Fixture
 * writes seven fixed game records to a history file in a temporary folder; each test then opens a
 * window on that file and reads back figures, chart bars, translated texts and the effects of the
 * Clear and Export buttons. Dialogs are replaced through the setAsking, setSaveFileChoice and
 * setNotice hooks so the tests answer in the player's place. clearQuestionDefaultsToNo is the
 * exception: it drives the real message box from a zero-delay timer. The last two slots use the
 * Shell harness to check that the window is made on first use, from the menu command or from
 * Ctrl+T.
 */
#include "ShellTestSupport.h"
#include "scores/GameHistory.h"
#include "scores/HistoryCsv.h"
#include "scores/gui/StatisticsPage.h"
#include "scores/gui/StatisticsWindow.h"
#include "scores/gui/WinsChart.h"
#include "shell/Langue.h"

#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>

using namespace korvi;
using test::Shell;

// Registered so that Language and Level can be data columns fetched with QFETCH.
Q_DECLARE_METATYPE(Language)
Q_DECLARE_METATYPE(Level)

namespace {

// Hint makes a record with hintsUsed 1; Cheat sets cheatUsed. Either one makes the game assisted
// in the figures.
enum class Help { None, Hint, Cheat };

GameRecord game(GameOutcome outcome, int lines, std::optional<qint64> seconds = std::nullopt,
                Help help = Help::None, Level level = Level::Normal)
{
    GameRecord g;
    // Every record shares this one start time.
    g.started = QDateTime(QDate(2024, 5, 1), QTime(14, 3, 22));
    g.level = level;
    g.outcome = outcome;
    g.timed = seconds.has_value();
    g.seconds = seconds.value_or(0);
    g.hidden = Row::fromColours({2, 3, 4, 5, 6});
    g.hintsUsed = help == Help::Hint ? 1 : 0;
    g.cheatUsed = help == Help::Cheat;
    for (int l = 1; l <= lines; ++l) {
        const Row guess =
            l == lines && outcome == GameOutcome::Won ? g.hidden : Row::fromColours({2, 3, 7, 8, 9});
        // Each line keeps its guess together with score(hidden, guess).
        g.lines.push_back({guess, score(g.hidden, guess)});
    }
    return g;
}

// Normal: four unaided games (won on lines 3, 5 and 4, one lost) around two assisted ones;
// Expert: one timed win on line 12; Beginner: nothing.
std::vector<GameRecord> fixture()
{
    // Normal figures traced from this list: 4 unaided games, 3 won, gives a 75% win rate. Average
    // lines over the unaided wins is (3+5+4)/3 = 4.0, so the lost game's 12 lines are left out.
    // The timed unaided wins of 100 and 60 seconds give a best of 60 and an average of 80.0.
    return {
        game(GameOutcome::Won, 3, 100),
        game(GameOutcome::Won, 5),
        game(GameOutcome::Lost, 12),
        game(GameOutcome::Won, 2, 10, Help::Hint),                  // would be the best time
        game(GameOutcome::Abandoned, 1, std::nullopt, Help::Cheat), // would end the streak
        game(GameOutcome::Won, 4, 60),
        game(GameOutcome::Won, 12, 300, Help::None, Level::Expert),
    };
}

struct Fixture
{
    Fixture()
    {
        // Appends the records one at a time in fixture() order; the streak figures are counted
        // along that order.
        for (const GameRecord& g : fixture())
            QVERIFY(GameHistory(path()).append(g));
    }
    // The history sits in a korvi subfolder, and the clear test looks for its moved copy in that
    // same folder.
    QString path() const { return dir.filePath(QStringLiteral("korvi/history.jsonl")); }
    QTemporaryDir dir;
};

// Gives an empty array when the file cannot be opened, so a missing file reads the same as an
// empty one.
QByteArray bytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

class TstStatisticsWindow : public QObject
{
    Q_OBJECT

private slots:
    void figures_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<Level>("level");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QString>("shown");
        const auto row = [](const char* name, Language lang, Level level, const char* figure,
                            const char* shown) {
            // The shown text is read as UTF-8 because some expected values contain non-ASCII
            // characters.
            QTest::newRow(name) << lang << level << QString::fromLatin1(figure) << QString::fromUtf8(shown);
        };
        const Language fr = Language::French;
        const Language en = Language::English;
        row("played", en, Level::Normal, "played", "4");
        row("won", en, Level::Normal, "won", "3");
        row("lost", en, Level::Normal, "lost", "1");
        row("abandoned", en, Level::Normal, "abandoned", "0");
        row("win rate", en, Level::Normal, "winRate", "75%");
        // The French form puts a space before % and uses a decimal comma in the average figures.
        row("win rate, French", fr, Level::Normal, "winRate", "75 %");
        // A .assisted suffix selects the figure for hinted or cheated games: here 2 played, 1
        // hinted win and 1 cheated abandon, hence 50%.
        row("assisted played", en, Level::Normal, "played.assisted", "2");
        row("assisted won", en, Level::Normal, "won.assisted", "1");
        row("assisted abandoned", en, Level::Normal, "abandoned.assisted", "1");
        row("assisted win rate", en, Level::Normal, "winRate.assisted", "50%");
        row("average lines", en, Level::Normal, "averageLines", "4.0");
        row("average lines, French", fr, Level::Normal, "averageLines", "4,0");
        // The hinted 10-second win would be faster, but only unaided wins count, so the best time
        // is 60.
        row("best time, unaided only", en, Level::Normal, "bestTime", "60 s");
        row("average time", en, Level::Normal, "averageTime", "80.0 s");
        row("average time, French", fr, Level::Normal, "averageTime", "80,0 s");
        // The assisted games neither end nor extend a streak.
        row("current streak", en, Level::Normal, "currentStreak", "1");
        row("longest streak", en, Level::Normal, "longestStreak", "2");
        row("expert played", en, Level::Expert, "played", "1");
        row("expert average lines", en, Level::Expert, "averageLines", "12.0");
        row("expert best time", fr, Level::Expert, "bestTime", "300 s");
        row("beginner played", en, Level::Beginner, "played", "0");
        // A level with no games shows 0 played and - for rates, averages and times rather than a
        // number.
        row("beginner win rate", en, Level::Beginner, "winRate", "-");
        row("beginner average lines", fr, Level::Beginner, "averageLines", "-");
        row("beginner best time", en, Level::Beginner, "bestTime", "-");
    }

    void figures()
    {
        QFETCH(Language, language);
        QFETCH(Level, level);
        QFETCH(QString, figure);
        QFETCH(QString, shown);

        // A new fixture for every row, so no row sees another's history.
        Fixture f;
        StatisticsWindow w{GameHistory(f.path())};
        w.setLanguage(language);
        w.openWindow();
        QCOMPARE(w.page(level)->figure(figure), shown);
    }

    void chartShowsUnaidedWinsByLines()
    {
        Fixture f;
        StatisticsWindow w{GameHistory(f.path())};
        w.resize(500, 600);
        w.openWindow();
        WinsChart* chart = w.page(Level::Normal)->chart();
        const WinsChart::Counts expected{0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0};
        QCOMPARE(chart->counts(), expected);

        w.tabs()->setCurrentWidget(w.page(Level::Normal));
        const QImage painted = chart->grab().toImage();
        // For every line, a bar has height exactly when its count is non-zero, and a drawn bar's
        // centre pixel has the bar colour.
        for (int line = 1; line <= kLines; ++line) {
            const QRect bar = chart->barRect(line);
            QCOMPARE(bar.height() > 0, expected[std::size_t(line - 1)] > 0);
            if (bar.height() > 0) QCOMPARE(painted.pixelColor(bar.center()), QColor(46, 110, 200));
        }
        QCOMPARE(chart->barRect(3),
                 chart->barRect(4).translated(chart->barRect(3).left() - chart->barRect(4).left(), 0));
    }

    void textsFollowTheLanguage_data()
    {
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("texts");
        QTest::newRow("French") << Language::French
                                << QStringList{"Statistiques", "Débutant",  "Normal", "Expert",
                                               "Effacer",      "Exporter…", "Fermer"};
        QTest::newRow("English") << Language::English
                                 << QStringList{"Statistics", "Beginner", "Normal", "Expert",
                                                "Clear",      "Export…",  "Close"};
    }

    void textsFollowTheLanguage()
    {
        QFETCH(Language, language);
        QFETCH(QStringList, texts);

        // The texts need no history, so a path that cannot exist is enough.
        StatisticsWindow w{GameHistory(QStringLiteral("/nonexistent/history.jsonl"))};
        w.setLanguage(language);
        // Title, then the Beginner, Normal and Expert tabs in that order, then the three buttons.
        QCOMPARE(
            (QStringList{w.windowTitle(), w.tabs()->tabText(0), w.tabs()->tabText(1), w.tabs()->tabText(2),
                         w.clearButton()->text(), w.exportButton()->text(), w.closeButton()->text()}),
            texts);
    }

    void clearMovesTheHistoryAsideAfterAYes_data()
    {
        QTest::addColumn<bool>("yes");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }

    void clearMovesTheHistoryAsideAfterAYes()
    {
        QFETCH(bool, yes);

        Fixture f;
        const QByteArray before = bytes(f.path());
        StatisticsWindow w{GameHistory(f.path())};
        w.setLanguage(Language::English);
        QStringList asked;
        // Stands in for the confirmation dialog: it records the title and the question and gives
        // this row's answer.
        w.setAsking([&](QWidget*, const QString& title, const QString& question) {
            asked << title << question;
            return yes;
        });
        w.openWindow();
        w.clearButton()->click();

        QCOMPARE(asked,
                 (QStringList{
                     "Confirmation",
                     "Clear the game history? The file is moved aside under a dated name, not deleted."}));
        // The moved copy is named with today's date in ISO form and sits beside the history file.
        const QString aside = QFileInfo(f.path()).dir().filePath(
            QStringLiteral("history-%1.jsonl").arg(QDate::currentDate().toString(Qt::ISODate)));
        if (!yes) {
            // After a no, the file is byte-for-byte unchanged and the figures still count the
            // fixture's games.
            QCOMPARE(bytes(f.path()), before);
            QCOMPARE(w.page(Level::Normal)->figure(QStringLiteral("played")), QStringLiteral("4"));
            return;
        }
        // After a yes, the original is gone, the moved copy holds its exact bytes, and the page
        // and chart show an empty history.
        QVERIFY(!QFile::exists(f.path()));
        QCOMPARE(bytes(aside), before);
        QCOMPARE(w.page(Level::Normal)->figure(QStringLiteral("played")), QStringLiteral("0"));
        QCOMPARE(w.page(Level::Normal)->chart()->counts(), WinsChart::Counts{});
    }

    // The real question, as the window asks it when no test answers in the player's place: No is
    // its default button, so Return keeps the history.
    void clearQuestionDefaultsToNo()
    {
        Fixture f;
        const QByteArray before = bytes(f.path());
        StatisticsWindow w{GameHistory(f.path())};
        w.setLanguage(Language::English);
        w.openWindow();

        QStringList asked;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        // The zero-delay timer fires inside the modal loop that the click starts, so it can find
        // the box and press Return. If no modal box is found it does nothing, and the size check
        // below fails.
        QTimer::singleShot(0, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box) return;
            asked << box->windowTitle() << box->text();
            defaultButton = box->standardButton(box->defaultButton());
            QTest::keyClick(box, Qt::Key_Return);
        });
        w.clearButton()->click();

        QCOMPARE(asked.size(), 2);
        QCOMPARE(asked.first(), QStringLiteral("Confirmation"));
        // Return triggers the default button; with No as the default, the history file and the
        // figures stay as they were.
        QCOMPARE(defaultButton, QMessageBox::No);
        QCOMPARE(bytes(f.path()), before);
        QCOMPARE(w.page(Level::Normal)->figure(QStringLiteral("played")), QStringLiteral("4"));
    }

    void exportWritesTheChosenFile_data()
    {
        QTest::addColumn<bool>("chosen");
        QTest::newRow("file chosen") << true;
        QTest::newRow("cancelled") << false;
    }

    void exportWritesTheChosenFile()
    {
        QFETCH(bool, chosen);

        Fixture f;
        const QString target = f.dir.filePath(QStringLiteral("out/games.csv"));
        // The target folder is made first, so the chosen path can be written.
        QVERIFY(QDir().mkpath(QFileInfo(target).path()));
        StatisticsWindow w{GameHistory(f.path())};
        w.setLanguage(Language::French);
        QStringList offered;
        // Stands in for the save dialog: it records the title, the suggested file name and the
        // filter, and returns the target, or an empty string to mean cancelled.
        w.setSaveFileChoice(
            [&](QWidget*, const QString& title, const QString& suggested, const QString& filter) {
                offered << title << QFileInfo(suggested).fileName() << filter;
                return chosen ? target : QString();
            });
        w.openWindow();
        w.exportButton()->click();

        QCOMPARE(offered,
                 (QStringList{"Exporter l'historique", "historique-korvi.csv", "Fichiers CSV (*.csv)"}));
        if (!chosen) {
            // A cancelled export writes nothing, so the out folder stays empty.
            QVERIFY(QDir(QFileInfo(target).path()).isEmpty());
            return;
        }
        // The file matches HistoryCsv::toCsv of the history read back, uses CRLF line ends, and
        // has a header plus one line per game, 8 in all.
        QCOMPARE(bytes(target), HistoryCsv::toCsv(GameHistory(f.path()).read().games));
        QVERIFY(bytes(target).startsWith(
            "date,level,board,timed,result,lines,seconds,hints,cheat,hidden,guesses\r\n"));
        QCOMPARE(bytes(target).count("\r\n"), 1 + int(fixture().size()));
    }

    // A file that could not be written is said, never passed over as if the export had worked.
    void exportTellsWhenTheFileCannotBeWritten_data()
    {
        QTest::addColumn<QString>("target"); // in the fixture's folder
        QTest::addColumn<Language>("language");
        QTest::addColumn<QStringList>("notices");
        QTest::newRow("written") << "games.csv" << Language::English << QStringList{};
        QTest::newRow("no such folder, English")
            << "missing/games.csv" << Language::English
            << QStringList{"Export the history", "The file could not be written:\n%1"};
        QTest::newRow("no such folder, French")
            << "missing/games.csv" << Language::French
            << QStringList{"Exporter l'historique", "Le fichier n'a pas pu être écrit :\n%1"};
    }

    void exportTellsWhenTheFileCannotBeWritten()
    {
        QFETCH(QString, target);
        QFETCH(Language, language);
        QFETCH(QStringList, notices);

        Fixture f;
        const QString path = f.dir.filePath(target);
        StatisticsWindow w{GameHistory(f.path())};
        w.setLanguage(language);
        // The save choice always returns the row's path; in a folder that does not exist, the
        // write fails.
        w.setSaveFileChoice([&](QWidget*, const QString&, const QString&, const QString&) { return path; });
        QStringList told;
        w.setNotice([&](QWidget*, const QString& title, const QString& text) { told << title << text; });
        w.openWindow();
        w.exportButton()->click();

        // The expected message has %1 filled with the path in native separators.
        if (!notices.isEmpty()) notices[1] = notices[1].arg(QDir::toNativeSeparators(path));
        QCOMPARE(told, notices);
        // The file exists exactly when no notice was given.
        QCOMPARE(QFile::exists(path), notices.isEmpty());
    }

    // The menu item opens the window, made on its first use in the language of the windows.
    void commandOpensTheWindowOnFirstUse_data()
    {
        QTest::addColumn<Language>("language");
        QTest::newRow("French") << Language::French;
        QTest::newRow("English") << Language::English;
    }

    void commandOpensTheWindowOnFirstUse()
    {
        QFETCH(Language, language);

        Shell s;
        // Options are saved before start, so the board comes up in the row's language.
        s.saveOptions(BoardStyle::A, language);
        Resolution& r = s.start();
        QVERIFY(!test::existingWindow<StatisticsWindow>());

        // The fifth entry of the Options menu is the Statistics command, bound to Ctrl+T.
        const Command* item = menuCommand(MenuId::Options, 4);
        QVERIFY(item);
        QCOMPARE(item->id, CommandId::Statistics);
        QCOMPARE(QString::fromLatin1(item->key), QStringLiteral("Ctrl+T"));
        // A win is put into the history first, so the new window must show 1 won at Normal.
        test::winOnTheFirstLine(s.board());
        // Running the item is what creates and shows the window; before this none existed.
        r.runMenuItem(1, 4);

        StatisticsWindow* w = test::existingWindow<StatisticsWindow>();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        QCOMPARE(w->windowTitle(), uiText(TextId::StatsTitle, language));
        QCOMPARE(w->page(Level::Normal)->figure(QStringLiteral("won")), QStringLiteral("1"));

        // A language table gives it the other language; a game that ends while it is open shows.
        const Language other = language == Language::French ? Language::English : Language::French;
        // Switching the board's language also retitles the open window.
        if (other == Language::French)
            ApplyFrench(r, true);
        else
            ApplyEnglish(r, true);
        QCOMPARE(w->windowTitle(), uiText(TextId::StatsTitle, other));
        // Starting a new game and abandoning it adds a Normal record, which the open window shows
        // without being reopened.
        r.Menu_Nouveau_Click();
        r.Menu_Abandonner_Click();
        QCOMPARE(w->page(Level::Normal)->figure(QStringLiteral("abandoned")), QStringLiteral("1"));
    }

    // Ctrl+T typed on the board opens the window, made then and not before.
    void ctrlTOpensTheWindow()
    {
        Shell s;
        Resolution& r = s.start();
        QVERIFY(!test::existingWindow<StatisticsWindow>());
        s.board().activateWindow();
        // The board must be the active window for the Ctrl+T key press to reach its shortcut.
        QApplication::setActiveWindow(&s.board());
        QTest::keyClick(&s.board(), Qt::Key_T, Qt::ControlModifier);

        StatisticsWindow* w = test::existingWindow<StatisticsWindow>();
        QVERIFY(w);
        QVERIFY(w->isVisible());
        // The window found is the one the Resolution holds, so the shortcut and the menu share one
        // window.
        QCOMPARE(w, &r.statistics());
    }
};

QTEST_MAIN(TstStatisticsWindow)
#include "tst_statisticswindow.moc"
