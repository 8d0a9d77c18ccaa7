#pragma once

#include "analysis/RowBits.h"
#include "rules/LiveSettings.h"
#include "rules/Row.h"

#include <cstdint>
#include <vector>

namespace korvi {

// The rows of a space that hold the same colours (as many pegs of each), in increasing order.
// Blacks and whites together depend on the colours only, not on their places.
struct ColourSet
{
    std::uint64_t counts = 0; // RowBits::counts of each of the rows
    unsigned colours = 0;     // bit k for each colour k held
    std::vector<std::uint16_t> rows;
};

// Every row a level can hide, in increasing order (colours compared from hole A to hole E), so
// that a smaller index is a smaller row. Built once per level and shared.
class CodeSpace
{
public:
    static const CodeSpace& of(Level level);

    Level level() const { return m_level; }
    int size() const { return static_cast<int>(m_rows.size()); }
    Row row(int index) const { return m_rows[static_cast<std::size_t>(index)]; }
    const RowBits& bits(int index) const { return m_bits[static_cast<std::size_t>(index)]; }
    // The index of a row of the space, or -1.
    int indexOf(Row row) const;
    // Bit k set for each colour k the level hides.
    unsigned alphabet() const { return m_alphabet; }
    const std::vector<ColourSet>& colourSets() const { return m_sets; }
    // Beginner and Normal hide five different colours.
    bool distinctColours() const { return m_level != Level::Expert; }

    CodeSpace(const CodeSpace&) = delete;
    CodeSpace& operator=(const CodeSpace&) = delete;

private:
    explicit CodeSpace(Level level);

    Level m_level;
    unsigned m_alphabet = 0;
    std::vector<Row> m_rows;
    std::vector<RowBits> m_bits;
    std::vector<std::int32_t> m_indexOfBase9; // -1 where the row is not in the space
    std::vector<ColourSet> m_sets;
};

} // namespace korvi
