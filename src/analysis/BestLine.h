#pragma once

#include "analysis/Position.h"

#include <cstdint>

namespace korvi {

// A line weighed against a position: how it would split the candidates.
struct LineChoice
{
    Row row;                        // incomplete when the position has no candidate at all
    std::uint64_t sumOfSquares = 0; // over the answers, squared number of candidates per answer
    int candidates = 0;             // of the position
    bool isCandidate = false;       // the line itself could be the hidden row

    // Candidates left after the line, on average over the hidden rows still possible.
    double expectedLeft() const
    {
        return candidates > 0 ? static_cast<double>(sumOfSquares) / candidates : 0.0;
    }
};

// The solver's line: of every row of the level, the one that leaves the fewest candidates on
// average; on equal terms a row that could itself be the hidden row, then the smallest row.
// Positions of the first two lines of the solver's own game come from the opening book.
LineChoice bestLine(const Position& position);

// The same rule, always searched (the opening book fills itself with it).
LineChoice searchBestLine(const Position& position);

// Any line, weighed against the position (a player's line may lie outside the level's rows).
LineChoice evaluateLine(const Position& position, Row line);

} // namespace korvi
