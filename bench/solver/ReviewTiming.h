#pragma once

#include "rules/GameRecord.h"

#include <vector>

namespace korvi::bench {

// How long the review of one finished game takes (GameReview::of, as the review thread runs it).
struct ReviewTiming
{
    std::vector<int> candidatesBefore; // rows still possible before each line of the game
    double firstMs = 0.0;              // the first review: it may fill the opening book's first line
    double medianMs = 0.0;             // processor time of this thread, median of every run
    double medianWallMs = 0.0;
};

// A lost Expert game of twelve lines by a poor player: each line a row of the level drawn at
// random with a fixed seed, never the hidden row. It never plays the book's first line, so the
// review searches the best line of every position after the first.
GameRecord poorExpertGame();

ReviewTiming timeReview(const GameRecord& game, int runs);

} // namespace korvi::bench
