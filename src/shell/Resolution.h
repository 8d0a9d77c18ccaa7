#pragma once

#include "analysis/PreparedReview.h"
#include "board/Command.h"
#include "rules/BoardModel.h"
#include "rules/LiveSettings.h"
#include "scores/SettingsFile.h"
#include "scores/gui/YesNoQuestion.h"

#include <QObject>
#include <QSize>
#include <QString>
#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace korvi {

class BoardWindow;
class Chiant;
class ColourWindow;
class CommandActions;
class DropDownMenu;
class FrmEntrez;
class FrmHighScore;
class FrmOptions;
class FrmPropos;
class GameKeeper;
class HelpViewer;
class HintGiver;
class RandomSource;
class ReviewWindow;
class StatisticsWindow;

// The hidden object that lives for the whole run: the settings path, the live settings, the
// board in use, the applied-language marker, every shared window, and the command entry
// points that the picture menus call.
class Resolution : public QObject
{
    Q_OBJECT
public:
    struct Options
    {
        QString settingsPath;              // empty: the player's settings folder
        std::optional<QSize> screenPixels; // empty: the primary screen's size
        std::function<void()> endProgram;  // empty: leave the event loop
        RandomSource* random = nullptr;    // empty: seeded once from the device or KORVI_SEED
        bool splash = true;
        QString helpPath; // empty: the help document beside the program
        std::optional<BoardKind> board; // empty: the screen size and the saved style choose
        YesNoQuestion askResume;        // empty: a message box asks whether to resume a saved game
    };

    Resolution();
    explicit Resolution(Options options);
    ~Resolution() override;

    // Help path, settings path and first run; creates the windows needed at once (hidden): the
    // colour window, the options dialog and the three drop-downs. The high-score window, the
    // name entry, About, the help viewer and the statistics window are created when first asked
    // for.
    void Form_Load();
    // Measures the screen, picks the board and shows it behind the splash.
    void Main();
    void StartNormalBoard();
    void StartLowBoard();

    // --- shared state ------------------------------------------------------------------------
    const QString& helpPath() const { return m_helpPath; }
    const SettingsFile& settingsFile() const { return m_settings; }
    LiveSettings& live() { return m_live; }
    int Check1() const; // 1 normal board in use, 0 compact board (or none yet)
    // The language the last language table applied; none before the first one.
    std::optional<Language> appliedLanguage() const { return m_applied; }
    void setAppliedLanguage(Language language) { m_applied = language; }
    // The language table's texts for the windows created on first use: the ones that exist take
    // them now, the others when they are created. Creates none of them.
    void setWindowsLanguage(Language language);
    std::optional<Language> windowsLanguage() const { return m_windowsLanguage; }
    QSize screenPixels() const;

    BoardWindow* board() const { return m_board.get(); }
    ColourWindow& colourWindow() const { return *m_colours; }
    // Created hidden on first use, with the texts of the language the table last gave the
    // windows. The name entry stores its records through the high-score window.
    FrmEntrez& nameEntry();
    FrmHighScore& highScore();
    FrmPropos& about();
    HelpViewer& help();
    StatisticsWindow& statistics();
    // The history and the saved game, in the data folder as it was when Korvi started.
    GameKeeper& keeper() const { return *m_keeper; }
    FrmOptions& options() const { return *m_options; }
    Chiant* farewell() const { return m_chiant.get(); }
    DropDownMenu& menu(int k) const { return *m_menus.at(static_cast<std::size_t>(k)); }
    std::array<DropDownMenu*, 3> menus() const;

    // --- command entry points ---------------------------------------------------------------
    void Menu_Nouveau_Click();
    void Menu_Abandonner_Click();
    void Menu_Quitter_Click();
    void Menu_SeeColor_Click();
    void Menu_HighScore_Click();
    void Menu_Melanger_Click();
    void Menu_Options_Options_Click();
    void Menu_Statistiques_Click();
    void Menu_Aide_Help_Click();
    void menu_a_propos_Click();
    void Menu_Indice_Click();
    void Menu_Revoir_Click();

    // Puts the "up" pictures back on the three menu-bar buttons of the board in use.
    void Command1_Click();
    // A menu-bar button was clicked: its drop-down opens under it.
    void MnuBtn_Click(int k);
    // The options dialog's OK: the language at once, the menu pictures, then the saved options.
    void optionsAccepted();

    // Runs a menu item's command, as the drop-downs do after their click sound.
    void runMenuItem(int menu, int item);
    void runCommand(CommandId id);
    // F10 or Alt with a letter: drop-down k opens under its button with its first item
    // highlighted.
    void openMenuByKey(int k);
    CommandActions* commandActions() const { return m_actions.get(); }
    // What the drop-downs' items depend on now.
    CommandState commandState() const;

    // The hints of the board in use (null until the first hint) and the review window (null
    // until the first review).
    HintGiver* hints() const;
    ReviewWindow* reviewWindow() const { return m_review.get(); }
    // The last game that ended with a validated line, which the review shows.
    const std::optional<GameRecord>& endedGame() const { return m_endedGame.game(); }

private:
    void createBoard(BoardKind kind);
    void startBoard(BoardKind kind);
    void restoreButtonBeforeCommand(int k);
    void openOptions();
    // The board's language hook, run by its load and by the options dialog's OK.
    void loadLanguage(bool normalBoard);
    void updateCommandState();
    Language textLanguage() const;

    Options m_opts;
    QString m_helpPath;
    SettingsFile m_settings;
    LiveSettings m_live;
    std::optional<Language> m_applied; // none until a language table has run
    std::optional<Language> m_windowsLanguage; // none until a language table has run

    std::unique_ptr<RandomSource> m_ownRandom;
    std::unique_ptr<ColourWindow> m_colours;
    std::unique_ptr<FrmHighScore> m_highScore;
    std::unique_ptr<FrmEntrez> m_entrez;
    std::unique_ptr<FrmPropos> m_propos;
    std::unique_ptr<FrmOptions> m_options;
    std::unique_ptr<HelpViewer> m_help;
    std::unique_ptr<GameKeeper> m_keeper;
    std::unique_ptr<StatisticsWindow> m_statistics;
    std::array<std::unique_ptr<DropDownMenu>, 3> m_menus;
    std::unique_ptr<CommandActions> m_actions;
    std::unique_ptr<BoardWindow> m_board;
    std::unique_ptr<Chiant> m_chiant;
    std::unique_ptr<ReviewWindow> m_review;
    PreparedReview m_endedGame;
};

} // namespace korvi
