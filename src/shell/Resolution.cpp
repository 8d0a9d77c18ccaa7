#include "shell/Resolution.h"

#include "analysis/gui/HintGiver.h"
#include "analysis/gui/HintWindow.h"
#include "analysis/gui/ReviewWindow.h"
#include "board/BoardWindow.h"
#include "board/ColourWindow.h"
#include "board/DropDownMenu.h"
#include "board/PictureBox.h"
#include "board/PoolWindow.h"
#include "platform/Random.h"
#include "scores/gui/FrmEntrez.h"
#include "scores/gui/FrmHighScore.h"
#include "scores/gui/HighScoreFlow.h"
#include "scores/gui/StatisticsWindow.h"
#include "shell/BoardChoice.h"
#include "shell/Chiant.h"
#include "shell/CommandActions.h"
#include "shell/FrmOptions.h"
#include "shell/FrmPropos.h"
#include "shell/GameKeeper.h"
#include "shell/HelpViewer.h"
#include "shell/Langue.h"
#include "shell/Splash.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>

namespace korvi {

Resolution::Resolution() : Resolution(Options{}) {}

Resolution::Resolution(Options options)
    : m_opts(std::move(options)),
      m_settings(m_opts.settingsPath.isEmpty() ? SettingsFile() : SettingsFile(m_opts.settingsPath))
{
    if (!m_opts.random) {
        m_ownRandom = MersenneRandom::fromEnvironment();
        m_opts.random = m_ownRandom.get();
    }
    m_keeper = std::make_unique<GameKeeper>(m_opts.askResume);
    connect(m_keeper.get(), &GameKeeper::recorded, this, [this] {
        if (m_statistics && m_statistics->isVisible()) m_statistics->reload();
    });
}

Resolution::~Resolution()
{
    // The board goes first: its windows talk to the shared ones while they close.
    m_board.reset();
    m_review.reset();
}

void Resolution::Form_Load()
{
    m_helpPath = m_opts.helpPath.isEmpty() ? HelpViewer::documentPath() : m_opts.helpPath;
    m_settings.startUp(m_live);

    // The high-score window, the name entry, About and the help viewer wait for their first use:
    // most runs never show them.
    m_colours = std::make_unique<ColourWindow>();
    m_options = std::make_unique<FrmOptions>(m_live, m_settings);
    m_options->setFrenchApplied([this] { return m_applied == Language::French; });
    connect(m_options.get(), &QDialog::accepted, this, &Resolution::optionsAccepted);

    for (int k = 0; k < kMenuCount; ++k) {
        auto menu = std::make_unique<DropDownMenu>(static_cast<MenuId>(k));
        connect(menu.get(), &DropDownMenu::itemChosen, this, [this, k](int item) { runMenuItem(k, item); });
        connect(menu.get(), &DropDownMenu::closed, this, &Resolution::Command1_Click);
        connect(menu.get(), &DropDownMenu::neighbourRequested, this,
                [this, k](int step) { openMenuByKey((k + step + kMenuCount) % kMenuCount); });
        connect(menu.get(), &DropDownMenu::letterRequested, this, [this, k](const QString& letter) {
            const Language lang = m_windowsLanguage.value_or(Language::French);
            for (int other = 0; other < kMenuCount; ++other) {
                if (other == k || menuLetter(static_cast<MenuId>(other), lang) != letter) continue;
                this->menu(k).Form_LostFocus();
                openMenuByKey(other);
                return;
            }
        });
        connect(menu.get(), &DropDownMenu::keyboardLeft, this, [this] {
            if (m_board) m_board->activateWindow();
        });
        m_menus[static_cast<std::size_t>(k)] = std::move(menu);
    }
}

FrmHighScore& Resolution::highScore()
{
    if (!m_highScore) {
        m_highScore = std::make_unique<FrmHighScore>(m_settings);
        if (m_windowsLanguage) m_highScore->setLanguage(*m_windowsLanguage);
    }
    return *m_highScore;
}

FrmEntrez& Resolution::nameEntry()
{
    if (!m_entrez) {
        m_entrez = std::make_unique<FrmEntrez>(highScore(), m_settings);
        if (m_windowsLanguage) m_entrez->setLanguage(*m_windowsLanguage);
    }
    return *m_entrez;
}

FrmPropos& Resolution::about()
{
    if (!m_propos) {
        m_propos = std::make_unique<FrmPropos>();
        if (m_windowsLanguage) m_propos->setLanguage(*m_windowsLanguage);
    }
    return *m_propos;
}

HelpViewer& Resolution::help()
{
    // The help document has one text for both languages.
    if (!m_help) m_help = std::make_unique<HelpViewer>(m_helpPath);
    return *m_help;
}

StatisticsWindow& Resolution::statistics()
{
    if (!m_statistics) {
        m_statistics = std::make_unique<StatisticsWindow>(m_keeper->history());
        if (m_windowsLanguage) m_statistics->setLanguage(*m_windowsLanguage);
    }
    return *m_statistics;
}

void Resolution::setWindowsLanguage(Language language)
{
    m_windowsLanguage = language;
    if (m_colours) m_colours->setLanguage(language);
    if (m_actions) m_actions->setLanguage(language);
    if (m_entrez) m_entrez->setLanguage(language);
    if (m_highScore) m_highScore->setLanguage(language);
    if (m_propos) m_propos->setLanguage(language);
    if (m_statistics) m_statistics->setLanguage(language);
}

QSize Resolution::screenPixels() const
{
    if (m_opts.screenPixels) return *m_opts.screenPixels;
    if (const QScreen* screen = QGuiApplication::primaryScreen()) return screen->size();
    return {1024, 768};
}

std::array<DropDownMenu*, 3> Resolution::menus() const
{
    return {m_menus[0].get(), m_menus[1].get(), m_menus[2].get()};
}

int Resolution::Check1() const
{
    return m_board && m_board->kind() == BoardKind::Normal ? 1 : 0;
}

void Resolution::Main()
{
    const BoardKind kind = m_opts.board ? *m_opts.board : chooseBoard(QSizeF(screenPixels()), m_live.style());
    if (kind == BoardKind::Normal)
        StartNormalBoard();
    else
        StartLowBoard();
    // Asked once the board has shown, over it.
    QTimer::singleShot(0, this, [this] {
        if (m_board) m_keeper->offerSavedGame(*m_board, m_live.language());
    });
}

void Resolution::createBoard(BoardKind kind)
{
    m_board = std::make_unique<BoardWindow>(kind, m_live, *m_opts.random);
    BoardWindow* board = m_board.get();
    const bool normal = kind == BoardKind::Normal;
    board->setScreenSize(screenPixels());
    board->setLanguageHook([this, normal] { loadLanguage(normal); });
    board->setColourWindow(m_colours.get());
    m_keeper->watch(board->model());
    connect(board, &BoardWindow::gameMenuRunningChanged, this, &Resolution::updateCommandState);
    connect(&board->model(), &BoardModel::gameEnded, this, [this](const GameRecord& game) {
        m_endedGame.prepare(game);
        updateCommandState();
    });
    connect(board, &BoardWindow::timedGameWon, this, [this](const QString& lines, qint64 seconds) {
        // A game won with hints takes no part in the records.
        if (m_board && !mayMakeRecord(m_board->model().record())) return;
        HighScore(m_settings, highScore(), nameEntry(), lines, seconds);
    });
    connect(board, &BoardWindow::closeRequested, this, &Resolution::Menu_Quitter_Click);
    connect(board, &BoardWindow::menuButtonClicked, this, &Resolution::MnuBtn_Click);
    connect(board, &BoardWindow::dropDownResetRequested, this, [this] { ResetDropDownItems(menus()); });

    m_actions = std::make_unique<CommandActions>(*this);
    if (m_windowsLanguage) m_actions->setLanguage(*m_windowsLanguage);
    m_actions->setCommandState(commandState());
    m_actions->attach(board);
    m_actions->attach(board->poolWindow());
    m_actions->attach(m_colours.get());
}

void Resolution::StartNormalBoard()
{
    startBoard(BoardKind::Normal);
}

void Resolution::StartLowBoard()
{
    startBoard(BoardKind::Compact);
}

void Resolution::startBoard(BoardKind kind)
{
    // The splash is painted before the board's work begins and is gone before the board shows.
    Splash splash;
    if (m_opts.splash) splash.showAndPaint();
    createBoard(kind);
    m_board->Form_Load();
    splash.hide();
    m_board->show();
    if (PoolWindow* pool = m_board->poolWindow()) pool->show();
}

// --- command entry points ----------------------------------------------------------------------

void Resolution::restoreButtonBeforeCommand(int k)
{
    // The normal board puts the button's up picture back before the command; the compact board
    // leaves it to the drop-down's focus loss.
    if (Check1() == 1) m_board->setMenuButtonDown(k, false);
}

void Resolution::Menu_Nouveau_Click()
{
    restoreButtonBeforeCommand(0);
    if (m_board) m_board->New_partie_Click();
}

void Resolution::Menu_Abandonner_Click()
{
    restoreButtonBeforeCommand(0);
    if (m_board) m_board->menu_stop_Click();
}

void Resolution::Menu_Quitter_Click()
{
    // The farewell ends the program on its second tick; asking twice keeps one window.
    if (!m_chiant) {
        // Before anything else can end the running game: it is saved, not recorded as ended.
        if (m_board) m_keeper->keepOnQuit(*m_board);
        auto end = m_opts.endProgram;
        if (!end) end = [] { QCoreApplication::exit(0); };
        m_chiant = std::make_unique<Chiant>(end);
    }
    m_chiant->open();
    for (const auto& menu : m_menus)
        menu->hide();
    if (m_board) {
        // The board is gone for good, and its clock with it: no end tick may open the name
        // entry behind the farewell.
        m_board->clockTimer()->stop();
        m_board->clockTimer()->blockSignals(true);
        m_board->hide();
        if (PoolWindow* pool = m_board->poolWindow()) pool->hide();
    }
}

void Resolution::Menu_SeeColor_Click()
{
    restoreButtonBeforeCommand(1);
    if (m_board) m_board->menu_showcolor_Click();
}

void Resolution::Menu_HighScore_Click()
{
    restoreButtonBeforeCommand(1);
    highScore().VoyonsVoir(m_settings, m_live.language());
}

void Resolution::Menu_Melanger_Click()
{
    restoreButtonBeforeCommand(1);
    if (m_board) m_board->Melanger();
}

void Resolution::Menu_Options_Options_Click()
{
    restoreButtonBeforeCommand(1);
    openOptions();
}

void Resolution::Menu_Statistiques_Click()
{
    restoreButtonBeforeCommand(1);
    statistics().openWindow(m_live.level());
}

void Resolution::openOptions()
{
    // Opening the options ends the running game, as an abandon does. A win whose end tick is
    // still due reaches the record check first instead of turning into a loss.
    if (m_board) {
        m_board->finishPendingEndOfGame();
        m_board->model().endGameAsLost();
    }
    m_options->open();
}

void Resolution::loadLanguage(bool normalBoard)
{
    const Language lang = m_live.language();
    applySelectedLanguage(*this, normalBoard);
    // A change of language ends a game still running (one started while the options dialog was
    // open) exactly as opening the dialog ends it; then the line label takes the lost text. The
    // table comes first: a record checked by that end opens its name entry in the new language.
    if (m_board) {
        m_board->finishPendingEndOfGame();
        m_board->model().endGameAsLost();
        m_board->model().setLineLabel(LineLabel::lost(lang));
    }
    m_applied = lang;
}

void Resolution::Menu_Aide_Help_Click()
{
    restoreButtonBeforeCommand(2);
    help().openContents();
}

void Resolution::menu_a_propos_Click()
{
    restoreButtonBeforeCommand(2);
    if (Check1() == 1)
        about().openOrdinary();
    else
        about().openTopMost();
}

HintGiver* Resolution::hints() const
{
    return m_board ? m_board->findChild<HintGiver*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
}

Language Resolution::textLanguage() const
{
    return m_applied.value_or(m_live.language());
}

void Resolution::Menu_Indice_Click()
{
    restoreButtonBeforeCommand(1);
    if (!m_board || !m_board->gameMenuRunning()) return;
    HintGiver* giver = hints();
    if (!giver) giver = new HintGiver(*m_board);
    giver->giveHint(textLanguage());
    // The hint window passes the board's keys on, in case it is the active window.
    if (HintWindow* window = giver->window();
        window && m_actions && !window->actions().contains(m_actions->commandAction(CommandId::Hint)))
        m_actions->attach(window);
}

void Resolution::Menu_Revoir_Click()
{
    restoreButtonBeforeCommand(0);
    if (!isAvailable(command(CommandId::ReviewGame), commandState()) || !endedGame()) return;
    if (!m_review) m_review = std::make_unique<ReviewWindow>();
    m_review->showReview(*endedGame(), m_endedGame.review(), textLanguage(), screenPixels());
}

CommandState Resolution::commandState() const
{
    CommandState state;
    state.gameRunning = m_board && m_board->gameMenuRunning();
    state.endedGameHasLines = endedGame().has_value(); // a game without lines is never kept
    return state;
}

void Resolution::updateCommandState()
{
    const CommandState state = commandState();
    for (const auto& menu : m_menus)
        if (menu) menu->setCommandState(state);
    if (m_actions) m_actions->setCommandState(state);
}

void Resolution::Command1_Click()
{
    if (m_board) m_board->restoreMenuButtons();
}

void Resolution::MnuBtn_Click(int k)
{
    ResetDropDownItems(menus());
    if (k < 0 || k > 2 || !m_board) return;
    m_board->setMenuButtonDown(k, true);
    menu(k).openUnder(m_board->menuButton(k));
}

void Resolution::optionsAccepted()
{
    if (m_board) m_board->LoadMe();
    ResetDropDownItems(menus());
}

void Resolution::openMenuByKey(int k)
{
    if (k < 0 || k >= kMenuCount || !m_board || !m_board->isVisible()) return;
    MnuBtn_Click(k);
    menu(k).highlightFirst();
}

void Resolution::runMenuItem(int menuIndex, int item)
{
    if (menuIndex < 0 || menuIndex >= kMenuCount) return;
    if (const Command* c = menuCommand(static_cast<MenuId>(menuIndex), item)) runCommand(c->id);
}

void Resolution::runCommand(CommandId id)
{
    switch (id) {
    case CommandId::NewGame: Menu_Nouveau_Click(); return;
    case CommandId::GiveUp: Menu_Abandonner_Click(); return;
    case CommandId::Quit: Menu_Quitter_Click(); return;
    case CommandId::SeeColours: Menu_SeeColor_Click(); return;
    case CommandId::HighScore: Menu_HighScore_Click(); return;
    case CommandId::ShufflePool: Menu_Melanger_Click(); return;
    case CommandId::Options: Menu_Options_Options_Click(); return;
    case CommandId::Statistics: Menu_Statistiques_Click(); return;
    case CommandId::HelpTopics: Menu_Aide_Help_Click(); return;
    case CommandId::About: menu_a_propos_Click(); return;
    case CommandId::ReviewGame: Menu_Revoir_Click(); return;
    case CommandId::Hint: Menu_Indice_Click(); return;
    }
}

} // namespace korvi
