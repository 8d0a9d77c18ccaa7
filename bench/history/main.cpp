// How long Korvi takes to read a long game history: writes 100 000 made-up games (of the same
// shape as real ones) to a throw-away file, then times GameHistory::read() on it.
//   korvi-history-bench [games] [runs]
#include "scores/GameHistory.h"
#include "scores/HistoryLine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <random>

using namespace korvi;

namespace {

// Each hole gets a colour drawn uniformly from kEmptyColour to kColourCount inclusive, so the row
// need not be one the level allows.
Row randomRow(std::mt19937& engine)
{
    std::uniform_int_distribution<int> colour(kEmptyColour, kColourCount);
    Row r;
    for (int c = 0; c < kColumns; ++c)
        r.setColour(c, colour(engine));
    return r;
}

// Builds one game shaped like a real record, drawing level, board, timing, hidden row, lines and
// hints from the shared engine.
GameRecord randomGame(std::mt19937& engine, const QDateTime& when)
{
    GameRecord g;
    g.started = when;
    g.level = static_cast<Level>(std::uniform_int_distribution<int>(0, 2)(engine));
    g.board = static_cast<BoardKind>(std::uniform_int_distribution<int>(0, 1)(engine));
    g.timed = std::bernoulli_distribution(0.7)(engine);
    // Rows are redrawn until allowed() accepts one for the level.
    do
        g.hidden = randomRow(engine);
    while (!allowed(g.level, g.hidden));

    // Kinds 0–5 become Won, 6–7 Lost and 8–9 Abandoned: 60, 20 and 20 per cent.
    const int kind = std::uniform_int_distribution<int>(0, 9)(engine);
    g.outcome = kind < 6 ? GameOutcome::Won : kind < 8 ? GameOutcome::Lost : GameOutcome::Abandoned;
    // A lost game fills all kLines lines, an abandoned one stops anywhere before that, and a won
    // one takes 3 to 9 lines.
    const int lines = g.outcome == GameOutcome::Lost ? kLines
                      : g.outcome == GameOutcome::Abandoned
                          ? std::uniform_int_distribution<int>(0, kLines - 1)(engine)
                          : std::uniform_int_distribution<int>(3, 9)(engine);
    for (int i = 0; i < lines; ++i) {
        Row guess = randomRow(engine);
        const bool last = g.outcome == GameOutcome::Won && i + 1 == lines;
        if (last) guess = g.hidden;
        // No line but a won game's last equals the hidden row, so each game ends where its outcome
        // says.
        while (!last && guess == g.hidden)
            guess = randomRow(engine);
        g.lines.push_back({guess, score(g.hidden, guess)});
    }
    g.hintsUsed = std::bernoulli_distribution(0.1)(engine) ? 1 : 0;
    // Only timed games get a duration; others keep the default.
    if (g.timed) g.seconds = std::uniform_int_distribution<int>(20, 900)(engine);
    return g;
}

// The best and median times are in milliseconds.
struct Figures
{
    double bestWall = 0;
    double medianWall = 0;
    double bestCpu = 0;
};

// Wall-clock and CPU time: on a busy machine the CPU time is the steadier figure.
template <typename F> Figures measure(int runs, F&& work)
{
    std::vector<double> wall;
    std::vector<double> cpu;
    for (int r = 0; r < runs; ++r) {
        QElapsedTimer timer;
        timer.start();
        const std::clock_t c0 = std::clock();
        work();
        cpu.push_back(double(std::clock() - c0) * 1000.0 / CLOCKS_PER_SEC);
        wall.push_back(double(timer.nsecsElapsed()) / 1e6);
    }
    // Each list is sorted on its own, so the best wall and CPU times may come from different runs;
    // with four runs the median is wall[2].
    std::sort(wall.begin(), wall.end());
    std::sort(cpu.begin(), cpu.end());
    return {wall.front(), wall[wall.size() / 2], cpu.front()};
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // atoi gives 0 for a non-number, which max raises to 1.
    const int games = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100000;
    const int runs = argc > 2 ? std::max(1, std::atoi(argv[2])) : 5;

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.jsonl"));
    {
        // The fixed seed writes the same file for a given count of games.
        std::mt19937 engine(11);
        QFile file(path);
        // Gives up with status 1 if the temporary directory or the file cannot be made.
        if (!dir.isValid() || !file.open(QIODevice::WriteOnly)) return 1;
        // Start dates begin as many days back as there are games and advance ten minutes per game.
        QDateTime when = QDateTime::currentDateTime().addDays(-games);
        for (int i = 0; i < games; ++i, when = when.addSecs(600))
            file.write(HistoryLine::encode(randomGame(engine, when)) + '\n');
    }

    // The file is closed at the end of the block above, so every line is written before it is
    // read.
    const GameHistory history(path);
    std::size_t read = 0;
    // read keeps the game count of the last run.
    const Figures whole = measure(runs, [&] { read = history.read().games.size(); });
    // For comparison: Qt's JSON parser alone on the same lines, which is what every line would cost
    // without HistoryScanner.
    QFile file(path);
    file.open(QIODevice::ReadOnly);
    const QByteArray all = file.readAll();
    // The final newline leaves one empty element, which is parsed along with the rest.
    const QList<QByteArray> lines = all.split('\n');
    const Figures parse = measure(runs, [&] {
        for (const QByteArray& line : lines)
            QJsonDocument::fromJson(line);
    });
    std::printf("history of %d games, %.1f MB: read %zu games\n", games, double(all.size()) / 1e6, read);
    std::printf("  read():            best %4.0f ms wall, %4.0f ms CPU; median %4.0f ms wall (%d runs)\n",
                whole.bestWall, whole.bestCpu, whole.medianWall, runs);
    std::printf("  JSON parser alone: best %4.0f ms wall, %4.0f ms CPU; median %4.0f ms wall\n",
                parse.bestWall, parse.bestCpu, parse.medianWall);
    // The run succeeds only if every game written was read back.
    return read == std::size_t(games) ? 0 : 1;
}
