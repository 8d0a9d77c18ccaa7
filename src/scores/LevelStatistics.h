#pragma once

#include "rules/Peg.h"

#include <QtGlobal>
#include <array>
#include <optional>

namespace korvi {

// How many games of one kind ended which way. Played counts every end, abandoned games too.
struct PlayCounts
{
    int played = 0;
    int won = 0;
    int lost = 0;
    int abandoned = 0;

    // Won games over played games, 0 when none was played.
    double winRate() const { return played > 0 ? double(won) / played : 0.0; }
    bool operator==(const PlayCounts&) const = default;
};

// The figures of one level. Games played with a hint or the cheat ("assisted") are counted apart
// and enter none of the other figures: the averages, the best time, the streaks and the chart
// describe unaided play only.
struct LevelStatistics
{
    PlayCounts unaided;
    PlayCounts assisted;

    std::optional<double> averageLines;   // of the won games; nothing before the first win
    std::optional<qint64> bestSeconds;    // of the timed wins
    std::optional<double> averageSeconds; // of the timed wins

    // Wins in a row, in the order the games were played. A loss or an abandon ends a streak; an
    // assisted game neither extends nor ends one, as if it had not been played.
    int currentStreak = 0; // the streak the latest games are on
    int longestStreak = 0;

    // wonByLines[n - 1]: the games won on line n.
    std::array<int, kLines> wonByLines{};

    bool operator==(const LevelStatistics&) const = default;
};

} // namespace korvi
