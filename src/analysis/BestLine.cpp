/*
 * bestLine serves a position from the opening book when it holds one and searches otherwise.
 * evaluateLine weighs any given row in full.
 */
#include "analysis/BestLine.h"

#include "analysis/OpeningBook.h"
#include "analysis/Partition.h"

#include <limits>

namespace korvi {

LineChoice bestLine(const Position& position)
{
    if (const std::optional<LineChoice> booked = OpeningBook::lookup(position)) return *booked;
    return searchBestLine(position);
}

LineChoice evaluateLine(const Position& position, Row line)
{
    const std::vector<RowBits> cands = position.candidateBits();
    // The largest possible bound lets nothing cut the sum short.
    const std::uint64_t sum =
        sumOfSquares(rowBits(line), cands.data(), cands.size(), std::numeric_limits<std::uint64_t>::max());
    return {line, sum, position.count(), position.isCandidate(line)};
}

} // namespace korvi
