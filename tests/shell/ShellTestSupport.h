#pragma once

#include "board/BoardWindow.h"
#include "board/DropDownMenu.h"
#include "board/PoolWindow.h"
#include "common/ScopedVariable.h"
#include "platform/Random.h"
#include "scores/SettingsFile.h"
#include "shell/Resolution.h"

#include <QApplication>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>
#include <optional>

namespace korvi::test {

// Where the program is told to keep its settings file: at a path given to it, or in the
// player's settings folder, which is then a throw-away XDG_CONFIG_HOME.
enum class SettingsPlace { Given, ConfigHome };

// The whole program on an injected screen: its own settings file and data folder in a throw-away
// folder, a scripted random source (which plays a seeded sequence once its script is used up), no
// splash, an end of the program that is only counted, and a resume question answered by
// `resume` and kept in `questions`.
struct Shell
{
    explicit Shell(QSize screen = QSize(1280, 1024), SettingsPlace settingsPlace = SettingsPlace::Given)
        : random({}, 20240601), place(settingsPlace)
    {
        // Each program its own history and saved game: a game saved by one test's quit is never
        // offered to the next.
        qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
        if (settingsPlace == SettingsPlace::ConfigHome)
            configHome.emplace("XDG_CONFIG_HOME", dir.filePath(QStringLiteral("config")).toLocal8Bit());
        Resolution::Options options;
        options.askResume = [this](QWidget*, const QString& title, const QString& question) {
            questions << title + QStringLiteral(": ") + question;
            return resume;
        };
        if (settingsPlace == SettingsPlace::Given) options.settingsPath = iniPath();
        options.screenPixels = screen;
        options.random = &random;
        options.splash = false;
        options.endProgram = [this] { ++ended; };
        options.helpPath = dir.filePath(QStringLiteral("Korvi-help.html")); // not there
        app = std::make_unique<Resolution>(std::move(options));
    }

    // The program goes first, then the settings folder it was given.
    ~Shell() { app.reset(); }
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    QString iniPath() const
    {
        return place == SettingsPlace::ConfigHome ? dir.filePath(QStringLiteral("config/korvi/KORVI.INI"))
                                                  : dir.filePath(QStringLiteral("KORVI.INI"));
    }

    // A settings file as an earlier run would have left it.
    void saveOptions(BoardStyle style, Language language = Language::French)
    {
        LiveSettings saved;
        saved.setStyle(style);
        saved.setLanguage(language);
        SettingsFile(iniPath()).writeOptions(saved);
    }

    // Form_Load and Main, then the window events that showing the board queued.
    Resolution& start()
    {
        app->Form_Load();
        app->Main();
        QCoreApplication::processEvents();
        return *app;
    }

    Resolution& r() { return *app; }
    BoardWindow& board() { return *app->board(); }
    BoardModel& model() { return app->board()->model(); }
    DropDownMenu& gameMenu() { return app->menu(0); }

    QTemporaryDir dir;
    ScriptedRandom random;
    int ended = 0;
    bool resume = true;
    QStringList questions;
    SettingsPlace place;
    std::optional<ScopedVariable> configHome;
    std::unique_ptr<Resolution> app;
};

// The top-level window of type W, or null while none exists.
template <typename W> W* existingWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* window = qobject_cast<W*>(w)) return window;
    return nullptr;
}

// The style that gives a board of this kind on the default screen, which honours the saved style.
inline BoardStyle styleFor(BoardKind kind)
{
    return kind == BoardKind::Normal ? BoardStyle::A : BoardStyle::B;
}

// The game menu offers new game (running == false) or abandon (running == true), each with its
// normal picture, the other one greyed.
inline bool gameMenuShowsRunning(const DropDownMenu& menu, bool running)
{
    return menu.isItemEnabled(0) == !running && menu.isItemEnabled(1) == running &&
           menu.itemSlot(0) == (running ? menu.greyedSlot(0) : menu.normalSlot(0)) &&
           menu.itemSlot(1) == (running ? menu.normalSlot(1) : menu.greyedSlot(1));
}

// What the player sees of the game's course: line label, validation, cover, hidden row and what
// the game menu offers.
inline QStringList gameState(Shell& s)
{
    BoardWindow& b = s.board();
    bool hiddenShown = true;
    for (int c = 0; c < 5; ++c)
        hiddenShown =
            hiddenShown && b.findChild<QWidget*>(QStringLiteral("Pion_caché(%1)").arg(c))->isVisibleTo(&b);
    const bool coverShown = b.findChild<QWidget*>(QStringLiteral("CACHER"))->isVisibleTo(&b);
    const QString menu = gameMenuShowsRunning(s.gameMenu(), true)    ? QStringLiteral("abandon")
                         : gameMenuShowsRunning(s.gameMenu(), false) ? QStringLiteral("new game")
                                                                     : QStringLiteral("mixed");
    return {b.lineLabelText(),
            b.validateButton()->isEnabled() ? QStringLiteral("validate") : QStringLiteral("no validate"),
            coverShown ? QStringLiteral("covered") : QStringLiteral("uncovered"),
            hiddenShown ? QStringLiteral("row shown") : QStringLiteral("row hidden"), menu};
}

// A game ended as an abandon ends it.
inline QStringList endedAsLost(const QString& lost)
{
    return {lost, QStringLiteral("no validate"), QStringLiteral("uncovered"), QStringLiteral("row shown"),
            QStringLiteral("new game")};
}

// Closes the next modal box (the win message) as soon as it runs its own event loop, and keeps
// its text.
inline void closeNextModal(QString* text = nullptr)
{
    QTimer::singleShot(0, [text] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            if (text) *text = box->text();
            box->accept();
        }
    });
}

// Line 1 scores five black key pegs.
inline void winOnTheFirstLine(BoardWindow& board, QString* message = nullptr)
{
    const std::array<int, 5> row{2, 3, 4, 5, 6};
    board.model().setHiddenRow(row);
    for (int c = 0; c < 5; ++c)
        board.model().setHoleColour(c, row[static_cast<std::size_t>(c)]);
    closeNextModal(message);
    board.cmdOK_Click();
}

// Twelve lines of empty holes against a row of pegs.
inline void loseAllTwelveLines(BoardWindow& board)
{
    board.model().setHiddenRow({2, 3, 4, 5, 6});
    for (int line = 0; line < 12; ++line)
        board.cmdOK_Click();
}

} // namespace korvi::test
