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

// The board's frames, drawn over its background: round the hidden row, and round the lines with
// the separator between the holes and the key pegs.
inline constexpr QColor kHiddenRowFrame{0, 160, 0};
inline constexpr QColor kLinesFrame{220, 0, 0};

// The colour notepad's marks: a green circle for "in the row" (&H00008000&), a red cross for
// "not in the row" (&H000000FF&).
inline constexpr QColor kInRowMark{0x00, 0x80, 0x00};
inline constexpr QColor kNotInRowMark{0xFF, 0x00, 0x00};

// The high-score and name-entry windows: grey cards with a raised edge.
inline constexpr QColor kRecordWindowGrey{0xC0, 0xC0, 0xC0};
inline constexpr QColor kBevelLight{0xFF, 0xFF, 0xFF};
inline constexpr QColor kBevelShadow{0x80, 0x80, 0x80};
// The high score's sunken panel behind the record, and its title.
inline constexpr QColor kRecordPanel{0xCC, 0xCC, 0xCC};
inline constexpr QColor kHighScoreTitle{0x00, 0x00, 0xC0};
// The high score's buttons: light cyan, a paler edge, a darker edge when focused, black words.
inline constexpr QColor kHighScoreButton{0x80, 0xFF, 0xFF};
inline constexpr QColor kHighScoreButtonEdge{0xC0, 0xFF, 0xFF};
inline constexpr QColor kHighScoreButtonFocus{0x40, 0xA0, 0xA0};
inline constexpr QColor kHighScoreButtonText{0x00, 0x00, 0x00};

// The farewell window: a pale cyan (&H00FFFFC0&) behind a blue credit line.
inline constexpr QColor kFarewellBackground{0xC0, 0xFF, 0xFF};
inline constexpr QColor kFarewellCredit{0x00, 0x00, 0xFF};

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
