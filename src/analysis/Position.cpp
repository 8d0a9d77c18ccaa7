/*
 * Holds what the validated lines have told: a level, its lines, and the sorted indices of the rows
 * in the level's space that would have given every line its answer. The constructor starts from
 * the whole space and filters once per line; after() copies and filters by one more line. The
 * candidate indices stay in increasing order, which isCandidate's binary search needs.
 */
#include "analysis/Position.h"

#include <algorithm>

namespace korvi {

namespace {

// Keeps the candidates that give `line` its answer.
std::vector<std::uint16_t> filter(const CodeSpace& space, const std::vector<std::uint16_t>& from,
                                  const RecordedLine& line)
{
    const RowBits guess = rowBits(line.guess);
    // keyOf forms blacks * 6 + blacks + whites, the same number answerKey forms from the common
    // place bits and the common count bits, so the two compare directly.
    const int key = keyOf(line.answer);
    std::vector<std::uint16_t> out;
    out.reserve(from.size());
    // Walking in order keeps the kept indices increasing.
    for (std::uint16_t i : from) {
        if (answerKey(space.bits(i), guess) == key) out.push_back(i);
    }
    return out;
}

} // namespace

Position::Position(Level level, const std::vector<RecordedLine>& lines)
    : m_level(level), m_space(&CodeSpace::of(level))
{
    // Every index of the space, 0 to size - 1, is a candidate before any line.
    m_candidates.resize(static_cast<std::size_t>(m_space->size()));
    for (int i = 0; i < m_space->size(); ++i)
        m_candidates[static_cast<std::size_t>(i)] = static_cast<std::uint16_t>(i);
    for (const RecordedLine& line : lines) {
        m_candidates = filter(*m_space, m_candidates, line);
        m_lines.push_back(line);
    }
}

Position Position::after(const RecordedLine& line) const
{
    // Copies the whole position, then narrows only the copy; this position is unchanged.
    Position next(*this);
    next.m_candidates = filter(*m_space, m_candidates, line);
    next.m_lines.push_back(line);
    return next;
}

std::vector<RowBits> Position::candidateBits() const
{
    std::vector<RowBits> out;
    out.reserve(m_candidates.size());
    for (std::uint16_t i : m_candidates)
        out.push_back(m_space->bits(i));
    return out;
}

bool Position::isCandidate(Row row) const
{
    const int index = m_space->indexOf(row);
    // Rows outside the level's space give -1 and are never candidates.
    return index >= 0 &&
           std::binary_search(m_candidates.begin(), m_candidates.end(), static_cast<std::uint16_t>(index));
}

int Position::firstContradiction(Row row) const
{
    for (std::size_t i = 0; i < m_lines.size(); ++i) {
        // The row takes the hidden row's place: the line's guess is scored against it and compared
        // with the recorded answer.
        if (score(row, m_lines[i].guess) != m_lines[i].answer) return static_cast<int>(i);
    }
    return -1;
}

unsigned Position::coloursPlayed() const
{
    unsigned played = 0;
    for (const RecordedLine& line : m_lines) {
        for (int c = 0; c < kColumns; ++c)
            played |= 1u << line.guess.colour(c);
    }
    // Bit 0 is left out whatever colours the lines hold.
    return played & ~1u;
}

} // namespace korvi
