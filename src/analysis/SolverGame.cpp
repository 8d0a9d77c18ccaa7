#include "analysis/SolverGame.h"

#include "analysis/BestLine.h"

namespace korvi {

std::vector<RecordedLine> solverGame(Level level, Row hidden)
{
    std::vector<RecordedLine> lines;
    Position position(level);
    if (!position.isCandidate(hidden)) return lines;
    // The hidden row stays a candidate, so every line shrinks the candidates or wins.
    for (;;) {
        const Row line = bestLine(position).row;
        const RecordedLine played{line, score(hidden, line)};
        lines.push_back(played);
        if (played.answer.isWin()) return lines;
        position = position.after(played);
    }
}

} // namespace korvi
