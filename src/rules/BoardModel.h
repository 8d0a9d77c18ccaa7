#pragma once

#include "rules/BoardKind.h"
#include "rules/GameEffects.h"
#include "rules/GameRecord.h"
#include "rules/GameSnapshot.h"
#include "rules/LineLabel.h"
#include "rules/LiveSettings.h"
#include "rules/Peg.h"

#include <QObject>

#include <array>
#include <vector>

namespace korvi {

class RandomSource;

// Which right-click menu the board pops up.
enum class PopupMenu {
    Impossible, // "Commande Impossible Actuellement", disabled
    SameColour  // "Mettre les mêmes couleurs que la ligne précédente"
};

// The clock's state as the board holds it; the ticking itself lives with the scores.
struct ClockState
{
    bool started = false;      // the run flag: set by the first drag over the board's background
    bool timerEnabled = false; // the one-second tick
    QString timeText;          // "Pause", the count, "FINI", or empty in an untimed game
    qint64 count = 0;          // whole seconds of the current timed game
    std::array<int, 3> digits{10, 10, 10}; // hundreds, tens, units; 10 is the dash
};

// The game state of one board window and every game procedure, with no widgets. Windows paint
// it and forward their events to it; effects that need a window go through GameEffects.
class BoardModel : public QObject
{
    Q_OBJECT
public:
    BoardModel(BoardKind kind, LiveSettings& settings, RandomSource& random, GameEffects& effects,
               QObject* parent = nullptr);

    // --- the game --------------------------------------------------------------------------
    void new_game();
    void New_partie_Click();
    void cmdOK_Click();
    void ChangeLigne();
    void TrouveCombin();
    void VerifGagne();
    void menu_stop_Click();  // abandon
    void menu_cheat_Click(); // reveal the hidden row, the game goes on
    // Ends a running game as lost, the way an abandon does (the options dialog and the language
    // tables use it).
    void endGameAsLost();
    // A hint was given in the running game; the record keeps the count.
    void noteHintUsed();

    // --- pool and pegs ---------------------------------------------------------------------
    void Melanger();
    void Menu_Melanger_Click() { Melanger(); }
    void Pioche_DragDrop(int index, PegRef source);
    void Pions_DragDrop(int index, PegRef source);
    void Pions_DragOver(int index);
    void Form_DragOver(); // a drag over the board's background starts the clock
    void Verif(PegRef peg);
    void menu_samecolor();
    // A colour put into an open hole the way a pool peg of that colour dropped there puts it;
    // colour 1 empties the hole. The keyboard's way of placing a peg.
    void placeColour(int index, int colour);
    PopupMenu popupMenu() const;

    // The colour of the band that holds a drawn number, or kNoColour when it lies in no band
    // (a boundary value, or a Beginner number shifted to 1 or more).
    static int bandColour(double r);
    // The colour a shuffle deals for a drawn number: 2..9, and 1 for the rare r below 1.25e-7.
    static int shuffleColour(float r);

    // --- state -----------------------------------------------------------------------------
    BoardKind kind() const { return m_kind; }
    int poolSize() const { return static_cast<int>(m_pool.size()); }
    const Peg& hole(int index) const { return m_holes.at(index); }
    const Peg& poolPeg(int index) const { return m_pool.at(index); }
    const Peg& peg(PegRef ref) const;
    const Peg& hidden(int column) const { return m_hidden.at(column); }
    KeyPeg keyHole(int index) const { return m_keys.at(index); }
    const LineLabel& lineLabel() const { return m_lineLabel; }
    int DebutLigne() const { return m_debutLigne; }
    int bandLine() const { return m_bandLine; }           // the current-line band sits on this line
    int lineMarker() const { return m_lineMarker; }       // compact board: selected WhichLine, 0..11
    bool validateEnabled() const { return m_validateEnabled; } // btnOK and cmdOK
    bool coverVisible() const { return m_coverVisible; }       // CACHER
    bool hiddenVisible() const { return m_hiddenVisible; }     // Pion_caché(0..4)
    bool wonFlag() const { return m_wonFlag; }                 // Label1's tag
    ClockState& clock() { return m_clock; }
    const ClockState& clock() const { return m_clock; }
    LiveSettings& settings() const { return m_settings; }
    // The game being played, or the last one played. A game replaced by new_game before it
    // ended (the board deals twice while loading) is never reported.
    const GameRecord& record() const { return m_record; }
    GameEffects& effects() const { return m_effects; }

    // For the language tables: the line label's text after they run.
    void setLineLabel(const LineLabel& label);
    // Selecting a line marker by hand changes nothing but the marker.
    void setLineMarker(int marker);

    // --- saving and resuming a game ----------------------------------------------------------
    // Everything the board holds of the game on it.
    GameSnapshot snapshot() const;
    // Puts a snapshot back, as one change, on this board even when it was taken on the other:
    // the pool is then kept as far as it goes and the rest dealt, the compact board's marker
    // follows the line, and the clock runs as this board runs it. No end is reported.
    void restore(const GameSnapshot& game);

    // --- for tests and scripted games --------------------------------------------------------
    void setHoleColour(int index, int colour);
    void setHiddenRow(const std::array<int, 5>& colours);
    void setPoolColour(int index, int colour);

signals:
    // Something the windows show has changed.
    void changed();
    // The game has ended: won, lost on line 12, or abandoned. Once per game, after the operation
    // that ended it is complete (and after its changed()).
    void gameEnded(const korvi::GameRecord& record);

private:
    // Gathers the changes of one public operation (and of the operations it calls) into a
    // single changed() at its end.
    class ChangeScope
    {
    public:
        explicit ChangeScope(BoardModel& model, bool changes = true);
        ~ChangeScope();
        ChangeScope(const ChangeScope&) = delete;
        ChangeScope& operator=(const ChangeScope&) = delete;

    private:
        BoardModel& m_model;
    };

    Peg& pegRef(PegRef ref);
    bool validRef(PegRef ref) const;
    bool sameColourAsOtherHidden(int column, int colour) const;
    Answer scoreLine();
    Row currentGuess() const;
    Row hiddenRowNow() const;
    void endRecord(GameOutcome outcome);
    void flushGameEnded();
    void revealAsEnded();
    void flushChanges();

    int m_changeDepth = 0;
    bool m_changePending = false;

    BoardKind m_kind;
    LiveSettings& m_settings;
    RandomSource& m_random;
    GameEffects& m_effects;

    std::array<Peg, kHoles + 1> m_holes{}; // 60 holes and the spare
    std::array<KeyPeg, kHoles> m_keys{}; // set to Blank by the constructor
    std::array<Peg, kColumns> m_hidden{};
    std::vector<Peg> m_pool;
    LineLabel m_lineLabel; // lost until the first new game
    int m_debutLigne = 0;
    int m_bandLine = 1;
    int m_lineMarker = 0;
    bool m_validateEnabled = false; // nothing to validate before the first new game
    bool m_coverVisible = true;
    bool m_hiddenVisible = false;
    bool m_wonFlag = false;
    ClockState m_clock;

    GameRecord m_record;
    bool m_recordOpen = false; // a game is being played and has not been reported
    bool m_endPending = false; // reported at the end of the current operation
};

} // namespace korvi
