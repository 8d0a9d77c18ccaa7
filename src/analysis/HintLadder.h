#pragma once

#include "analysis/BestLine.h"
#include "analysis/LineCheck.h"
#include "analysis/PositionFacts.h"

#include <QDateTime>

namespace korvi {

// One hint. Only the part of its rung is filled in.
struct Hint
{
    int rung = 1;
    LineCheck check;     // 1: do the pegs on the current line fit every answer so far?
    PositionFacts facts; // 2: how many rows are still possible, and what is certain
    LineChoice best;     // 3: a best line, for the current line
};

// The hints of a game: each use on the same line goes one rung further, up to the third, which
// then repeats. A new line or a new game starts again at the first.
class HintLadder
{
public:
    Hint next(const GameRecord& game, Row currentLine);
    void reset();

private:
    QDateTime m_game;
    std::size_t m_lines = 0;
    int m_rung = 0;
};

} // namespace korvi
