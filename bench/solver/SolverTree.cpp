/*
 * Walks the tree of positions a strategy reaches from the empty board, timing each choice it
 * makes. At each position the candidates are split by the answer they give the chosen line, and
 * the walk recurses once per distinct answer that is not a win. Every figure accumulates in one
 * TreeFigures passed down by reference.
 */
#include "SolverTree.h"

#include <algorithm>
#include <chrono>
#include <ctime>

namespace korvi::bench {

double threadCpuMs()
{
    // Seconds and nanoseconds become milliseconds: 2 s and 500 000 ns give 2000.5 ms.
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

namespace {

void walk(const Position& position, int depth, const Strategy& strategy, TreeFigures& figures)
{
    const double cpuStart = threadCpuMs();
    const auto start = std::chrono::steady_clock::now();
    const Row line = strategy(position);
    const std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
    const double cpu = threadCpuMs() - cpuStart;
    figures.slowestChoiceMs = std::max(figures.slowestChoiceMs, cpu);
    figures.slowestChoiceWallMs = std::max(figures.slowestChoiceWallMs, took.count());
    auto& slowest = figures.slowest;
    // The list stays sorted slowest first and holds at most five entries; a new time goes before
    // the first smaller one, so equal times keep their order.
    if (slowest.size() < 5 || cpu > slowest.back().first) {
        const auto at =
            std::find_if(slowest.begin(), slowest.end(), [&](const auto& s) { return s.first < cpu; });
        slowest.insert(at, {cpu, position});
        if (slowest.size() > 5) slowest.pop_back();
    }
    // Only these positions go to the speed comparison, since earlier lines come from the book and
    // two candidates or fewer take searchBestLine's shortcut.
    if (position.lines().size() >= 2 && position.count() > 2) figures.searched.push_back(position);

    // Split the candidates by the answer they give the line; each part is one further position.
    std::array<bool, Answer::kCount> seen{};
    for (int c = 0; c < position.count(); ++c) {
        const Answer answer = score(position.candidate(c), line);
        // The candidate equal to the line ends its game here; depth counts that line, and games
        // needing 15 lines or more share the last slot.
        if (answer.isWin()) {
            ++figures.games;
            figures.totalLines += static_cast<std::uint64_t>(depth);
            figures.worst = std::max(figures.worst, depth);
            ++figures.byLines[static_cast<std::size_t>(std::min(depth, 15))];
            continue;
        }
        // Many candidates give the same answer, but each answer's position is walked only once.
        bool& done = seen[static_cast<std::size_t>(answer.index())];
        if (done) continue;
        done = true;
        walk(position.after({line, answer}), depth + 1, strategy, figures);
    }
}

} // namespace

TreeFigures walkTree(Level level, const Strategy& strategy)
{
    TreeFigures figures;
    walk(Position(level), 1, strategy, figures);
    return figures;
}

} // namespace korvi::bench
