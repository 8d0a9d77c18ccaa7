#include "board/BoardLayout.h"

#include "platform/Twips.h"

#include <algorithm>

namespace korvi {

QRect TwipsRect::toPixels() const
{
    return twipsRect(left, top, width, height);
}

namespace {

// Normal board: the pool grid sits inside the board window under the lines, so poolClientTwips
// stays empty and whichLineLeft stays 0.
BoardLayout makeNormal()
{
    BoardLayout l;
    l.kind = BoardKind::Normal;
    l.clientTwips = QSize(5250, 10110);

    l.holeLeft = 2490;
    l.holeTop = 6780;
    l.linePitch = 480;
    l.keyLeft = 2070;
    l.keyTop = 6840;
    l.hiddenTop = 630;
    l.spareLeft = 4800;
    l.spareTop = 1860;
    l.bandLeft = 2430;

    l.lineNumberLeft1 = 690;
    l.lineNumberLeft2 = 570;
    l.lineNumberTop = 6780;
    l.columnLetterTop = 7200;

    l.menuButtonLeft = {210, 1680, 3180};
    l.menuButtonTop = 30;
    l.clockDigitLeft = {4620, 4800, 4980};
    l.clockDigitTop = 30;

    l.title = {450, 480, 1815, 855};
    l.titleFont = {QStringLiteral("Comic Sans MS"), 15.75, false, false};
    l.cover = {2550, 630, 1995, 375};
    l.lineLabelsVisible = true;
    l.lineTitle = {1200, 7590, 1050, 300};
    l.lineLabel = {2310, 7590, 1215, 300};
    l.validate = {3360, 7590, 1605, 330};
    l.shuffle = {2100, 8760, 1080, 360};
    l.shuffleOnBoard = true;

    l.poolLeft = 300;
    l.poolTop = 8040;
    l.poolColumns = 13;
    l.poolRows = 5;
    l.poolFreeRow = 2;
    // Row 2 leaves columns 5, 6 and 7 free, so poolSize is 13 * 5 - 3 = 62 pegs.
    l.poolFreeColumns = {5, 6, 7};

    l.validateSlots = {6, 7, 8};
    l.shuffleSlots = {9, 10, 11};

    l.hiddenFrame = {2430, 570, 2175, 495};
    l.boardFrame = {1050, 1440, 3555, 5775};
    l.separatorX = 2370;
    return l;
}

// Compact board: a smaller board window plus a separate pool window of poolClientTwips, with the
// line labels hidden and the shuffle button in the pool window.
BoardLayout makeCompact()
{
    BoardLayout l;
    l.kind = BoardKind::Compact;
    l.clientTwips = QSize(5310, 6870);
    l.poolClientTwips = QSize(2745, 4485);

    l.holeLeft = 2280;
    l.holeTop = 5610;
    l.linePitch = 420;
    l.keyLeft = 1860;
    l.keyTop = 5700;
    l.hiddenTop = 360;
    l.spareLeft = 4560;
    l.spareTop = 840;
    l.bandLeft = 2220;

    l.lineNumberLeft1 = 480;
    l.lineNumberLeft2 = 360;
    l.lineNumberTop = 5640;
    l.columnLetterTop = 6060;
    l.whichLineLeft = 4740;

    l.menuButtonLeft = {360, 1980, 3660};
    l.menuButtonTop = 0;
    l.clockDigitLeft = {4500, 4740, 4980};
    l.clockDigitTop = 420;

    l.title = {210, 390, 1935, 435};
    l.titleFont = {QStringLiteral("Comic Sans MS"), 12, false, false};
    l.cover = {2310, 360, 2115, 375};
    l.lineLabelsVisible = false;
    l.lineTitle = {1200, 7590, 1050, 300}; // kept, never shown
    l.lineLabel = {2310, 7590, 1215, 300};
    l.validate = {4530, 6000, 675, 435};
    l.shuffle = {1005, 2055, 705, 345};
    l.shuffleOnBoard = false;

    l.poolLeft = 270;
    l.poolTop = 240;
    l.poolColumns = 6;
    l.poolRows = 11;
    l.poolFreeRow = 5;
    // Row 5 leaves columns 2 and 3 free, so poolSize is 6 * 11 - 2 = 64 pegs.
    l.poolFreeColumns = {2, 3};

    // The two buttons use the same picture slots as on the normal board, but swapped.
    l.validateSlots = {9, 10, 11};
    l.shuffleSlots = {6, 7, 8};

    l.hiddenFrame = {2220, 300, 2175, 495};
    l.boardFrame = {840, 930, 3555, 5115};
    l.separatorX = 2150;
    return l;
}

} // namespace

const BoardLayout& boardLayout(BoardKind kind)
{
    // Function-local statics are built once, on the first call, even with threads, so the returned
    // reference stays valid.
    static const BoardLayout normal = makeNormal();
    static const BoardLayout compact = makeCompact();
    // Any kind other than Normal gets the compact layout.
    return kind == BoardKind::Normal ? normal : compact;
}

TwipsRect BoardLayout::hole(int index) const
{
    // The spare hole has its own position, apart from the grid of lines.
    if (index == kSpareHole) return {spareLeft, spareTop, kPegBoxTwips, kPegBoxTwips};
    const int line = index / kColumns + 1;
    const int column = index % kColumns;
    return {holeLeft + 420 * column, holeTop - linePitch * (line - 1), kPegBoxTwips, kPegBoxTwips};
}

TwipsRect BoardLayout::keyHole(int index) const
{
    const int line = index / kColumns + 1;
    const int slot = index % kColumns;
    // Key holes run leftward from keyLeft, 240 twips per slot, on the same line pitch as the
    // holes.
    return {keyLeft - 240 * slot, keyTop - linePitch * (line - 1), kKeyHoleWidthTwips, kKeyHoleHeightTwips};
}

TwipsRect BoardLayout::hiddenPeg(int column) const
{
    // Hidden pegs share the hole columns but sit on one fixed row at hiddenTop.
    return {holeLeft + 420 * column, hiddenTop, kPegBoxTwips, kPegBoxTwips};
}

TwipsRect BoardLayout::band(int line) const
{
    // The band starts 60 twips above the line's first hole; at a height of 495 it also reaches 60
    // twips below the 375-twip pegs.
    return {bandLeft, hole(holeIndex(line, 0)).top - 60, kBandWidthTwips, kBandHeightTwips};
}

TwipsRect BoardLayout::lineNumber(int line) const
{
    // The box ends at the same place for one and two digits, so the numbers line up on the right.
    const bool twoDigits = line >= 10;
    const int left = twoDigits ? lineNumberLeft2 : lineNumberLeft1;
    // On the normal board, two digits give left 570 and width 120 + 300 = 420, and one digit gives
    // left 690 and width 300, so both boxes end at 990.
    return {left, lineNumberTop - linePitch * (line - 1), (lineNumberLeft1 - left) + 300, 375};
}

TwipsRect BoardLayout::columnLetter(int column) const
{
    // The letter box starts 60 twips to the right of its hole's left edge.
    return {holeLeft + 60 + 420 * column, columnLetterTop, 255, 300};
}

TwipsRect BoardLayout::whichLine(int line) const
{
    // Uses keyTop, so each button lines up with its line's key holes; on the normal board
    // whichLineLeft is 0.
    return {whichLineLeft, keyTop - linePitch * (line - 1), kWhichLineTwips, kWhichLineTwips};
}

TwipsRect BoardLayout::menuButton(int k) const
{
    // at throws std::out_of_range for k outside 0..2.
    return {menuButtonLeft.at(k), menuButtonTop, kMenuButtonWidthTwips, kMenuButtonHeightTwips};
}

TwipsRect BoardLayout::clockDigit(int k) const
{
    return {clockDigitLeft.at(k), clockDigitTop, kClockDigitWidthTwips, kClockDigitHeightTwips};
}

std::vector<TwipsRect> BoardLayout::poolPegs() const
{
    std::vector<TwipsRect> pegs;
    for (int r = 0; r < poolRows; ++r) {
        for (int c = 0; c < poolColumns; ++c) {
            const bool free = r == poolFreeRow && std::find(poolFreeColumns.begin(), poolFreeColumns.end(),
                                                            c) != poolFreeColumns.end();
            // Free cells get no peg and no index, so indices run on without gaps; on the normal
            // board, row 2, column 8 gets index 26 + 5 = 31.
            if (!free)
                pegs.push_back(
                    {poolLeft + poolPitch * c, poolTop + poolPitch * r, kPegBoxTwips, kPegBoxTwips});
        }
    }
    return pegs;
}

int BoardLayout::poolSize() const
{
    // Counts each listed free column once, so it matches poolPegs().size() only while
    // poolFreeColumns holds distinct columns inside the grid.
    return poolColumns * poolRows - static_cast<int>(poolFreeColumns.size());
}

QColor lineNumberColour(int line)
{
    static constexpr std::array<unsigned int, 8> cycle = {0x00000000, 0x000000FF, 0x000080FF, 0x0000FFFF,
                                                          0x0000C000, 0x00C0C000, 0x00FF0000, 0x00FF00FF};
    return bgrColour(cycle.at(static_cast<std::size_t>((line - 1) % 8)));
}

QColor columnLetterColour(int column)
{
    static constexpr std::array<unsigned int, 5> colours = {0x00008000, 0x00808000, 0x00FF0000, 0x00FF00FF,
                                                            0x00000000};
    // at throws for a column outside 0..4.
    return bgrColour(colours.at(static_cast<std::size_t>(column)));
}

LabelFont lineNumberFont()
{
    return {QStringLiteral("Arial"), 14.25, true, false};
}
LabelFont columnLetterFont()
{
    return {QStringLiteral("MS Sans Serif"), 12, true, false};
}
LabelFont coverFont()
{
    return {QStringLiteral("Arial"), 14.25, true, true};
}
LabelFont lineLabelFont()
{
    return {QStringLiteral("Comic Sans MS"), 9.75, true, false};
}
QColor titleColour()
{
    return bgrColour(0x00FF0000);
}
QColor lineLabelColour()
{
    return bgrColour(0x000000C0);
}
QColor lineTitleColour()
{
    return bgrColour(0x00008000);
}

} // namespace korvi
