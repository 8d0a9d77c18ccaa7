/*
 * Holds the board's key table as one constant array and hands it out as a read-only view. Each
 * entry pairs an action with the colour it puts and its key sequences; the nine PutColour entries
 * differ only in their colour, 1 to 9, and every other entry carries colour 0.
 */
#include "board/BoardKeys.h"

#include <array>

namespace korvi {

namespace {

// Digits from the keypad count as well: a player entering a row by numbers uses either.
constexpr std::array kKeys{
    BoardKey{BoardKeyId::CursorLeft, 0, "Left"},
    BoardKey{BoardKeyId::CursorRight, 0, "Right"},
    BoardKey{BoardKeyId::CursorFirst, 0, "Home"},
    BoardKey{BoardKeyId::CursorLast, 0, "End"},
    BoardKey{BoardKeyId::PutColour, 1, "1; Num+1"},
    BoardKey{BoardKeyId::PutColour, 2, "2; Num+2"},
    BoardKey{BoardKeyId::PutColour, 3, "3; Num+3"},
    BoardKey{BoardKeyId::PutColour, 4, "4; Num+4"},
    BoardKey{BoardKeyId::PutColour, 5, "5; Num+5"},
    BoardKey{BoardKeyId::PutColour, 6, "6; Num+6"},
    BoardKey{BoardKeyId::PutColour, 7, "7; Num+7"},
    BoardKey{BoardKeyId::PutColour, 8, "8; Num+8"},
    BoardKey{BoardKeyId::PutColour, 9, "9; Num+9"},
    BoardKey{BoardKeyId::Empty, 0, "Del; Num+Del"},
    BoardKey{BoardKeyId::EmptyBack, 0, "Backspace"},
    BoardKey{BoardKeyId::Validate, 0, "Return; Enter; Num+Enter"},
    BoardKey{BoardKeyId::Shuffle, 0, "S"},
    BoardKey{BoardKeyId::CopyLine, 0, "C"},
    BoardKey{BoardKeyId::Notepad, 0, "N"},
    BoardKey{BoardKeyId::Escape, 0, "Esc"},
};

} // namespace

std::span<const BoardKey> boardKeys()
{
    // The span views the static array itself, so it stays valid for the whole program and nothing
    // is copied.
    return kKeys;
}

} // namespace korvi
