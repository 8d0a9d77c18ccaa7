/*
 * Folds a history, oldest first, into per-level figures. Assisted games go only into their
 * assisted counts; unaided ones also feed the streaks, the per-line win counts and the sums that a
 * second pass turns into averages.
 */
#include "scores/GameStatistics.h"

#include <algorithm>

namespace korvi {

namespace {

void count(PlayCounts& counts, GameOutcome outcome)
{
    ++counts.played;
    switch (outcome) {
    case GameOutcome::Won:
        ++counts.won;
        break;
    case GameOutcome::Lost:
        ++counts.lost;
        break;
    case GameOutcome::Abandoned:
    case GameOutcome::Running: // never in a history; counted as what it would become
        ++counts.abandoned;
        break;
    }
}

} // namespace

GameStatistics::GameStatistics(const std::vector<GameRecord>& games)
{
    struct Sums
    {
        qint64 lines = 0;
        qint64 seconds = 0;
        int timedWins = 0;
    };
    // Running totals per level, needed only until the averages are taken in the second loop.
    std::array<Sums, 3> sums{};

    for (const GameRecord& g : games) {
        const std::size_t index = std::size_t(g.level);
        // A level outside the three slots is ignored, not counted.
        if (index >= m_levels.size()) continue;
        LevelStatistics& s = m_levels[index];
        // Assisted games neither extend nor break the unaided streak.
        if (g.assisted()) {
            count(s.assisted, g.outcome);
            continue;
        }
        count(s.unaided, g.outcome);
        if (g.outcome != GameOutcome::Won) {
            s.currentStreak = 0;
            continue;
        }
        // Example: won, won, lost, won gives a longest streak of 2 and a current one of 1.
        s.longestStreak = std::max(s.longestStreak, ++s.currentStreak);
        const int lines = int(g.lines.size());
        sums[index].lines += lines;
        // A win with a line count outside 1..kLines still counts in the line average but in no
        // bucket.
        if (lines >= 1 && lines <= kLines) ++s.wonByLines[std::size_t(lines - 1)];
        if (g.timed) {
            sums[index].seconds += g.seconds;
            ++sums[index].timedWins;
            // The first timed win seeds bestSeconds through value_or; later ones keep the minimum.
            s.bestSeconds = std::min(s.bestSeconds.value_or(g.seconds), g.seconds);
        }
    }

    for (std::size_t i = 0; i < m_levels.size(); ++i) {
        LevelStatistics& s = m_levels[i];
        // averageLines is over every unaided win, averageSeconds only over the timed ones; with
        // none, each keeps its default.
        if (s.unaided.won > 0) s.averageLines = double(sums[i].lines) / s.unaided.won;
        if (sums[i].timedWins > 0) s.averageSeconds = double(sums[i].seconds) / sums[i].timedWins;
    }
}

} // namespace korvi
