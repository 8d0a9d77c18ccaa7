#include "analysis/Partition.h"

#include <array>

namespace korvi {

namespace {

// Candidates counted between two looks at the running sum.
constexpr std::size_t kBlock = 256;
// Up to this many candidates, a one-byte tally per answer cannot overflow.
constexpr std::size_t kFew = 64;

} // namespace

// The bit counts are most of the work: where the processor has an instruction for them, a copy
// of this function uses it.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target_clones("popcnt", "default")))
#endif
std::uint64_t sumOfSquares(const RowBits& guess, const RowBits* candidates, std::size_t count,
                           std::uint64_t bound)
{
    // A few candidates: one small tally and a running sum cost less than preparing four.
    if (count <= kFew) {
        std::array<std::uint8_t, kAnswerKeys> few{};
        std::uint64_t sum = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const std::size_t key = static_cast<std::size_t>(answerKey(candidates[i], guess));
            sum += 2u * few[key] + 1u;
            ++few[key];
        }
        return sum;
    }
    // Four tallies side by side, so that neighbouring candidates with the same answer do not wait
    // for each other's increment.
    std::array<std::array<std::uint32_t, kAnswerKeys>, 4> tally{};
    std::uint64_t sum = 0;
    std::size_t i = 0;
    while (i < count) {
        const std::size_t end = count - i > kBlock ? i + kBlock : count;
        for (; i + 4 <= end; i += 4) {
            ++tally[0][static_cast<std::size_t>(answerKey(candidates[i], guess))];
            ++tally[1][static_cast<std::size_t>(answerKey(candidates[i + 1], guess))];
            ++tally[2][static_cast<std::size_t>(answerKey(candidates[i + 2], guess))];
            ++tally[3][static_cast<std::size_t>(answerKey(candidates[i + 3], guess))];
        }
        for (; i < end; ++i)
            ++tally[0][static_cast<std::size_t>(answerKey(candidates[i], guess))];
        sum = 0;
        for (std::size_t k = 0; k < kAnswerKeys; ++k) {
            const std::uint64_t n = std::uint64_t{tally[0][k]} + tally[1][k] + tally[2][k] + tally[3][k];
            sum += n * n;
        }
        if (sum > bound)
            return sum;
    }
    return sum;
}

} // namespace korvi
