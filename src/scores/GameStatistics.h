#pragma once

#include "rules/GameRecord.h"
#include "scores/LevelStatistics.h"

#include <array>
#include <vector>

namespace korvi {

// The statistics window's figures, level by level, drawn from a history (oldest game first).
class GameStatistics
{
public:
    GameStatistics() = default;
    explicit GameStatistics(const std::vector<GameRecord>& games);

    const LevelStatistics& level(Level level) const { return m_levels.at(std::size_t(level)); }

private:
    std::array<LevelStatistics, 3> m_levels{};
};

} // namespace korvi
