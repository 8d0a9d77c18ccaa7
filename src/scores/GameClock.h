#pragma once

#include "rules/BoardModel.h"

namespace korvi {

// What one tick of the board's one-second timer did.
struct ClockTick
{
    enum class Kind { Waiting, Counting, Won, Lost, Idle };
    Kind kind = Kind::Idle;
    qint64 wonSeconds = 0; // the seconds of the game just won (Kind::Won)
};

// One tick of the board's clock (Timer1): waits for the first drag, counts whole seconds, and on
// the first tick after the game has ended stops; after a win it gives the time to the record
// check, which the caller runs.
ClockTick Timer1_Timer(BoardModel& model);

// Draws the three digits from the clock's text (count modulo 1000, zero-padded).
void Compter(ClockState& clock);

// The digits of the count itself (modulo 1000), whatever the clock's text says: a resumed game
// shows the count it goes on from while it waits for its first move.
void showCount(ClockState& clock);

// A new game started before the previous game's end tick first completes that tick, so no win
// is lost and no time carries over. Returns the tick it ran (Kind::Idle when nothing was pending).
ClockTick finishPendingEnd(BoardModel& model);

} // namespace korvi
