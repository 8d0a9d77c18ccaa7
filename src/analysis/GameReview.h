#pragma once

#include "analysis/BestLine.h"
#include "analysis/LineCheck.h"

#include <vector>

namespace korvi {

// One validated line of a finished game, seen with hindsight.
struct ReviewedLine
{
    RecordedLine played;
    int before = 0;    // rows still possible before the line
    int after = 0;     // and after it
    LineCheck check;   // could it have been the hidden row, or which earlier line rules it out
    LineChoice best;   // a best line for the position before it
    LineChoice player; // the player's line, weighed the same way
};

// A finished game against the solver's view of it.
struct GameReview
{
    std::vector<ReviewedLine> lines;
    int certainAfter = 0;                  // the line (1..12) after which one row only was left; 0 if never
    std::vector<RecordedLine> solverLines; // the solver's game on the same hidden row
    // Rows still possible: before the first line, then after each line.
    std::vector<int> playerSeries;
    std::vector<int> solverSeries;

    static GameReview of(const GameRecord& game);
};

} // namespace korvi
