/*
 * Tests the per-level figures that GameStatistics derives from a list of game records: play counts
 * split into unaided and assisted games, win rate, average lines, best and average times, longest
 * and current streaks, and wins per line. Builders make won, lost and abandoned games against
 * 23456 through playedGame, and hints or the cheat make a game assisted. A fixed history checks
 * the Normal and Expert figures. A table-driven test builds histories from letters to check how
 * streaks end or skip assisted games.
 */
#include "HistoryFixture.h"
#include "scores/GameStatistics.h"

#include <QTest>

using namespace korvi;
using test::playedGame;

namespace {

// Selects which help flag a game carries, which makes it assisted.
enum class Help { None, Hint, Cheat };

// A game against 23456 won on line `lines`.
GameRecord won(int lines, std::optional<qint64> seconds = std::nullopt, Help help = Help::None,
               Level level = Level::Normal)
{
    // lines - 1 wrong guesses, then the code; won(3) gives 12345, 12345, 23456.
    QStringList guesses(lines - 1, QStringLiteral("12345"));
    guesses << QStringLiteral("23456");
    // A game is timed only when `seconds` is given; untimed games pass 0.
    GameRecord g =
        playedGame(GameOutcome::Won, "23456", guesses, level, seconds.has_value(), seconds.value_or(0));
    g.hintsUsed = help == Help::Hint ? 2 : 0;
    g.cheatUsed = help == Help::Cheat;
    return g;
}

GameRecord lost()
{
    // Twelve misses, so the game is lost.
    return playedGame(GameOutcome::Lost, "23456", test::twelveMisses());
}

GameRecord abandoned(Help help = Help::None)
{
    // Abandoned after a single guess.
    GameRecord g = playedGame(GameOutcome::Abandoned, "23456", {"12345"});
    g.cheatUsed = help == Help::Cheat;
    return g;
}

// A small history: Normal games with two assisted ones inside a streak and at the end, and one
// Expert game among them.
std::vector<GameRecord> fixture()
{
    // Eleven Normal games, three of them assisted, and one Expert game.
    return {
        won(3, 100),
        won(5),
        lost(),
        won(4, 60),
        won(2, 10, Help::Hint), // would be the best time, and would lengthen the streak
        won(2, 80),
        won(12, 300, Help::None, Level::Expert),
        won(6),
        abandoned(),
        abandoned(Help::Cheat), // would end the streak that follows
        won(3, 50),
        won(4, std::nullopt, Help::Cheat),
    };
}

} // namespace

class TestStatistics : public QObject
{
    Q_OBJECT

private slots:
    void normalLevel()
    {
        const LevelStatistics s = GameStatistics(fixture()).level(Level::Normal);
        // Counting the fixture gives 8 unaided games (6 wins, 1 loss, 1 abandon) and 3 assisted
        // ones (2 wins, 1 abandon).
        QCOMPARE(s.unaided, (PlayCounts{8, 6, 1, 1}));
        QCOMPARE(s.assisted, (PlayCounts{3, 2, 0, 1}));
        // 6 wins out of 8 unaided games.
        QCOMPARE(s.unaided.winRate(), 0.75);
        QCOMPARE(s.averageLines, std::optional(23.0 / 6.0)); // 3 5 4 2 6 3
        QCOMPARE(s.bestSeconds, std::optional<qint64>(50));
        QCOMPARE(s.averageSeconds, std::optional(72.5)); // 100 60 80 50
        QCOMPARE(s.longestStreak, 3);                    // 4, 2, 6 lines, the hint game between
        // The cheat abandon is skipped, the plain abandon ends the streak, and the last unaided
        // win starts a new one of 1.
        QCOMPARE(s.currentStreak, 1);
        const std::array<int, kLines> chart{0, 1, 2, 1, 1, 1, 0, 0, 0, 0, 0, 0};
        // Indexed by line minus one; only unaided wins count, so the hinted 2-line and cheated
        // 4-line wins are absent.
        QCOMPARE(s.wonByLines, chart);
    }

    void levelsApart()
    {
        const GameStatistics stats(fixture());
        const LevelStatistics& expert = stats.level(Level::Expert);
        QCOMPARE(expert.unaided, (PlayCounts{1, 1, 0, 0}));
        QCOMPARE(expert.bestSeconds, std::optional<qint64>(300));
        QCOMPARE(expert.wonByLines[11], 1);
        QCOMPARE(expert.currentStreak, 1);
        // A level with no games equals a default-constructed LevelStatistics, and its win rate is
        // 0.
        QCOMPARE(stats.level(Level::Beginner), LevelStatistics{});
        QCOMPARE(stats.level(Level::Beginner).unaided.winRate(), 0.0);
    }

    // W an unaided win, L a loss, A an abandon; h a win with hints, c an abandon after the cheat.
    void streaks_data()
    {
        QTest::addColumn<QString>("games");
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("longest");
        QTest::newRow("none") << "" << 0 << 0;
        QTest::newRow("wins") << "WWW" << 3 << 3;
        QTest::newRow("a loss ends it") << "WWLW" << 1 << 2;
        QTest::newRow("an abandon ends it") << "WWWAWW" << 2 << 3;
        QTest::newRow("ends with a loss") << "WWL" << 0 << 2;
        // An assisted win neither ends the streak nor counts toward it.
        QTest::newRow("an assisted win is skipped") << "WhW" << 2 << 2;
        QTest::newRow("an assisted abandon is skipped") << "WcW" << 2 << 2;
        QTest::newRow("only assisted games") << "hhc" << 0 << 0;
        // Trailing assisted games leave the current streak at 2.
        QTest::newRow("assisted at the end") << "WWhc" << 2 << 2;
    }
    void streaks()
    {
        QFETCH(QString, games);
        QFETCH(int, current);
        QFETCH(int, longest);
        std::vector<GameRecord> history;
        for (QChar c : games) {
            switch (c.toLatin1()) {
            case 'W':
                history.push_back(won(4));
                break;
            case 'L':
                history.push_back(lost());
                break;
            case 'A':
                history.push_back(abandoned());
                break;
            case 'h':
                history.push_back(won(4, std::nullopt, Help::Hint));
                break;
            case 'c':
                history.push_back(abandoned(Help::Cheat));
                break;
            }
        }
        // Every game built here is on the Normal level.
        const LevelStatistics s = GameStatistics(history).level(Level::Normal);
        QCOMPARE(s.currentStreak, current);
        QCOMPARE(s.longestStreak, longest);
    }
};

QTEST_APPLESS_MAIN(TestStatistics)
#include "tst_statistics.moc"
