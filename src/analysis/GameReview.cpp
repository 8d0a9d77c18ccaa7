/*
 * Replays a finished game twice: the player's lines, and the solver's own game on the same hidden
 * row. For each player line it records, from the position before the line, whether the line could
 * have been hidden, a best line and the player's line weighed alike, then the count after it. The
 * counts before and after each line form the two series.
 */
#include "analysis/GameReview.h"

#include "analysis/SolverGame.h"

namespace korvi {

namespace {

// The count before any line, then one count after each line, so the series is one longer than the
// lines.
std::vector<int> seriesOf(Level level, const std::vector<RecordedLine>& lines)
{
    Position position(level);
    std::vector<int> series{position.count()};
    for (const RecordedLine& line : lines) {
        position = position.after(line);
        series.push_back(position.count());
    }
    return series;
}

} // namespace

GameReview GameReview::of(const GameRecord& game)
{
    GameReview review;
    Position position(game.level);
    review.playerSeries.push_back(position.count());
    for (const RecordedLine& line : game.lines) {
        ReviewedLine reviewed;
        reviewed.played = line;
        reviewed.before = position.count();
        // The check and both weighings use the position before the line is applied.
        reviewed.check = LineCheck::of(position, line.guess);
        reviewed.best = bestLine(position);
        reviewed.player = evaluateLine(position, line.guess);
        position = position.after(line);
        reviewed.after = position.count();
        review.playerSeries.push_back(reviewed.after);
        if (review.certainAfter == 0 && reviewed.after == 1)
            review.certainAfter = static_cast<int>(review.lines.size()) + 1;
        review.lines.push_back(reviewed);
    }
    // An empty solver game when the level cannot hide the row, leaving a series of the starting
    // count alone.
    review.solverLines = solverGame(game.level, game.hidden);
    review.solverSeries = seriesOf(game.level, review.solverLines);
    return review;
}

} // namespace korvi
