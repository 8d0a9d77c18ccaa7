// The search behind the best line. The rule is simple; making it fast is the work here: one row
// of each class of interchangeable lines, and the rows grouped by their colours, most promising
// group first, so that a lower bound per group skips most of them unseen.
#include "analysis/BestLine.h"

#include "analysis/GuessClasses.h"
#include "analysis/Partition.h"

#include <algorithm>
#include <array>
#include <bit>
#include <limits>

namespace korvi {

namespace {

// The least sum of squares of m candidates spread over k parts: as evenly as can be.
std::uint64_t evenSplit(std::uint64_t m, std::uint64_t k)
{
    const std::uint64_t q = m / k;
    const std::uint64_t r = m % k;
    return q * q * (k - r) + (q + 1) * (q + 1) * r;
}

// Answers with t pegs in all can differ only by their blacks: 0..t of them, and with five pegs
// not four (four blacks and a white cannot happen).
constexpr std::array<std::uint64_t, kColumns + 1> kSplits{1, 2, 3, 4, 5, 5};

// Up to this many candidates, they are weighed first, against each other.
constexpr int kFewCandidates = 100;

struct Group
{
    std::uint64_t counts;
    std::uint64_t size;
};

// The candidates by their colours, since blacks and whites together depend on nothing else.
std::vector<Group> colourGroups(const std::vector<RowBits>& cands)
{
    std::vector<std::uint64_t> counts;
    counts.reserve(cands.size());
    for (const RowBits& b : cands)
        counts.push_back(b.counts);
    std::sort(counts.begin(), counts.end());
    std::vector<Group> groups;
    for (std::uint64_t c : counts) {
        if (groups.empty() || groups.back().counts != c) groups.push_back({c, 0});
        ++groups.back().size;
    }
    return groups;
}

struct Lead
{
    std::uint64_t bound; // no row of the set does better
    const ColourSet* set;
};

// Every colour set that may hold a representative line, with its bound, smallest bound first.
std::vector<Lead> leads(const CodeSpace& space, const GuessClasses& classes, const std::vector<Group>& groups)
{
    std::vector<Lead> out;
    for (const ColourSet& set : space.colourSets()) {
        if (!classes.mayHoldRepresentative(set.colours)) continue;
        std::array<std::uint64_t, kColumns + 1> byTotal{};
        for (const Group& g : groups)
            byTotal[static_cast<std::size_t>(std::popcount(set.counts & g.counts))] += g.size;
        std::uint64_t bound = 0;
        for (std::size_t t = 0; t < byTotal.size(); ++t)
            bound += evenSplit(byTotal[t], kSplits[t]);
        out.push_back({bound, &set});
    }
    std::sort(out.begin(), out.end(), [](const Lead& a, const Lead& b) { return a.bound < b.bound; });
    return out;
}

} // namespace

LineChoice searchBestLine(const Position& position)
{
    const int n = position.count();
    if (n == 0) return {};
    // With one or two candidates, the smallest one splits them as well as any line can.
    if (n <= 2) return {position.candidate(0), static_cast<std::uint64_t>(n), n, true};

    const CodeSpace& space = position.space();
    const std::vector<RowBits> cands = position.candidateBits();
    std::vector<std::uint8_t> isCandidate(static_cast<std::size_t>(space.size()), 0);
    for (std::uint16_t i : position.candidates())
        isCandidate[i] = 1;
    const GuessClasses classes(position);

    int best = -1;
    std::uint64_t bestSum = std::numeric_limits<std::uint64_t>::max();
    bool bestIsCandidate = false;
    const auto weigh = [&](std::uint16_t i) {
        const bool candidate = isCandidate[i] != 0;
        // A line that is no candidate must do strictly better than a candidate.
        const std::uint64_t bound = bestIsCandidate && !candidate ? bestSum - 1 : bestSum;
        const std::uint64_t sum = sumOfSquares(space.bits(i), cands.data(), cands.size(), bound);
        if (sum > bound) return;
        // The rows do not come in order: an equal sum goes to a candidate, then to the smaller row.
        if (sum < bestSum || (candidate && !bestIsCandidate) || (candidate == bestIsCandidate && i < best)) {
            best = i;
            bestSum = sum;
            bestIsCandidate = candidate;
        }
    };

    // Among few candidates, one of them often splits all the others apart: no line can do better
    // than n, and on equal terms a candidate wins, so the search ends there.
    const bool fewFirst = n <= kFewCandidates;
    if (fewFirst) {
        for (std::uint16_t i : position.candidates()) {
            if (classes.isRepresentative(space.row(i))) weigh(i);
        }
        if (bestSum == static_cast<std::uint64_t>(n)) return {space.row(best), bestSum, n, true};
    }
    for (const Lead& lead : leads(space, classes, colourGroups(cands))) {
        // Once every candidate has been weighed and one leads, only a smaller sum can win.
        if (lead.bound > bestSum || (fewFirst && bestIsCandidate && lead.bound == bestSum)) break;
        for (std::uint16_t i : lead.set->rows) {
            // At the least sum there can be, only a smaller row can still win (every candidate
            // has been weighed, or the leader is one).
            if (bestSum == static_cast<std::uint64_t>(n) && (fewFirst || bestIsCandidate) && i > best) break;
            if ((fewFirst && isCandidate[i]) || !classes.isRepresentative(space.row(i))) continue;
            weigh(i);
        }
    }
    return {space.row(best), bestSum, n, bestIsCandidate};
}

} // namespace korvi
