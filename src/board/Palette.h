#pragma once

#include "rules/Colours.h"

#include <QColor>

namespace korvi {

// The colours of Korvi's windows, each given once. The pegs' colours are in the colour table
// (rules/Colours.h); pegColour() turns one into a QColor.

// Colours in the board's tables are written as &H00BBGGRR values: blue in the high byte.
inline QColor bgrColour(unsigned int bbggrr)
{
    return QColor(static_cast<int>(bbggrr & 0xFF), static_cast<int>((bbggrr >> 8) & 0xFF),
                  static_cast<int>((bbggrr >> 16) & 0xFF));
}

// The board's own colour, RGB(255, 181, 145); also the background of every peg box.
inline constexpr unsigned int kBoardBackground = 0x0091B5FF;
// The current-line band.
inline constexpr unsigned int kBandColour = 0x000040C0;
// The drop-down windows' background, RGB(255, 192, 192).
inline constexpr unsigned int kDropDownBackground = 0x00C0C0FF;

inline QColor boardColour()
{
    return bgrColour(kBoardBackground);
}
inline QColor dropDownColour()
{
    return bgrColour(kDropDownBackground);
}

// The main colour of a peg (1 gives the hole's dark inside); invalid for any other index.
inline QColor pegColour(int colour)
{
    const ColourInfo* info = colourInfo(colour);
    return info ? QColor::fromRgb(static_cast<QRgb>(info->rgb)) : QColor();
}

} // namespace korvi
