#include "analysis/Partition.h"

#include <array>

namespace korvi {

// The bit counts are most of the work: where the processor has an instruction for them, a copy
// of this function uses it.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
__attribute__((target_clones("popcnt", "default")))
#endif
std::uint64_t
sumOfSquares(const RowBits& guess, const RowBits* candidates, std::size_t count, std::uint64_t bound)
{
    // One tally and a running sum: the sum is checked against the bound after every candidate,
    // so a poor line is dropped as early as it can be. No space holds 65 536 rows, so two bytes
    // per answer are enough.
    std::array<std::uint16_t, kAnswerKeys> tally{};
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
