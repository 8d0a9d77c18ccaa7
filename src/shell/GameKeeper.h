#pragma once

#include "rules/LiveSettings.h"
#include "scores/GameHistory.h"
#include "scores/SavedGame.h"
#include "scores/gui/YesNoQuestion.h"

#include <QObject>

namespace korvi {

class BoardModel;
class BoardWindow;

// What outlives a run: every game a board ends goes into the history, and a game still running
// when Korvi quits is saved instead, then offered back at the next start. A game is either saved
// or recorded, never both.
class GameKeeper : public QObject
{
    Q_OBJECT
public:
    // Empty `asking`: a message box whose default answer is Yes.
    explicit GameKeeper(YesNoQuestion asking = {}, GameHistory history = GameHistory(),
                        SavedGame saved = SavedGame(), QObject* parent = nullptr);

    const GameHistory& history() const { return m_history; }
    const SavedGame& savedGame() const { return m_saved; }

    // Every game this model reports ended goes into the history.
    void watch(BoardModel& model);

    // Quitting: a running game is saved and nothing records it as ended. One that cannot be
    // saved ends there as abandoned, so the history still has it. True when a game was saved.
    bool keepOnQuit(BoardWindow& board);

    // At start, once the board shows: a saved game that can be read is offered back. Yes puts it
    // on this board, No records it as abandoned; either way the file goes. A damaged one has
    // already been set aside by the reading and nothing is asked.
    void offerSavedGame(BoardWindow& board, Language language);

signals:
    // A game went into the history.
    void recorded();

private:
    void record(const GameRecord& game);

    YesNoQuestion m_asking;
    GameHistory m_history;
    SavedGame m_saved;
};

} // namespace korvi
