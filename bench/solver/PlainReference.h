#pragma once

#include "analysis/BestLine.h"

namespace korvi::bench {

// The best-line rule done the plain way: every row of the level against every candidate, scored
// one pair at a time with score(), no symmetry and nothing prepared. The yardstick for the speedup
// and a check of the solver's choice.
LineChoice plainBestLine(const Position& position);

} // namespace korvi::bench
