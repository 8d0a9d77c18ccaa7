#pragma once

#include "rules/BoardKind.h"
#include "rules/GameRecord.h"
#include "rules/LineLabel.h"
#include "rules/Peg.h"
#include "rules/Row.h"

#include <QString>
#include <array>
#include <vector>

namespace korvi {

// Everything a board model holds of the game on it, as a value: what BoardModel::snapshot()
// gives and BoardModel::restore() takes back, and what a saved game keeps.
struct GameSnapshot
{
    BoardKind board = BoardKind::Normal; // the board it was taken on (the pool's size follows)

    // The 60 holes, line 1 first (the spare hole is only scratch space for a swap). A hole's drag
    // icon may lag behind its colour, as it does on the board, until the pointer passes over it.
    std::array<int, kHoles> colours{};
    std::array<Tag, kHoles> tags{};
    std::array<KeyPeg, kHoles> keys{};

    Row hidden;            // the hidden pegs' colours (0 before the first game)
    std::vector<int> pool; // every pool peg is tagged Pool and carries its colour's drag icon

    LineLabel lineLabel;
    int debutLigne = 0;
    int bandLine = 1;
    int lineMarker = 0;
    bool validateEnabled = false;
    bool coverVisible = true;
    bool hiddenVisible = false;
    bool wonFlag = false;

    // The board's clock (ClockState).
    struct Clock
    {
        bool started = false;
        bool timerEnabled = false;
        QString timeText;
        qint64 count = 0;
        std::array<int, 3> digits{10, 10, 10};
        bool operator==(const Clock&) const = default;
    };
    Clock clock;

    GameRecord record;
    bool recordOpen = false; // the game is running and its end is still to be reported

    bool operator==(const GameSnapshot&) const = default;
};

} // namespace korvi
