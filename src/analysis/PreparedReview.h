#pragma once

#include "analysis/GameReview.h"

#include <future>
#include <optional>

namespace korvi {

// The review of the last game that ended, worked out on a thread of its own from the moment the
// game ends. A twelve-line Expert game takes some milliseconds, and up to a tenth of a second
// when the level's opening book is still empty or the machine is busy: the player should not
// wait for it when opening the review.
class PreparedReview
{
public:
    PreparedReview() = default;
    PreparedReview(const PreparedReview&) = delete;
    PreparedReview& operator=(const PreparedReview&) = delete;

    // Starts reviewing the game; a game without a validated line has nothing to review.
    void prepare(const GameRecord& game);
    // The game being reviewed, if any.
    const std::optional<GameRecord>& game() const { return m_game; }
    // Its review, waiting for the thread when it has not finished yet.
    const GameReview& review() const;

private:
    std::optional<GameRecord> m_game;
    std::shared_future<GameReview> m_review;
};

} // namespace korvi
