#pragma once

#include "analysis/Position.h"

#include <array>
#include <vector>

namespace korvi {

// What is certain in a position: true of every row still possible.
struct PositionFacts
{
    int candidates = 0;
    std::vector<int> present;           // colours in the hidden row, in increasing order
    std::vector<int> absent;            // colours (1..9) not in it, in increasing order
    std::array<int, kColumns> placed{}; // the colour certain in each hole, kNoColour where open

    static PositionFacts of(const Position& position);
};

} // namespace korvi
