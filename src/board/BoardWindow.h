#pragma once

#include "board/BoardLayout.h"
#include "board/PictureButton.h"
#include "rules/BoardModel.h"
#include "rules/GameEffects.h"

#include <QPixmap>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>
#include <vector>

class QButtonGroup;
class QMenu;
class QMimeData;
class QPushButton;
class QRadioButton;
class QTimer;

namespace korvi {

class BoardKeyboard;
class BoardLabel;
class ColourWindow;
class LiveSettings;
class PegDragDrop;
class PegWidget;
class PictureBox;
class PoolWindow;
class RandomSource;

// The playing board, FrmNormal or FrmLow: one class for both, the differences come from the
// board's layout. The window owns the game (a BoardModel), paints it whenever it changes and
// forwards the player's events to it. The compact board also owns its pool window.
class BoardWindow : public QWidget, public GameEffects
{
    Q_OBJECT
public:
    BoardWindow(BoardKind kind, LiveSettings& settings, RandomSource& random, QWidget* parent = nullptr);
    ~BoardWindow() override;

    BoardKind kind() const { return m_layout.kind; }
    const BoardLayout& layout() const { return m_layout; }
    BoardModel& model() { return m_model; }
    const BoardModel& model() const { return m_model; }
    PoolWindow* poolWindow() const { return m_poolWindow; } // compact board only, else null

    // --- loading ---------------------------------------------------------------------------
    // The board's load: language and pictures, window placement, two new games, a shuffle and
    // the buttons' first pictures.
    void Form_Load();
    // Applies the language (through the hook when the shell set one) and puts the "up" picture
    // on the menu-bar buttons.
    void LoadMe();
    // The shell's language: its tables fill the picture store and set the texts, and the shell
    // ends a running game as a change of language does. Without a hook the board takes its
    // pictures and texts from the artwork for the selected language.
    void setLanguageHook(std::function<void()> hook) { m_languageHook = std::move(hook); }
    // The screen the windows are placed on, in pixels; by default the primary screen's
    // available size.
    void setScreenSize(QSize pixels) { m_screenSize = pixels; }
    QSize screenSize() const;

    // --- picture store and texts ------------------------------------------------------------
    // Fills the picture store (menu-bar, validate and shuffle pictures) for a language.
    void fillPictureSlots(Language language);
    PictureStore& image1() { return m_image1; }
    const PictureStore& image1() const { return m_image1; }
    void setCaption(const QString& text) { setWindowTitle(text); }
    void setCoverText(const QString& text);     // CACHER
    void setLineTitleText(const QString& text); // Label2
    QString coverText() const;
    QString lineTitleText() const;
    QString lineLabelText() const; // QuelleLigne as shown

    // --- controls ---------------------------------------------------------------------------
    PictureBox* menuButton(int k) const { return m_menuButtons.at(static_cast<std::size_t>(k)); }
    void setMenuButtonDown(int k, bool down); // Image1(2k) down, Image1(2k + 1) up
    void restoreMenuButtons();                // the three "up" pictures
    PictureButton* validateButton() const { return m_validate; }
    PictureButton* shuffleButton() const { return m_shuffle; } // on the board or the pool window
    PegWidget* holeWidget(int index) const { return m_holes.at(static_cast<std::size_t>(index)); }
    PegWidget* poolWidget(int index) const { return m_poolPegs.at(static_cast<std::size_t>(index)); }
    PictureBox* clockDigitWidget(int k) const { return m_clockDigits.at(static_cast<std::size_t>(k)); }
    QPushButton* cheatButton() const { return m_cheat; } // compact board only, else null
    QTimer* clockTimer() const { return m_timer; }

    // --- commands ---------------------------------------------------------------------------
    void New_partie_Click(); // finishes a pending end of game first
    // Runs the clock's end tick of a game that has just ended, if it is still due.
    void finishPendingEndOfGame();
    void cmdOK_Click();
    void Melanger();
    void menu_stop_Click();
    void menu_cheat_Click();
    void menu_showcolor_Click();
    void setColourWindow(ColourWindow* window);
    ColourWindow* colourWindow() const { return m_colourWindow; }
    void Timer1_Timer();
    // Puts a saved game back on this board. Its clock waits for the first move as any game's
    // does, but shows the saved count rather than dashes while it waits.
    void resumeGame(const GameSnapshot& game);

    // --- drag and drop ----------------------------------------------------------------------
    // Both windows' drag events go down one path (PegDragDrop); these are its entry points.
    QMimeData* pegMimeData(PegRef source) const;
    std::optional<PegRef> pegFromMime(const QMimeData* mime) const;
    void Pions_DragDrop(int index, PegRef source);
    void Pioche_DragDrop(int index, PegRef source);
    void Form_DragOver();
    // A drop at a point of the board or of the pool window; false when nothing takes it.
    bool dropAt(QWidget* window, QPoint pos, PegRef source);

    // --- right-click menu -------------------------------------------------------------------
    // The menu that a right-click release offers now (menu_rien or menu_shortcut).
    QMenu* popupMenu() const;
    void showPopupMenu(QPoint globalPos);

    // --- keyboard and screen readers --------------------------------------------------------
    BoardKeyboard& keyboard() const { return *m_keyboard; }
    // The invisible control that stands for line 1..12 and carries its answer for a reader.
    QWidget* lineWidget(int line) const { return m_lines.at(static_cast<std::size_t>(line - 1)); }
    // The language of the accessible names and tool tips: the one the pictures were filled in.
    Language language() const { return m_language; }

    // --- hover resets -----------------------------------------------------------------------
    void resetButtons(bool validate, bool shuffle);

    // --- GameEffects ------------------------------------------------------------------------
    void showWinMessage(const QString& text) override;
    void playSound(const QString& fileName) override;
    void setGameMenuRunning(bool running) override;
    void setWonLines(const QString& lines) override;
    QString wonLines() const { return m_wonLines; }
    bool gameMenuRunning() const { return m_gameMenuRunning; }

signals:
    void gameMenuRunningChanged(bool running);
    void timedGameWon(const QString& lines, qint64 seconds);
    void closeRequested(); // a close of the board or of its pool window: the quit sequence
    void menuButtonClicked(int k);
    void dropDownResetRequested();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();
    void buildLabels();
    void buildPool(QWidget* owner, const std::vector<TwipsRect>& cells);
    void buildMenus();
    void connectPeg(PegWidget* peg);
    void fillStoreFromArtwork();
    void placeWindows();
    void refresh();
    void showClockDigits();
    void syncTimer();
    void pegHovered(PegRef ref);
    bool showsSavedCount() const;
    void buildLines();
    void nameControls();
    void nameClock();
    void nameFixedControls();
    void showCursor();

    const BoardLayout& m_layout;
    LiveSettings& m_settings;
    BoardModel m_model;
    PictureStore m_image1;
    std::function<void()> m_languageHook;
    std::optional<QSize> m_screenSize;
    ColourWindow* m_colourWindow = nullptr;
    PoolWindow* m_poolWindow = nullptr;
    PegDragDrop* m_drops = nullptr;
    BoardKeyboard* m_keyboard = nullptr;
    Language m_language = Language::French;

    std::vector<PegWidget*> m_holes;
    std::vector<PegWidget*> m_poolPegs;
    std::array<PictureBox*, kHoles> m_keyHoles{};
    std::array<PictureBox*, kColumns> m_hidden{};
    std::array<PictureBox*, 3> m_menuButtons{};
    std::array<PictureBox*, 3> m_clockDigits{};
    std::array<QWidget*, kLines> m_lines{};
    std::vector<QRadioButton*> m_whichLine;
    QButtonGroup* m_whichLineGroup = nullptr;
    PictureBox* m_band = nullptr;
    BoardLabel* m_title = nullptr;
    BoardLabel* m_cover = nullptr;
    BoardLabel* m_lineTitle = nullptr;
    BoardLabel* m_lineLabel = nullptr;
    PictureButton* m_validate = nullptr;
    PictureButton* m_shuffle = nullptr;
    QPushButton* m_cheat = nullptr;
    QMenu* m_menuRien = nullptr;
    QMenu* m_menuShortcut = nullptr;
    QTimer* m_timer = nullptr;

    QString m_wonLines;
    bool m_gameMenuRunning = false;
    std::optional<QDateTime> m_resumedGame; // when the resumed game began, which identifies it
};

} // namespace korvi
