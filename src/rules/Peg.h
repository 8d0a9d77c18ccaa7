#pragma once

namespace korvi {

// A colour is an index 1..9 (1 is the empty hole); 0 means "no picture", a hidden peg that was
// never drawn, and equals no colour.
inline constexpr int kNoColour = 0;
inline constexpr int kEmptyColour = 1;
inline constexpr int kColourCount = 9;

// Tags keep the numbers the rules compare against.
enum class Tag { Open = 0, Mark = 1, Locked = 3, Pool = 4 };

// Key pegs, in the order of the board's key-peg pictures.
enum class KeyPeg { Black = 0, White = 1, Blank = 2 };

struct Peg
{
    int colour = kNoColour;
    Tag tag = Tag::Open;
};

// Names a peg that can be dragged: a hole of the board (0..60, 60 being the spare) or a pool peg.
struct PegRef
{
    enum class Kind { Hole, Pool };
    Kind kind = Kind::Hole;
    int index = 0;

    static PegRef hole(int i) { return {Kind::Hole, i}; }
    static PegRef pool(int i) { return {Kind::Pool, i}; }
    bool operator==(const PegRef&) const = default;
};

inline constexpr int kLines = 12;
inline constexpr int kColumns = 5;
inline constexpr int kHoles = kLines * kColumns; // 60
inline constexpr int kSpareHole = 60;

inline constexpr int holeIndex(int line, int column) { return (line - 1) * kColumns + column; }

} // namespace korvi
