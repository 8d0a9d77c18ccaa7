#pragma once

#include "analysis/Position.h"

namespace korvi {

// A line held against the answers so far: could it be the hidden row?
struct LineCheck
{
    bool fits = true;         // every validated line would have had its answer
    int contradictedLine = 0; // else the first line (1..12) that rules it out
    Answer wouldHaveGiven;    // the answer that line would have had, were this row hidden
    bool levelCanHide = true; // the level hides rows like it (Beginner: no empty hole, ...)

    bool couldBeHidden() const { return fits && levelCanHide; }

    static LineCheck of(const Position& position, Row line);
};

} // namespace korvi
