#include "analysis/BestLine.h"

#include "analysis/GuessClasses.h"
#include "analysis/OpeningBook.h"
#include "analysis/Partition.h"

#include <limits>

namespace korvi {

namespace {

std::vector<RowBits> candidateBits(const Position& position)
{
    std::vector<RowBits> out;
    out.reserve(position.candidates().size());
    for (std::uint16_t i : position.candidates())
        out.push_back(position.space().bits(i));
    return out;
}

} // namespace

LineChoice bestLine(const Position& position)
{
    if (const std::optional<LineChoice> booked = OpeningBook::lookup(position))
        return *booked;
    return searchBestLine(position);
}

LineChoice searchBestLine(const Position& position)
{
    const int n = position.count();
    if (n == 0)
        return {};
    // With one or two candidates, the smallest one splits them as well as any line can.
    if (n <= 2)
        return {position.candidate(0), static_cast<std::uint64_t>(n), n, true};

    const CodeSpace& space = position.space();
    const std::vector<RowBits> cands = candidateBits(position);
    std::vector<bool> isCandidate(static_cast<std::size_t>(space.size()), false);
    for (std::uint16_t i : position.candidates())
        isCandidate[i] = true;
    const GuessClasses classes(position);

    int best = -1;
    std::uint64_t bestSum = std::numeric_limits<std::uint64_t>::max();
    bool bestIsCandidate = false;
    for (int i = 0; i < space.size(); ++i) {
        if (!classes.isRepresentative(space.row(i)))
            continue;
        const std::uint64_t sum = sumOfSquares(space.bits(i), cands.data(), cands.size(), bestSum);
        if (sum > bestSum)
            continue;
        const bool candidate = isCandidate[static_cast<std::size_t>(i)];
        // Rows come in increasing order: an equal later row wins only by being a candidate.
        if (sum < bestSum || (candidate && !bestIsCandidate)) {
            best = i;
            bestSum = sum;
            bestIsCandidate = candidate;
            // Every candidate alone in its part, and a candidate: nothing later can do better.
            if (bestSum == static_cast<std::uint64_t>(n) && bestIsCandidate)
                break;
        }
    }
    return {space.row(best), bestSum, n, bestIsCandidate};
}

LineChoice evaluateLine(const Position& position, Row line)
{
    const std::vector<RowBits> cands = candidateBits(position);
    const std::uint64_t sum =
        sumOfSquares(rowBits(line), cands.data(), cands.size(), std::numeric_limits<std::uint64_t>::max());
    return {line, sum, position.count(), position.isCandidate(line)};
}

} // namespace korvi
