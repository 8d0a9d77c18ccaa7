#pragma once

#include "rules/Peg.h"
#include "rules/Texts.h"

#include <cstdint>

namespace korvi {

// The small sign painted on each peg, so that no player has to rely on hue alone.
enum class PegMark { None, Dot, Ring, Bar, Cross, Triangle, Square, Star, Diamond };

// One colour of the game: the index the rules use (1 is the empty hole), how it is painted and
// how it is named.
struct ColourInfo
{
    int index;
    std::uint32_t rgb; // 0xRRGGBB: the peg's main colour; the empty hole's dark inside
    PegMark mark;
    TextId name;
    TextId markName;
};

// Colours 1..9; any other index gives nullptr.
const ColourInfo* colourInfo(int index);

} // namespace korvi
