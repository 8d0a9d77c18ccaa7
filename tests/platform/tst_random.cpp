/*
 * Checks the random sources: that MersenneRandom replays by seed and stays in range, how seed text
 * is parsed, how the seed environment variable is read, and how ScriptedRandom plays back its
 * script. The draws helper pulls a fixed count of floats from any RandomSource, so two sequences
 * compare as vectors. classicDraws rebuilds the 32-bit-seed output on its own, so seeds below 2^32
 * are checked against it. The environment tests set the variable through ScopedSeedVariable for
 * the length of one test, then call EnvironmentSeed::read or MersenneRandom::fromEnvironment while
 * it is set.
 */
#include "platform/Random.h"
#include "common/ScopedSeedVariable.h"

#include <QRegularExpression>
#include <QTest>

#include <limits>

using namespace korvi;

namespace {

// Calls next count times in order, so the result is the source's next count values from its
// current state; a count of zero or less gives an empty vector.
std::vector<float> draws(RandomSource& source, int count)
{
    std::vector<float> out;
    for (int i = 0; i < count; ++i)
        out.push_back(source.next());
    return out;
}

using test::ScopedSeedVariable;

// What the engine gave before seeds went past 32 bits: a replayed seed must keep its game.
std::vector<float> classicDraws(std::uint32_t seed, int count)
{
    std::mt19937 engine(seed);
    std::vector<float> out;
    // Keeps the top 24 bits of each 32-bit output and scales them by 2^-24, so every value lies in
    // [0, 1): the largest output 0xFFFFFFFF gives 16777215/16777216, just below 1.
    for (int i = 0; i < count; ++i)
        out.push_back(static_cast<float>(engine() >> 8) * (1.0f / 16777216.0f));
    return out;
}

// The largest 64-bit value, 18446744073709551615, used both as a seed and as the largest text
// parseSeed must accept.
constexpr std::uint64_t kMaxSeed = std::numeric_limits<std::uint64_t>::max();

} // namespace

// Registers the optional seed type with Qt's meta-type system so it can be a data column in
// parseSeed_data and be fetched with QFETCH.
Q_DECLARE_METATYPE(std::optional<std::uint64_t>)

class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void sameSeedSameSequence()
    {
        // a and b share a seed and must match draw for draw; c differs by one, to show that a
        // changed seed changes the sequence.
        MersenneRandom a(42), b(42), c(43);
        const std::vector<float> first = draws(a, 500);
        QCOMPARE(draws(b, 500), first);
        QVERIFY(draws(c, 500) != first);
    }

    // 100000 draws from one seed check the half-open bound on every value, then that both ends of
    // the interval are reached.
    void valuesInUnitInterval()
    {
        MersenneRandom source(7);
        float low = 1.0f, high = 0.0f;
        for (float v : draws(source, 100000)) {
            QVERIFY(v >= 0.0f && v < 1.0f);
            low = std::min(low, v);
            high = std::max(high, v);
        }
        // The draws spread over the whole interval, not a corner of it.
        QVERIFY(low < 0.001f);
        QVERIFY(high > 0.999f);
    }

    void seedsBelow2To32KeepTheirGames_data()
    {
        QTest::addColumn<quint64>("seed");
        QTest::newRow("0") << quint64(0);
        QTest::newRow("1") << quint64(1);
        QTest::newRow("20240601") << quint64(20240601);
        // The largest seed that fits in 32 bits, the top of the range the classic engine covers.
        QTest::newRow("2^32 - 1") << quint64(0xFFFFFFFFu);
    }

    void seedsBelow2To32KeepTheirGames()
    {
        QFETCH(quint64, seed);
        MersenneRandom source(seed);
        // The cast drops nothing here, since every row is below 2^32.
        QCOMPARE(draws(source, 200), classicDraws(static_cast<std::uint32_t>(seed), 200));
    }

    // Regression: the seed used to be cut to its low 32 bits, so 2^32 + 1 replayed seed 1.
    void wideSeedsAreTheirOwnGames_data()
    {
        // Each row but the last pairs a seed with one that has the same low 32 bits. The last row
        // swaps the halves, so any mixing of the two halves that ignores their order would make
        // its pair equal.
        QTest::addColumn<quint64>("seed");
        QTest::addColumn<quint64>("other");
        QTest::newRow("2^32 + 1 vs 1") << quint64(4294967297ull) << quint64(1);
        QTest::newRow("2^32 vs 0") << quint64(4294967296ull) << quint64(0);
        QTest::newRow("max vs 2^32 - 1") << quint64(kMaxSeed) << quint64(0xFFFFFFFFu);
        QTest::newRow("high half only differs") << quint64(0x200000005ull) << quint64(0x100000005ull);
        QTest::newRow("halves swapped") << quint64(0x0000000700000003ull) << quint64(0x0000000300000007ull);
    }

    void wideSeedsAreTheirOwnGames()
    {
        QFETCH(quint64, seed);
        QFETCH(quint64, other);
        // again shows that a wide seed still replays its own sequence.
        MersenneRandom a(seed), again(seed), b(other);
        const std::vector<float> first = draws(a, 50);
        QCOMPARE(draws(again, 50), first);
        QVERIFY(draws(b, 50) != first);
    }

    void parseSeed_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<std::optional<std::uint64_t>>("seed");
        using Seed = std::optional<std::uint64_t>;
        QTest::newRow("plain") << "1234" << Seed(1234);
        QTest::newRow("spaces around") << " 99 " << Seed(99);
        QTest::newRow("zero") << "0" << Seed(0);
        QTest::newRow("2^32 + 1") << "4294967297" << Seed(4294967297ull);
        QTest::newRow("largest") << "18446744073709551615" << Seed(kMaxSeed);
        // One past the largest overflows 64 bits and must give no seed rather than wrap round to
        // 0.
        QTest::newRow("one past the largest") << "18446744073709551616" << Seed();
        QTest::newRow("negative") << "-1" << Seed();
        QTest::newRow("letters") << "abc" << Seed();
        QTest::newRow("digits then letters") << "12abc" << Seed();
        QTest::newRow("hexadecimal") << "0x10" << Seed();
        QTest::newRow("fraction") << "1.5" << Seed();
        QTest::newRow("empty") << "" << Seed();
    }

    void parseSeed()
    {
        QFETCH(QString, text);
        QFETCH(std::optional<std::uint64_t>, seed);
        QCOMPARE(korvi::parseSeed(text), seed);
    }

    void seedFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<quint64>("seed");
        QTest::newRow("plain") << QByteArray("1234") << quint64(1234);
        QTest::newRow("spaces around") << QByteArray(" 99 ") << quint64(99);
        QTest::newRow("zero") << QByteArray("0") << quint64(0);
        QTest::newRow("2^32 + 1") << QByteArray("4294967297") << quint64(4294967297ull);
        QTest::newRow("largest") << QByteArray("18446744073709551615") << quint64(kMaxSeed);
    }

    void seedFromEnvironment()
    {
        QFETCH(QByteArray, value);
        QFETCH(quint64, seed);
        // ScopedSeedVariable holds the variable at value only while this test runs.
        ScopedSeedVariable variable(value);
        // A pattern matching any character fails the test on any non-empty warning, so a valid
        // seed must be read without a word.
        QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        QCOMPARE(EnvironmentSeed::read().seed, std::optional<std::uint64_t>(seed));
        MersenneRandom expected(seed);
        // fromEnvironment must seed its generator with the same value read returned.
        QCOMPARE(draws(*MersenneRandom::fromEnvironment(), 50), draws(expected, 50));
    }

    // Unset or blank is the ordinary case and says nothing; anything else that is not a seed is
    // said on standard error, and the game goes on with a seed from the device.
    void noUsableSeed_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<bool>("reported");
        QTest::newRow("unset") << QByteArray() << false;
        QTest::newRow("blank") << QByteArray("  ") << false;
        QTest::newRow("not a number") << QByteArray("abc") << true;
        QTest::newRow("too large") << QByteArray("18446744073709551616") << true;
        QTest::newRow("negative") << QByteArray("-5") << true;
    }

    void noUsableSeed()
    {
        QFETCH(QByteArray, value);
        QFETCH(bool, reported);
        ScopedSeedVariable variable(value);
        const EnvironmentSeed read = EnvironmentSeed::read();
        QVERIFY(!read.seed);
        // rejected holds the raw text only when it is reported, and is empty for unset or blank
        // values.
        QCOMPARE(read.rejected, reported ? QString::fromLatin1(value) : QString());
        // The value is escaped, so text such as "-5" is matched literally in the expected warning.
        if (reported)
            QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("^KORVI_SEED=\"%1\" is not a number")
                                                                      .arg(QRegularExpression::escape(QString::fromLatin1(value)))));
        else
            QTest::failOnWarning(QRegularExpression(QStringLiteral(".")));
        const std::unique_ptr<RandomSource> source = MersenneRandom::fromEnvironment();
        // Even with no usable seed, a source is returned and its draws stay in [0, 1).
        QVERIFY(source);
        for (float v : draws(*source, 100))
            QVERIFY(v >= 0.0f && v < 1.0f);
    }

    void scriptedPlaysBackThenGoesOn()
    {
        // Two scripted values, then a generator seeded with 9.
        ScriptedRandom scripted({0.5f, 0.25f}, 9);
        QCOMPARE(scripted.remaining(), std::size_t(2));
        QCOMPARE(scripted.next(), 0.5f);
        // push appends after the values not yet drawn, so after one draw and one push two values
        // still remain.
        scripted.push(0.875f);
        QCOMPARE(scripted.remaining(), std::size_t(2));
        QCOMPARE(scripted.next(), 0.25f);
        QCOMPARE(scripted.next(), 0.875f);
        QCOMPARE(scripted.remaining(), std::size_t(0));
        // Past the script: the generator seeded with seedAfter.
        MersenneRandom after(9);
        QCOMPARE(draws(scripted, 20), draws(after, 20));
    }
};

// Runs the slots without creating an application object.
QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
