#include "analysis/GuessClasses.h"

#include <bit>

namespace korvi {

namespace {

void listColours(unsigned mask, std::array<int, kColourCount>& out)
{
    std::size_t n = 0;
    for (int k = kEmptyColour; k <= kColourCount; ++k) {
        if (mask & (1u << k)) out[n++] = k;
    }
}

} // namespace

GuessClasses::GuessClasses(const Position& position) : m_distinct(position.space().distinctColours())
{
    const CodeSpace& space = position.space();
    unsigned held = 0;
    for (std::uint16_t i : position.candidates()) {
        const Row r = space.row(i);
        for (int c = 0; c < kColumns; ++c)
            held |= 1u << r.colour(c);
    }
    m_dead = space.alphabet() & ~held;
    m_fresh = space.alphabet() & ~position.coloursPlayed() & ~m_dead;
    listColours(m_dead, m_deadList);
    listColours(m_fresh, m_freshList);
}

bool GuessClasses::mayHoldRepresentative(unsigned colours) const
{
    // The colours of a kind that a set holds must be the first ones of that kind: the lowest set
    // bits. Where colours may repeat, dead pegs all take the first dead colour.
    const auto lowest = [](unsigned held, unsigned kind) {
        const unsigned mask = held & kind;
        unsigned expected = 0;
        unsigned rest = kind;
        for (int n = std::popcount(mask); n > 0; --n) {
            expected |= rest & (~rest + 1);
            rest &= rest - 1;
        }
        return mask == expected;
    };
    if (!lowest(colours, m_fresh)) return false;
    if (m_distinct) return lowest(colours, m_dead);
    return std::popcount(colours & m_dead) <= 1 && lowest(colours, m_dead);
}

bool GuessClasses::isRepresentative(Row guess) const
{
    std::size_t nextDead = 0;
    std::size_t nextFresh = 0;
    unsigned freshSeen = 0;
    for (int c = 0; c < kColumns; ++c) {
        const int k = guess.colour(c);
        const unsigned bit = 1u << k;
        if (m_dead & bit) {
            // Dead pegs take the smallest dead colours: all the first one when colours may repeat.
            const int expected = m_deadList[m_distinct ? nextDead++ : 0];
            if (k != expected) return false;
        } else if ((m_fresh & bit) && !(freshSeen & bit)) {
            // Fresh colours come in increasing order of their first appearance.
            if (k != m_freshList[nextFresh++]) return false;
            freshSeen |= bit;
        }
    }
    return true;
}

} // namespace korvi
