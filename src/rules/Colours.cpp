/*
 * Holds a fixed table of the nine colours, each with its painted RGB value, its mark and the text
 * ids of its name and mark, and looks an index up in it. A compile-time check keeps entry n at
 * position n - 1, which the lookup relies on.
 */
#include "rules/Colours.h"

#include <array>

namespace korvi {

namespace {

// Eight hues far apart, each with its own mark, and the empty hole.
constexpr std::array<ColourInfo, kColourCount> kColours{{
    {1, 0x2D1812, PegMark::None, TextId::ColourEmpty, TextId::MarkNone},
    {2, 0xE42026, PegMark::Dot, TextId::ColourRed, TextId::MarkDot},
    {3, 0x2456E0, PegMark::Ring, TextId::ColourBlue, TextId::MarkRing},
    {4, 0x1EA83A, PegMark::Bar, TextId::ColourGreen, TextId::MarkBar},
    {5, 0xFFD60A, PegMark::Cross, TextId::ColourYellow, TextId::MarkCross},
    {6, 0xFF7A00, PegMark::Triangle, TextId::ColourOrange, TextId::MarkTriangle},
    {7, 0x8A3FD1, PegMark::Square, TextId::ColourPurple, TextId::MarkSquare},
    {8, 0x18C6E8, PegMark::Star, TextId::ColourCyan, TextId::MarkStar},
    {9, 0xF4F4F4, PegMark::Diamond, TextId::ColourWhite, TextId::MarkDiamond},
}};

// Entry i must carry index i + 1: entry 0 is colour 1, entry 8 is colour 9.
constexpr bool inOrder()
{
    for (std::size_t i = 0; i < kColours.size(); ++i)
        if (kColours[i].index != int(i) + 1) return false;
    return true;
}
static_assert(inOrder());

} // namespace

const ColourInfo* colourInfo(int index)
{
    // Indices outside 1..9, kNoColour (0) included, give nullptr.
    if (index < kEmptyColour || index > kColourCount) return nullptr;
    // Colour 9 reads position 8.
    return &kColours[static_cast<std::size_t>(index - 1)];
}

} // namespace korvi
