#pragma once

// Shared by the analysis tests: the rules applied the long way, with score() and nothing else,
// as a yardstick for the solver.

#include "analysis/BestLine.h"

#include <array>
#include <limits>
#include <vector>

namespace korvi::test {

inline Row row(const char* text)
{
    return Row::fromString(QString::fromLatin1(text));
}

inline RecordedLine line(const char* guess, int blacks, int whites)
{
    return {row(guess), Answer{blacks, whites}};
}

inline std::vector<Row> allRows(Level level)
{
    std::vector<Row> rows;
    for (int n = 0; n < 59049; ++n) {
        std::array<int, kColumns> colours{};
        for (int c = kColumns - 1, rest = n; c >= 0; --c, rest /= 9)
            colours[static_cast<std::size_t>(c)] = rest % 9 + 1;
        const Row r = Row::fromColours(colours);
        if (allowed(level, r)) rows.push_back(r);
    }
    return rows;
}

inline std::vector<Row> bruteCandidates(Level level, const std::vector<RecordedLine>& lines)
{
    std::vector<Row> out;
    for (Row r : allRows(level)) {
        bool fits = true;
        for (const RecordedLine& l : lines)
            fits = fits && score(r, l.guess) == l.answer;
        if (fits) out.push_back(r);
    }
    return out;
}

inline std::uint64_t bruteSum(const std::vector<Row>& candidates, Row guess)
{
    std::array<std::uint64_t, Answer::kCount> parts{};
    for (Row c : candidates)
        ++parts[static_cast<std::size_t>(score(c, guess).index())];
    std::uint64_t sum = 0;
    for (std::uint64_t p : parts)
        sum += p * p;
    return sum;
}

// The best-line rule word for word: the smallest sum over every row of the level, a candidate
// on equal sums, then the smallest row.
inline LineChoice bruteBestLine(Level level, const std::vector<RecordedLine>& lines)
{
    const std::vector<Row> candidates = bruteCandidates(level, lines);
    LineChoice best;
    best.sumOfSquares = std::numeric_limits<std::uint64_t>::max();
    best.candidates = static_cast<int>(candidates.size());
    for (Row guess : allRows(level)) {
        const std::uint64_t sum = bruteSum(candidates, guess);
        const bool isCandidate = std::find(candidates.begin(), candidates.end(), guess) != candidates.end();
        if (sum < best.sumOfSquares || (sum == best.sumOfSquares && isCandidate && !best.isCandidate))
            best = {guess, sum, best.candidates, isCandidate};
    }
    return best;
}

} // namespace korvi::test
