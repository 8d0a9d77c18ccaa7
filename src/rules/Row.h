#pragma once

#include "rules/LiveSettings.h"
#include "rules/Peg.h"

#include <QString>

#include <array>
#include <cstdint>

namespace korvi {

// A row of five colours (1..9), packed four bits a hole with hole A in the highest nibble, so
// that comparing two packed values compares the colours from hole A to hole E.
class Row
{
public:
    constexpr Row() = default;
    static constexpr Row fromColours(const std::array<int, kColumns>& colours)
    {
        Row r;
        for (int c = 0; c < kColumns; ++c)
            r.setColour(c, colours[static_cast<std::size_t>(c)]);
        return r;
    }
    static constexpr Row fromBits(std::uint32_t bits)
    {
        Row r;
        r.m_bits = bits;
        return r;
    }

    constexpr int colour(int column) const { return static_cast<int>((m_bits >> shift(column)) & 0xFu); }
    constexpr void setColour(int column, int colour)
    {
        m_bits = (m_bits & ~(0xFu << shift(column))) |
                 ((static_cast<std::uint32_t>(colour) & 0xFu) << shift(column));
    }
    constexpr std::array<int, kColumns> colours() const
    {
        std::array<int, kColumns> out{};
        for (int c = 0; c < kColumns; ++c)
            out[static_cast<std::size_t>(c)] = colour(c);
        return out;
    }
    constexpr std::uint32_t bits() const { return m_bits; }
    // Every hole holds a colour 1..9.
    constexpr bool isComplete() const
    {
        for (int c = 0; c < kColumns; ++c) {
            const int k = colour(c);
            if (k < kEmptyColour || k > kColourCount)
                return false;
        }
        return true;
    }

    // "12345": the colour numbers from hole A to hole E.
    QString toString() const;
    // The inverse of toString(); an invalid text gives an empty (incomplete) row.
    static Row fromString(const QString& text);

    constexpr auto operator<=>(const Row&) const = default;

private:
    static constexpr int shift(int column) { return 4 * (kColumns - 1 - column); }
    std::uint32_t m_bits = 0;
};

// The key pegs a line earns: blacks for the right colour in the right place, whites for a
// further colour of the hidden row that stands elsewhere.
struct Answer
{
    int blacks = 0;
    int whites = 0;

    // The 20 possible answers as 0..19, for tables indexed by answer. (4, 1) cannot happen.
    constexpr int index() const
    {
        // Answers with b blacks start after all those with fewer: sum over k<b of (6 - k).
        const int start = blacks * (13 - blacks) / 2; // 0, 6, 11, 15, 18, 20
        const int i = start + whites;
        return i >= 19 ? i - 1 : i; // skip (4, 1)
    }
    static constexpr int kCount = 20;
    constexpr bool isWin() const { return blacks == kColumns; }
    constexpr auto operator<=>(const Answer&) const = default;
};

// Scores a guess against the hidden row, as the board does when a line is validated. The
// empty hole counts as a colour like any other.
Answer score(Row hidden, Row guess);

// Whether a hidden row can be drawn at a level: Beginner, five different colours of the eight
// and no empty hole; Normal, five different colours of the nine (so the empty hole at most
// once); Expert, any colour in every hole.
bool allowed(Level level, Row row);

} // namespace korvi
