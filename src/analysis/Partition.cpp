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
std::uint64_t
sumOfSquares(const RowBits& guess, const RowBits* candidates, std::size_t count, std::uint64_t bound)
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
    // One tally and a running sum: the sum is checked against the bound after every candidate,
    // so a poor line is dropped as early as it can be.
    std::array<std::uint32_t, kAnswerKeys> tally{};
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const std::size_t key = static_cast<std::size_t>(answerKey(candidates[i], guess));
        sum += 2u * tally[key] + 1u;
        ++tally[key];
        if (sum > bound) return sum;
    }
    return sum;
}

} // namespace korvi
