#pragma once

#include "analysis/RowBits.h"

#include <cstddef>
#include <cstdint>

namespace korvi {

// How well a line splits the candidates: the sum, over the answers it can earn, of the squared
// number of candidates that would give each answer. Divided by the number of candidates it is
// the expected number of candidates left after the line.
//
// The sum only grows as candidates are counted, so the count stops as soon as it exceeds
// `bound` and returns a value above it; pass UINT64_MAX for the exact sum.
std::uint64_t sumOfSquares(const RowBits& guess, const RowBits* candidates, std::size_t count,
                           std::uint64_t bound);

} // namespace korvi
