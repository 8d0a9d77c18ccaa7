// korvi-solver-bench: every hidden row of each level played by the solver from an empty board,
// the slowest line choice met, and the solver's speed against the plain way of applying the
// same rule. One line per level on standard output (and one for the random-candidate strategy),
// then one for the review of a long Expert game; details on standard error.
#include "PlainReference.h"
#include "ReviewTiming.h"
#include "SolverTree.h"

#include "analysis/OpeningBook.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>

using namespace korvi;
using namespace korvi::bench;

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

const char* levelName(Level level)
{
    switch (level) {
    case Level::Beginner:
        return "beginner";
    case Level::Normal:
        return "normal";
    case Level::Expert:
        break;
    }
    return "expert";
}

// Times the solver's search and the plain rule on evenly spread positions of the solver's games.
// Returns the ratio of the plain time to the solver's, or a negative value if they disagree.
double speedup(const std::vector<Position>& positions, std::size_t samples)
{
    std::vector<const Position*> sample;
    const std::size_t step = std::max<std::size_t>(1, positions.size() / std::max<std::size_t>(1, samples));
    for (std::size_t i = 0; i < positions.size() && sample.size() < samples; i += step)
        sample.push_back(&positions[i]);

    // Each side runs over the whole sample in turn, as it would in play, rather than taking turns
    // at emptying the other's caches.
    std::vector<LineChoice> mine;
    double start = threadCpuMs();
    for (const Position* p : sample)
        mine.push_back(searchBestLine(*p));
    const double solverMs = threadCpuMs() - start;
    std::vector<LineChoice> plain;
    start = threadCpuMs();
    for (const Position* p : sample)
        plain.push_back(plainBestLine(*p));
    const double plainMs = threadCpuMs() - start;

    for (std::size_t i = 0; i < sample.size(); ++i) {
        if (mine[i].row != plain[i].row || mine[i].sumOfSquares != plain[i].sumOfSquares) {
            std::fprintf(stderr, "disagreement at a position of %d candidates: %s against %s\n",
                         sample[i]->count(), qPrintable(mine[i].row.toString()),
                         qPrintable(plain[i].row.toString()));
            return -1.0;
        }
    }
    std::fprintf(stderr, "  speedup sample: %zu positions, solver %.1f ms, plain %.1f ms\n", sample.size(),
                 solverMs, plainMs);
    return solverMs > 0.0 ? plainMs / solverMs : 0.0;
}

void printLine(Level level, const char* strategy, const TreeFigures& f, const std::string& speed)
{
    std::printf("level=%s%s%s rows=%d games=%d average=%.3f worst=%d best_line_ms_max=%.1f speedup=%s\n",
                levelName(level), strategy ? " strategy=" : "", strategy ? strategy : "",
                CodeSpace::of(level).size(), f.games, static_cast<double>(f.totalLines) / f.games, f.worst,
                f.slowestChoiceMs, speed.c_str());
    std::fflush(stdout);
}

bool runLevel(Level level, std::size_t samples)
{
    auto start = Clock::now();
    OpeningBook::prepare(level);
    std::fprintf(stderr, "%s: opening book %.0f ms\n", levelName(level), msSince(start));

    start = Clock::now();
    const TreeFigures solver = walkTree(level, [](const Position& p) { return bestLine(p).row; });
    std::fprintf(stderr, "  solver games %.0f ms, %zu positions searched, slowest %.1f ms (wall clock)\n",
                 msSince(start), solver.searched.size(), solver.slowestChoiceWallMs);
    for (const auto& [ms, p] : solver.slowest) {
        QString lines;
        for (const RecordedLine& l : p.lines())
            lines +=
                QStringLiteral(" %1:%2%3").arg(l.guess.toString()).arg(l.answer.blacks).arg(l.answer.whites);
        std::fprintf(stderr, "  slow: %.1f ms, %d candidates,%s\n", ms, p.count(), qPrintable(lines));
    }
    std::fprintf(stderr, "  games by lines:");
    for (std::size_t k = 1; k < solver.byLines.size(); ++k) {
        if (solver.byLines[k] > 0) std::fprintf(stderr, " %zu:%d", k, solver.byLines[k]);
    }
    std::fprintf(stderr, "\n");
    const double ratio = speedup(solver.searched, samples);
    if (ratio < 0.0) return false;
    char speed[32];
    std::snprintf(speed, sizeof speed, "%.0f", ratio);
    printLine(level, nullptr, solver, speed);

    std::mt19937 random(20261212u);
    const TreeFigures randomCandidate = walkTree(level, [&random](const Position& p) {
        return p.candidate(std::uniform_int_distribution<int>(0, p.count() - 1)(random));
    });
    printLine(level, "random-candidate", randomCandidate, "n/a");
    return true;
}

// The review the player opens at the end of a game: a lost Expert game of twelve lines, reviewed
// a few times. After the levels above the Expert book is already filled, as it is in a game once
// the solver has played or hinted; otherwise the first review also searches the book's first line.
void runReview(int runs)
{
    const ReviewTiming t = timeReview(poorExpertGame(), runs);
    std::fprintf(stderr, "review: candidates before each line:");
    for (int n : t.candidatesBefore)
        std::fprintf(stderr, " %d", n);
    std::fprintf(stderr, "\n  first review %.1f ms, median %.1f ms wall clock (%d runs)\n", t.firstMs,
                 t.medianWallMs, runs);
    std::printf("review level=expert lines=%zu ms=%.1f\n", t.candidatesBefore.size(), t.medianMs);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv)
{
    std::vector<Level> levels{Level::Beginner, Level::Normal, Level::Expert};
    std::size_t samples = 200;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--level") && i + 1 < argc) {
            const std::string name = argv[++i];
            levels = {name == "beginner" ? Level::Beginner
                      : name == "normal" ? Level::Normal
                                         : Level::Expert};
        } else if (!std::strcmp(argv[i], "--samples") && i + 1 < argc) {
            samples = static_cast<std::size_t>(std::stoul(argv[++i]));
        } else {
            std::fprintf(stderr,
                         "usage: korvi-solver-bench [--level beginner|normal|expert] [--samples N]\n");
            return 2;
        }
    }
    for (Level level : levels) {
        if (!runLevel(level, samples)) return 1;
    }
    runReview(5);
    return 0;
}
