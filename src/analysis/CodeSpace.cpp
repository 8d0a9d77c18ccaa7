/*
 * Lists, once per level, every row that level can hide, in increasing order, with each row's
 * scoring bits and an index table from any five-hole row to its place in the list. of() builds
 * each level's space on first use and hands out that one instance. The constructor counts through
 * every base-nine number, turns each into a row, keeps those the level allows, then groups the
 * kept rows by their colour counts into ColourSets. indexOf() reverses the numbering through
 * base9() and the table.
 */
#include "analysis/CodeSpace.h"

#include <map>

namespace korvi {

namespace {

constexpr int kAllRows = 59049; // 9^5

// Reads the row as a base-nine number, hole A first, each digit being the colour minus one; -1
// when a hole holds no colour of the range, so indexOf can reject it.
int base9(Row row)
{
    int n = 0;
    for (int c = 0; c < kColumns; ++c) {
        const int k = row.colour(c);
        if (k < kEmptyColour || k > kColourCount) return -1;
        n = n * kColourCount + (k - 1);
    }
    return n;
}

} // namespace

// Function-local statics are initialised once, even when threads call at once; any value that is
// not Beginner or Normal reaches the Expert space.
const CodeSpace& CodeSpace::of(Level level)
{
    // Each level is built on first use only.
    switch (level) {
    case Level::Beginner: {
        static const CodeSpace beginner(Level::Beginner);
        return beginner;
    }
    case Level::Normal: {
        static const CodeSpace normal(Level::Normal);
        return normal;
    }
    case Level::Expert:
        break;
    }
    static const CodeSpace expert(Level::Expert);
    return expert;
}

CodeSpace::CodeSpace(Level level) : m_level(level), m_indexOfBase9(kAllRows, -1)
{
    for (int k = kEmptyColour; k <= kColourCount; ++k) {
        // Beginner leaves the empty colour out of its alphabet.
        if (level != Level::Beginner || k != kEmptyColour) m_alphabet |= 1u << k;
    }
    // Base 9 with hole A as the most significant digit counts in increasing row order.
    for (int n = 0; n < kAllRows; ++n) {
        Row r;
        // Decodes n with the last hole as the least significant digit: n = 0 fills every hole with
        // the first colour, and n = 1 differs only in the last hole, one colour higher.
        for (int c = kColumns - 1, rest = n; c >= 0; --c, rest /= kColourCount)
            r.setColour(c, rest % kColourCount + 1);
        if (!allowed(level, r)) continue;
        m_indexOfBase9[static_cast<std::size_t>(n)] = static_cast<std::int32_t>(m_rows.size());
        m_rows.push_back(r);
        m_bits.push_back(rowBits(r));
    }

    std::map<std::uint64_t, std::size_t> setOf;
    for (std::size_t i = 0; i < m_rows.size(); ++i) {
        // Sets are numbered in the order their first row appears; since i rises, each set's rows
        // stay in increasing order.
        const auto [at, added] = setOf.try_emplace(m_bits[i].counts, m_sets.size());
        if (added) {
            ColourSet set;
            set.counts = m_bits[i].counts;
            for (int c = 0; c < kColumns; ++c)
                set.colours |= 1u << m_rows[i].colour(c);
            m_sets.push_back(set);
        }
        m_sets[at->second].rows.push_back(static_cast<std::uint16_t>(i));
    }
}

int CodeSpace::indexOf(Row row) const
{
    const int n = base9(row);
    return n < 0 ? -1 : m_indexOfBase9[static_cast<std::size_t>(n)];
}

} // namespace korvi
