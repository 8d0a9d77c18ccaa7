#pragma once

#include "analysis/BestLine.h"

#include <optional>

namespace korvi {

// The solver's first line of each level and its second line after each answer. They cost the
// most to search (the most candidates, the fewest colours already played), so each is searched
// once, on first use, and kept in memory for the rest of the run.
class OpeningBook
{
public:
    // The book's line for an empty position, or for one whose only line is the book's first line.
    static std::optional<LineChoice> lookup(const Position& position);
    // Fills the book of a level at once (a benchmark, or a window that wants no wait later).
    static void prepare(Level level);
};

} // namespace korvi
