#pragma once

#include "rules/GameSnapshot.h"

#include <QByteArray>
#include <optional>

namespace korvi {

// saved-game.json: a running game, as the board held it when Korvi quit.
//   format        1; a file of any other format is not read
//   started       when the hidden row was drawn (ISO 8601, local with offset, to the millisecond)
//   level, board, timed
//   hidden        the hidden row enciphered with Korvi's cipher, like the record in KORVI.INI
//   holes, tags, keys   twelve strings of five digits, line 1 first: each hole's colour, its tag
//                 (0 open, 3 locked), and the key pegs (0 black, 1 white, 2 none)
//   pool          the pool's colours, one digit a peg
//   line, band, marker  the current line, the line of the band, the compact board's line marker
//   clock         {"count": whole seconds, "started": whether the first move had started it}
//   hints, cheat  as in the game record
// The validated lines of the record are the locked lines with their key pegs. What the board
// derives from these (the cover, the validate button, the clock's text and digits, the drag
// icons) is derived again when the file is read.
class SavedGameJson
{
public:
    static constexpr int kFormat = 1;

    // Nothing when the snapshot is not of a running game.
    static std::optional<QByteArray> encode(const GameSnapshot& game);
    // Nothing when the text is not such a file, is of another format, or describes a game the
    // board could not be playing: colours out of range, a line past 12, tags or key pegs that do
    // not follow the line, answers that do not match the hidden row, a pool of the wrong size, …
    static std::optional<GameSnapshot> decode(const QByteArray& text);
};

} // namespace korvi
