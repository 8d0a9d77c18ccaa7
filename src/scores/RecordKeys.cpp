/*
 * Maps levels, boards and outcomes to the fixed words of Korvi's data files and back. Each kind
 * has its own constant table of pairs, searched in order. The forward functions give the word, and
 * the From functions give the value, or nothing for an unknown word.
 */
#include "scores/RecordKeys.h"

#include <array>
#include <utility>

namespace korvi::RecordKeys {

namespace {

// Returns an empty string for a value the table lacks.
template <typename E, std::size_t N>
QString keyOf(const std::array<std::pair<E, const char*>, N>& table, E value)
{
    for (const auto& [e, key] : table) {
        if (e == value) return QLatin1StringView(key);
    }
    return {};
}

// The comparison is exact and case-sensitive, so "Won" or " won" gives nothing.
template <typename E, std::size_t N>
std::optional<E> valueOf(const std::array<std::pair<E, const char*>, N>& table, QAnyStringView key)
{
    for (const auto& [e, k] : table) {
        if (QAnyStringView::equal(key, QLatin1StringView(k))) return e;
    }
    return std::nullopt;
}

// The tables are kept separate so that "normal" stays unambiguous: read as a level it gives
// Level::Normal, read as a board it gives BoardKind::Normal.
constexpr std::array<std::pair<Level, const char*>, 3> kLevels{
    {{Level::Beginner, "beginner"}, {Level::Normal, "normal"}, {Level::Expert, "expert"}}};
constexpr std::array<std::pair<BoardKind, const char*>, 2> kBoards{
    {{BoardKind::Normal, "normal"}, {BoardKind::Compact, "compact"}}};
constexpr std::array<std::pair<GameOutcome, const char*>, 4> kOutcomes{{{GameOutcome::Won, "won"},
                                                                        {GameOutcome::Lost, "lost"},
                                                                        {GameOutcome::Abandoned, "abandoned"},
                                                                        {GameOutcome::Running, "running"}}};

} // namespace

QString level(Level value)
{
    return keyOf(kLevels, value);
}
QString board(BoardKind value)
{
    return keyOf(kBoards, value);
}
QString outcome(GameOutcome value)
{
    return keyOf(kOutcomes, value);
}

std::optional<Level> levelFrom(QAnyStringView key)
{
    return valueOf(kLevels, key);
}
std::optional<BoardKind> boardFrom(QAnyStringView key)
{
    return valueOf(kBoards, key);
}
std::optional<GameOutcome> outcomeFrom(QAnyStringView key)
{
    return valueOf(kOutcomes, key);
}

} // namespace korvi::RecordKeys
