#pragma once

#include "rules/GameRecord.h"

#include <QByteArray>
#include <QByteArrayView>
#include <optional>

namespace korvi {

// One finished game as one line of history.jsonl: a compact JSON object, e.g.
// {"board":"normal","cheat":false,"date":"2024-05-01T14:03:22+02:00","hidden":"23456",
//  "hints":0,"level":"normal","lines":["12345 0 4","23456 5 0"],"linesUsed":2,
//  "result":"won","seconds":41,"timed":true}
// "seconds" is written for timed games only. Each line of "lines" is the guess (colours of holes
// A to E), then its blacks and whites. The start time is kept to the second, with the offset it
// was written with.
class HistoryLine
{
public:
    // Without the line break.
    static QByteArray encode(const GameRecord& game);
    // Nothing when the text is not such an object, a value is missing or of the wrong type, or
    // the game it describes could not have been played (see isPossible).
    static std::optional<GameRecord> decode(QByteArrayView line);

    // A finished game the board could have played: a valid start time, a hidden row drawn at its
    // level, at most twelve lines of colours 1..9 each answered as score() answers it, a win only
    // on the last line of a won game, twelve lines in a lost game and fewer in an abandoned one,
    // no negative counts, and no time in an untimed game.
    static bool isPossible(const GameRecord& game);
};

} // namespace korvi
