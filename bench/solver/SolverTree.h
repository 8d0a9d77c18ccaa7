#pragma once

#include "analysis/BestLine.h"

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace korvi::bench {

// Every hidden row of a level played from an empty board by one strategy. A strategy is
// deterministic in its position, so the games share their positions: walking the tree of
// positions once plays them all, each position's line chosen once.
struct TreeFigures
{
    int games = 0;
    std::uint64_t totalLines = 0;
    int worst = 0;
    double slowestChoiceMs = 0.0;
    std::vector<Position> searched; // positions whose line was searched, not taken from the book
    std::vector<std::pair<double, Position>> slowest; // the five slowest choices, slowest first
};

using Strategy = std::function<Row(const Position&)>;

TreeFigures walkTree(Level level, const Strategy& strategy);

} // namespace korvi::bench
