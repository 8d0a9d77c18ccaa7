#pragma once

#include "analysis/Position.h"

#include <vector>

namespace korvi {

// The lines the solver plays, with their answers, to find `hidden` from an empty board; the last
// line is the hidden row. Empty when the level cannot hide that row.
std::vector<RecordedLine> solverGame(Level level, Row hidden);

} // namespace korvi
