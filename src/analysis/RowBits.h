#pragma once

#include "rules/Row.h"

#include <array>
#include <bit>
#include <cstdint>

namespace korvi {

// A row as two bit sets, so that scoring two rows is two ANDs and two bit counts: one bit per
// (hole, colour) pair, and per colour one bit for each peg of it. The common bits of the first
// are the blacks; those of the second are the blacks and whites together.
struct RowBits
{
    std::uint64_t places = 0;
    std::uint64_t counts = 0;
};

constexpr RowBits rowBits(Row row)
{
    RowBits b;
    std::array<int, kColourCount + 1> seen{};
    for (int c = 0; c < kColumns; ++c) {
        const int k = row.colour(c);
        // No colour (and no nibble past the nine colours) ever scores.
        if (k < kEmptyColour || k > kColourCount) continue;
        b.places |= std::uint64_t{1} << (c * kColourCount + (k - 1));
        b.counts |= std::uint64_t{1} << ((k - 1) * kColumns + seen[static_cast<std::size_t>(k)]++);
    }
    return b;
}

// blacks * 6 + (blacks + whites): one key per answer, 0..35, cheaper to form than Answer::index().
inline int answerKey(const RowBits& hidden, const RowBits& guess)
{
    return std::popcount(hidden.places & guess.places) * 6 + std::popcount(hidden.counts & guess.counts);
}

inline constexpr int kAnswerKeys = 36;

constexpr int keyOf(Answer a)
{
    return a.blacks * 6 + a.blacks + a.whites;
}

constexpr Answer answerOfKey(int key)
{
    const int blacks = key / 6;
    return Answer{blacks, key % 6 - blacks};
}

} // namespace korvi
