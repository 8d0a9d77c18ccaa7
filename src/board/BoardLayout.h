#pragma once

#include "board/Palette.h"
#include "rules/BoardModel.h"

#include <QColor>
#include <QRect>
#include <QSize>
#include <QString>
#include <array>
#include <vector>

namespace korvi {

// A rectangle in twips. Kept apart from QRect so that a twips value is never drawn as pixels.
struct TwipsRect
{
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    QRect toPixels() const;
    bool operator==(const TwipsRect&) const = default;
};

// A label's font as the board names it; the names are mapped to installed fonts at start.
struct LabelFont
{
    QString family;
    double pointSize = 8.25;
    bool bold = false;
    bool italic = false;
};

// Which pictures of the picture store Image1 a picture button shows.
struct ButtonSlots
{
    int normal = 0;
    int hover = 0;
    int pressed = 0;
};

// Everything that tells the two boards apart on screen, as data. One BoardWindow reads it.
// All positions are client coordinates in twips.
struct BoardLayout
{
    BoardKind kind = BoardKind::Normal;
    QSize clientTwips;     // the board window's client area
    QSize poolClientTwips; // the pool window (compact board only), else empty

    // Holes, key holes and hidden pegs: origin and pitch.
    int holeLeft = 0, holeTop = 0, linePitch = 0;
    int keyLeft = 0, keyTop = 0;
    int hiddenTop = 0;
    int spareLeft = 0, spareTop = 0;
    int bandLeft = 0;

    // Line numbers "1".."12": left for one digit and for two digits, top of line 1.
    int lineNumberLeft1 = 0, lineNumberLeft2 = 0, lineNumberTop = 0;
    int columnLetterTop = 0;
    int whichLineLeft = 0; // compact board only; 0 when absent

    std::array<int, 3> menuButtonLeft{};
    int menuButtonTop = 0;
    std::array<int, 3> clockDigitLeft{};
    int clockDigitTop = 0;

    TwipsRect title; // Label1 "KORVI"
    LabelFont titleFont;
    TwipsRect cover;                // CACHER
    bool lineLabelsVisible = false; // Label2 and QuelleLigne
    TwipsRect lineTitle;            // Label2: its left edge; the text ends at the line label
    TwipsRect lineLabel;            // QuelleLigne
    TwipsRect validate;             // btnOK
    TwipsRect shuffle;              // btnMELANGER, on the board or in the pool window
    bool shuffleOnBoard = true;

    // Pool grid: in the board (normal) or in the pool window (compact).
    int poolLeft = 0, poolTop = 0, poolPitch = 360;
    int poolColumns = 0, poolRows = 0;
    int poolFreeRow = 0;
    std::vector<int> poolFreeColumns;

    // Picture store slots of the two image buttons.
    ButtonSlots validateSlots;
    ButtonSlots shuffleSlots;

    // Decorations: green frame around the hidden row, red frame around the board with the
    // separator between key holes and holes.
    TwipsRect hiddenFrame;
    TwipsRect boardFrame;
    int separatorX = 0;

    // --- derived positions (twips) -------------------------------------------------------------
    TwipsRect hole(int index) const;    // 0..59, and the spare 60
    TwipsRect keyHole(int index) const; // 0..59
    TwipsRect hiddenPeg(int column) const;
    TwipsRect band(int line) const; // Tour on line 1..12
    TwipsRect lineNumber(int line) const;
    TwipsRect columnLetter(int column) const;
    TwipsRect whichLine(int line) const; // compact board only
    TwipsRect menuButton(int k) const;
    TwipsRect clockDigit(int k) const;
    // The pool pegs in array order: the grid row by row, leaving out the free cells.
    std::vector<TwipsRect> poolPegs() const;
    int poolSize() const;
};

const BoardLayout& boardLayout(BoardKind kind);

// Fixed sizes (twips).
inline constexpr int kPegBoxTwips = 375;
inline constexpr int kKeyHoleWidthTwips = 225;
inline constexpr int kKeyHoleHeightTwips = 195;
inline constexpr int kBandWidthTwips = 2175;
inline constexpr int kBandHeightTwips = 495;
inline constexpr int kMenuButtonWidthTwips = 1275;
inline constexpr int kMenuButtonHeightTwips = 285;
inline constexpr int kClockDigitWidthTwips = 195;
inline constexpr int kClockDigitHeightTwips = 345;
inline constexpr int kWhichLineTwips = 255;
inline constexpr int kCheatLeftTwips = 1020;
inline constexpr int kCheatTopTwips = 10080;
inline constexpr int kCheatWidthTwips = 3435;
inline constexpr int kCheatHeightTwips = 375;

// Line numbers cycle through eight colours; the column letters have one each.
QColor lineNumberColour(int line);
QColor columnLetterColour(int column);
LabelFont lineNumberFont();   // "Arial" 14.25 bold
LabelFont columnLetterFont(); // "MS Sans Serif" 12 bold
LabelFont coverFont();        // "Arial" 14.25 bold italic
LabelFont lineLabelFont();    // "Comic Sans MS" 9.75 bold
QColor titleColour();         // &H00FF0000&
QColor lineLabelColour();     // &H000000C0&
QColor lineTitleColour();     // &H00008000&

} // namespace korvi
