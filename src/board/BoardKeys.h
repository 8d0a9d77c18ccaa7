#pragma once

#include <span>

namespace korvi {

// What a key of the board does. The letters H and R and Ctrl+T stay free for the hint and the
// game review.
enum class BoardKeyId {
    CursorLeft,
    CursorRight,
    CursorFirst,
    CursorLast,
    PutColour, // the row's colour into the hole under the cursor, then one hole right
    Empty,     // the hole under the cursor back to the empty colour
    EmptyBack, // the same, then one hole left
    Validate,
    Shuffle,
    CopyLine,
    Notepad,
    Escape // closes the notepad
};

// One key of the board: its action, the colour it puts (PutColour only) and its key sequences
// in portable text, separated by "; ".
struct BoardKey
{
    BoardKeyId id;
    int colour;
    const char* keys;
};

// Every key of the board; the board's QActions are made from this table.
std::span<const BoardKey> boardKeys();

} // namespace korvi
