/*
 * Finds what every candidate shares: the colours each one holds, the colours none holds, and each
 * hole whose colour is the same in all of them.
 */
#include "analysis/PositionFacts.h"

namespace korvi {

PositionFacts PositionFacts::of(const Position& position)
{
    PositionFacts facts;
    facts.candidates = position.count();
    // With no candidate the lists stay empty and placed keeps its starting values.
    if (facts.candidates == 0) return facts;

    // Starts full and keeps, by AND, only colours every candidate holds; inSome gathers by OR
    // colours any candidate holds.
    unsigned inEvery = ~0u;
    unsigned inSome = 0;
    const Row first = position.candidate(0);
    std::array<bool, kColumns> samePlace{true, true, true, true, true};
    for (int i = 0; i < facts.candidates; ++i) {
        const Row r = position.candidate(i);
        unsigned held = 0;
        for (int c = 0; c < kColumns; ++c) {
            held |= 1u << r.colour(c);
            // A hole stays placed only while each candidate matches the first one there:
            // candidates with colour 3 and then 4 in hole A leave hole A open.
            samePlace[static_cast<std::size_t>(c)] =
                samePlace[static_cast<std::size_t>(c)] && r.colour(c) == first.colour(c);
        }
        inEvery &= held;
        inSome |= held;
    }
    for (int k = kEmptyColour; k <= kColourCount; ++k) {
        if (inEvery & (1u << k)) facts.present.push_back(k);
        if (!(inSome & (1u << k))) facts.absent.push_back(k);
    }
    for (int c = 0; c < kColumns; ++c) {
        if (samePlace[static_cast<std::size_t>(c)])
            facts.placed[static_cast<std::size_t>(c)] = first.colour(c);
    }
    return facts;
}

} // namespace korvi
