/*
 * Builds one fixed, poorly played Expert game and times GameReview::of on it several times. Each
 * run records this thread's processor time and the wall-clock time; only the first run supplies
 * the candidate counts.
 */
#include "ReviewTiming.h"

#include "SolverTree.h"

#include "analysis/CodeSpace.h"
#include "analysis/GameReview.h"

#include <algorithm>
#include <chrono>
#include <random>

namespace korvi::bench {

namespace {

// Takes a copy so the caller's order is kept. With an even count it averages the two middle
// values: {1, 2, 3, 4} gives 2.5.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}

} // namespace

GameRecord poorExpertGame()
{
    const CodeSpace& space = CodeSpace::of(Level::Expert);
    // A fixed seed yields the same hidden row and lines on every run of the benchmark.
    std::mt19937 random(20261213u);
    std::uniform_int_distribution<int> anyRow(0, space.size() - 1);
    GameRecord game;
    game.level = Level::Expert;
    game.hidden = space.row(anyRow(random));
    while (static_cast<int>(game.lines.size()) < kLines) {
        const Row guess = space.row(anyRow(random));
        // Redrawing any line equal to the hidden row keeps the game lost through all kLines lines.
        if (guess == game.hidden) continue;
        game.lines.push_back({guess, score(game.hidden, guess)});
    }
    game.outcome = GameOutcome::Lost;
    return game;
}

ReviewTiming timeReview(const GameRecord& game, int runs)
{
    ReviewTiming timing;
    std::vector<double> cpu;
    std::vector<double> wall;
    for (int r = 0; r < runs; ++r) {
        const double cpuStart = threadCpuMs();
        const auto start = std::chrono::steady_clock::now();
        const GameReview review = GameReview::of(game);
        const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        wall.push_back(took.count());
        cpu.push_back(threadCpuMs() - cpuStart);
        // The review is the same on every run, so its counts are gathered once.
        if (r == 0) {
            for (const ReviewedLine& line : review.lines)
                timing.candidatesBefore.push_back(line.before);
        }
    }
    // This is the first run's processor time, not the least; it needs runs of at least one.
    timing.firstMs = cpu.front();
    timing.medianMs = median(cpu);
    timing.medianWallMs = median(wall);
    return timing;
}

} // namespace korvi::bench
