#pragma once

#include "analysis/CodeSpace.h"
#include "rules/GameRecord.h"

#include <cstdint>
#include <vector>

namespace korvi {

// What the validated lines of a game have told: the level and its lines with their answers, and
// the candidates, the rows of the level that would have given every line its answer.
class Position
{
public:
    explicit Position(Level level, const std::vector<RecordedLine>& lines = {});

    // The position once one more line has been validated.
    Position after(const RecordedLine& line) const;

    Level level() const { return m_level; }
    const CodeSpace& space() const { return *m_space; }
    const std::vector<RecordedLine>& lines() const { return m_lines; }
    // Indices into space(), in increasing order.
    const std::vector<std::uint16_t>& candidates() const { return m_candidates; }
    int count() const { return static_cast<int>(m_candidates.size()); }
    Row candidate(int i) const { return m_space->row(m_candidates[static_cast<std::size_t>(i)]); }

    // The candidates' bits, side by side for scoring.
    std::vector<RowBits> candidateBits() const;

    bool isCandidate(Row row) const;
    // The first line (0-based) that would not have had its answer had `row` been hidden, or -1.
    int firstContradiction(Row row) const;
    // Bit k set for each colour some line has played.
    unsigned coloursPlayed() const;

private:
    Level m_level;
    const CodeSpace* m_space;
    std::vector<RecordedLine> m_lines;
    std::vector<std::uint16_t> m_candidates;
};

} // namespace korvi
