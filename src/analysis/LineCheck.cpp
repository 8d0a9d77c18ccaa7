/*
 * Tests a row against the level's rules and each validated line, naming the first line it
 * contradicts.
 */
#include "analysis/LineCheck.h"

namespace korvi {

LineCheck LineCheck::of(const Position& position, Row line)
{
    LineCheck check;
    check.levelCanHide = allowed(position.level(), line);
    const int first = position.firstContradiction(line);
    if (first >= 0) {
        check.fits = false;
        check.contradictedLine = first + 1;
        // Scores the validated line as if the tested row were hidden, giving the answer that line
        // would have had.
        check.wouldHaveGiven = score(line, position.lines()[static_cast<std::size_t>(first)].guess);
    }
    return check;
}

} // namespace korvi
