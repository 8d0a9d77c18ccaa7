/*
 * Each row of the level's code space is scored against every candidate of the position. The rule
 * counts how many candidates give each answer and keeps the row whose squared counts add up to the
 * least. On a tie, a candidate row replaces a non-candidate; otherwise the earliest row in space
 * order stays.
 */
#include "PlainReference.h"

#include <array>
#include <limits>

namespace korvi::bench {

LineChoice plainBestLine(const Position& position)
{
    const CodeSpace& space = position.space();
    const int n = position.count();
    LineChoice best;
    best.sumOfSquares = std::numeric_limits<std::uint64_t>::max();
    best.candidates = n;
    for (int i = 0; i < space.size(); ++i) {
        const Row guess = space.row(i);
        std::array<std::uint64_t, Answer::kCount> parts{};
        bool candidate = false;
        for (int c = 0; c < n; ++c) {
            const Row hidden = position.candidate(c);
            ++parts[static_cast<std::size_t>(score(hidden, guess).index())];
            candidate = candidate || hidden == guess;
        }
        std::uint64_t sum = 0;
        for (std::uint64_t p : parts)
            sum += p * p;
        if (sum < best.sumOfSquares || (sum == best.sumOfSquares && candidate && !best.isCandidate)) {
            best.row = guess;
            best.sumOfSquares = sum;
            best.isCandidate = candidate;
        }
    }
    return best;
}

} // namespace korvi::bench
