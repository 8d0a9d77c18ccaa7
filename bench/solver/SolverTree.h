#pragma once

#include "analysis/BestLine.h"

#include <array>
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
    std::array<int, 16> byLines{};    // games won on each line
    double slowestChoiceMs = 0.0;     // processor time of this thread
    double slowestChoiceWallMs = 0.0; // wall-clock time, which other work on the machine stretches
    std::vector<Position> searched;   // positions whose line was searched, not taken from the book
    std::vector<std::pair<double, Position>> slowest; // the five slowest choices, slowest first
};

using Strategy = std::function<Row(const Position&)>;

TreeFigures walkTree(Level level, const Strategy& strategy);

// Processor time used by the calling thread so far, in milliseconds: unlike the wall clock, it
// does not count the time other programs on the machine take.
double threadCpuMs();

} // namespace korvi::bench
