// Many seeded games played through the model with random guesses: every line's key pegs are
// checked against a count made here from scratch, so a fault in the scoring, the hidden-row draw
// or the end of a game shows up even where no hand-written case looks.
#include "platform/Random.h"
#include "rules/BoardModel.h"

#include <QtTest>

#include <algorithm>
#include <array>
#include <random>

using namespace korvi;

namespace {

using Colours = std::array<int, kColumns>;

struct Count
{
    int blacks = 0;
    int whites = 0;
};

// The reference: blacks are the places where both rows agree; blacks and whites together are,
// colour by colour, the smaller of the two rows' counts of it.
Count referenceCount(const Colours& hidden, const Colours& guess)
{
    std::array<int, kColourCount + 1> inHidden{};
    std::array<int, kColourCount + 1> inGuess{};
    Count count;
    for (std::size_t c = 0; c < hidden.size(); ++c) {
        count.blacks += hidden[c] == guess[c] ? 1 : 0;
        ++inHidden[std::size_t(hidden[c])];
        ++inGuess[std::size_t(guess[c])];
    }
    int common = 0;
    for (std::size_t k = 1; k < inHidden.size(); ++k)
        common += std::min(inHidden[k], inGuess[k]);
    count.whites = common - count.blacks;
    return count;
}

// Beginner: five different colours, never the empty hole. Normal: five different colours.
// Expert: any colour anywhere.
bool drawableAt(Level level, const Colours& row)
{
    const int lowest = level == Level::Beginner ? kEmptyColour + 1 : kEmptyColour;
    for (std::size_t c = 0; c < row.size(); ++c) {
        if (row[c] < lowest || row[c] > kColourCount)
            return false;
        if (level != Level::Expert && std::count(row.begin(), row.end(), row[c]) != 1)
            return false;
    }
    return true;
}

QString text(const Colours& row)
{
    QString s;
    for (int colour : row)
        s += QString::number(colour);
    return s;
}

constexpr int kGamesPerLevel = 10000;

} // namespace

class TestLongRun : public QObject
{
    Q_OBJECT
private slots:
    void seededGames_data();
    void seededGames();
};

void TestLongRun::seededGames_data()
{
    QTest::addColumn<Level>("level");
    QTest::addColumn<uint>("seed");
    QTest::newRow("Beginner") << Level::Beginner << 11u;
    QTest::newRow("Normal") << Level::Normal << 22u;
    QTest::newRow("Expert") << Level::Expert << 33u;
}

void TestLongRun::seededGames()
{
    QFETCH(Level, level);
    QFETCH(uint, seed);
    const int games = kGamesPerLevel;

    LiveSettings settings;
    settings.setLevel(level);
    settings.setTiming(Timing::Untimed);
    MersenneRandom random(seed);
    NullEffects effects;
    // Both boards, turn about: they run the same procedures and must score the same.
    BoardModel normal(BoardKind::Normal, settings, random, effects);
    BoardModel compact(BoardKind::Compact, settings, random, effects);
    std::mt19937 player(seed); // the guesses, apart from the model's own generator

    int won = 0;
    int lost = 0;
    for (int game = 0; game < games; ++game) {
        BoardModel& model = game % 2 == 0 ? normal : compact;
        model.new_game();
        Colours hidden{};
        for (int c = 0; c < kColumns; ++c)
            hidden[std::size_t(c)] = model.hidden(c).colour;
        if (!drawableAt(level, hidden))
            QFAIL(qPrintable(QStringLiteral("game %1: hidden row %2 cannot be drawn at this level")
                                 .arg(game)
                                 .arg(text(hidden))));

        for (int line = 1; line <= kLines; ++line) {
            if (!model.lineLabel().isRunning() || model.lineLabel().line != line)
                QFAIL(qPrintable(
                    QStringLiteral("game %1: line %2 is not the current line").arg(game).arg(line)));
            Colours guess{};
            // Now and then the right row, so that games are won on every line number too.
            const bool right = player() % 16 == 0;
            for (std::size_t c = 0; c < guess.size(); ++c)
                guess[c] = right ? hidden[c] : 1 + int(player() % kColourCount);
            for (int c = 0; c < kColumns; ++c)
                model.setHoleColour(holeIndex(line, c), guess[std::size_t(c)]);
            model.cmdOK_Click();

            // Blacks are laid first, then whites, then blank key holes.
            const Count count = referenceCount(hidden, guess);
            for (int s = 0; s < kColumns; ++s) {
                const KeyPeg expected = s < count.blacks                  ? KeyPeg::Black
                                        : s < count.blacks + count.whites ? KeyPeg::White
                                                                          : KeyPeg::Blank;
                if (model.keyHole(holeIndex(line, s)) != expected) {
                    QFAIL(qPrintable(
                        QStringLiteral("game %1, line %2: hidden %3, guess %4, key hole %5 differs "
                                       "from %6 black(s) and %7 white(s)")
                            .arg(game)
                            .arg(line)
                            .arg(text(hidden), text(guess))
                            .arg(s)
                            .arg(count.blacks)
                            .arg(count.whites)));
                }
            }
            if (count.blacks == kColumns) {
                QVERIFY(model.lineLabel().kind == LineLabel::Kind::Won);
                QVERIFY(model.wonFlag());
                ++won;
                break;
            }
            if (line == kLines) {
                QVERIFY(model.lineLabel().isLost());
                ++lost;
            }
        }
        QVERIFY(!model.validateEnabled());
    }
    QCOMPARE(won + lost, games);
    QVERIFY(won > 0);
    QVERIFY(lost > 0);
}

QTEST_APPLESS_MAIN(TestLongRun)
#include "tst_longrun.moc"
