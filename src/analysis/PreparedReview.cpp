/*
 * Starts a game's review on a thread of its own and hands it out, waiting if unfinished.
 */
#include "analysis/PreparedReview.h"

namespace korvi {

void PreparedReview::prepare(const GameRecord& game)
{
    if (game.lines.empty()) {
        m_game.reset();
        m_review = {};
        return;
    }
    m_game = game;
    // The game is captured by copy, so the thread works on its own record; sharing the future lets
    // a const review() call get() more than once.
    m_review = std::async(std::launch::async, [game] { return GameReview::of(game); }).share();
}

const GameReview& PreparedReview::review() const
{
    static const GameReview none;
    // Blocks until the thread finishes; with no game prepared, an empty review is returned.
    return m_review.valid() ? m_review.get() : none;
}

} // namespace korvi
