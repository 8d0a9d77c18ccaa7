#pragma once

#include "analysis/Position.h"

#include <array>

namespace korvi {

// Lines that split the candidates alike, so that a search needs to try one of each class: the
// smallest row of the class, which also wins the tie-break among them.
//
// Two kinds of colours are interchangeable. Colours no line has played yet: swapping them maps
// the candidates onto themselves. And colours no candidate holds ("dead"): a peg of one scores
// nothing, so any dead colour in its place splits the candidates the same way. A line with a dead
// peg is never a candidate itself, so the tie-break treats the whole class alike.
class GuessClasses
{
public:
    explicit GuessClasses(const Position& position);

    // Whether `guess` is the smallest row of its class.
    bool isRepresentative(Row guess) const;
    // Whether some row holding these colours (bit k for colour k) can be the smallest of its
    // class: its fresh and its dead colours must be the smallest ones.
    bool mayHoldRepresentative(unsigned colours) const;

private:
    bool m_distinct;
    unsigned m_dead = 0;
    unsigned m_fresh = 0; // never played and not dead
    std::array<int, kColourCount> m_deadList{};
    std::array<int, kColourCount> m_freshList{};
};

} // namespace korvi
