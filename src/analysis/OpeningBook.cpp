/*
 * Keeps, per level, the searched first line and one second line per answer to it, each searched
 * only when first asked for. Both lookup() and prepare() hold the level's mutex while searching,
 * so a second caller waits rather than searching again. A second line is only served after a
 * position whose single line is the book's first row.
 */
#include "analysis/OpeningBook.h"

#include <array>
#include <mutex>

namespace korvi {

namespace {

struct LevelBook
{
    // Guards both first and second of this level.
    std::mutex mutex;
    std::optional<LineChoice> first;
    std::array<std::optional<LineChoice>, Answer::kCount> second;
};

LevelBook& bookOf(Level level)
{
    static std::array<LevelBook, 3> books;
    return books[static_cast<std::size_t>(level)];
}

const LineChoice& firstLine(LevelBook& book, Level level)
{
    if (!book.first) book.first = searchBestLine(Position(level));
    return *book.first;
}

const LineChoice& secondLine(LevelBook& book, const Position& position)
{
    // Indexed by the first line's answer alone, which holds only because lookup checks that the
    // first line was the book's row.
    std::optional<LineChoice>& entry =
        book.second[static_cast<std::size_t>(position.lines()[0].answer.index())];
    if (!entry) entry = searchBestLine(position);
    return *entry;
}

} // namespace

std::optional<LineChoice> OpeningBook::lookup(const Position& position)
{
    const std::size_t played = position.lines().size();
    // Past the second line the book has nothing; the caller must search itself.
    if (played > 1) return std::nullopt;
    LevelBook& book = bookOf(position.level());
    const std::lock_guard lock(book.mutex);
    const LineChoice& first = firstLine(book, position.level());
    if (played == 0) return first;
    if (position.lines()[0].guess != first.row) return std::nullopt;
    return secondLine(book, position);
}

void OpeningBook::prepare(Level level)
{
    LevelBook& book = bookOf(level);
    const std::lock_guard lock(book.mutex);
    const Position empty(level);
    const LineChoice& first = firstLine(book, level);
    for (int b = 0; b <= kColumns; ++b) {
        for (int w = 0; b + w <= kColumns; ++w) {
            // Four blacks and one white cannot happen: the one misplaced peg would have only its
            // own hole left.
            if (b == kColumns - 1 && w == 1) continue;
            const Position after = empty.after({first.row, Answer{b, w}});
            // Answers that leave no candidate can never come, so they are not searched.
            if (after.count() > 0) secondLine(book, after);
        }
    }
}

} // namespace korvi
