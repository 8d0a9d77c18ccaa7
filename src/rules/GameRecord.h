#pragma once

#include "rules/BoardKind.h"
#include "rules/LiveSettings.h"
#include "rules/Row.h"

#include <QDateTime>

#include <vector>

namespace korvi {

// How a game ended. Abandoned covers every end that is neither a win nor twelve lines played:
// the game menu's give-up, opening the options, applying a language, quitting without saving.
enum class GameOutcome { Running, Won, Lost, Abandoned };

struct RecordedLine
{
    Row guess;
    Answer answer;
    bool operator==(const RecordedLine&) const = default;
};

// The game a board is playing, as a value: what it began with, every validated line and how it
// ended. Whatever reasons about a game (the record check, statistics, the review) reads this,
// never the labels of the windows.
struct GameRecord
{
    QDateTime started;        // local time, when the hidden row was drawn
    Level level = Level::Normal;
    BoardKind board = BoardKind::Normal;
    bool timed = false;       // the clock counts this game
    Row hidden;
    std::vector<RecordedLine> lines;
    int hintsUsed = 0;
    bool cheatUsed = false;
    qint64 seconds = 0;       // timed games: the clock's count when the game ended
    GameOutcome outcome = GameOutcome::Running;

    bool assisted() const { return hintsUsed > 0 || cheatUsed; }
    bool operator==(const GameRecord&) const = default;
};

} // namespace korvi
