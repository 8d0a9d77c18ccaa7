#include "platform/Random.h"

#include <QTest>

using namespace korvi;

namespace {

std::vector<float> draws(RandomSource& source, int count)
{
    std::vector<float> out;
    for (int i = 0; i < count; ++i)
        out.push_back(source.next());
    return out;
}

// Sets KORVI_SEED for one scope and puts the previous state back.
class SeedVariable
{
public:
    explicit SeedVariable(const QByteArray& value)
        : m_wasSet(qEnvironmentVariableIsSet("KORVI_SEED")), m_saved(qgetenv("KORVI_SEED"))
    {
        if (value.isNull())
            qunsetenv("KORVI_SEED");
        else
            qputenv("KORVI_SEED", value);
    }
    ~SeedVariable()
    {
        if (m_wasSet)
            qputenv("KORVI_SEED", m_saved);
        else
            qunsetenv("KORVI_SEED");
    }

private:
    bool m_wasSet;
    QByteArray m_saved;
};

} // namespace

class TestRandom : public QObject
{
    Q_OBJECT

private slots:
    void sameSeedSameSequence()
    {
        MersenneRandom a(42), b(42), c(43);
        const std::vector<float> first = draws(a, 500);
        QCOMPARE(draws(b, 500), first);
        QVERIFY(draws(c, 500) != first);
    }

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

    void seedFromEnvironment_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<uint>("seed");
        QTest::newRow("plain") << QByteArray("1234") << 1234u;
        QTest::newRow("spaces around") << QByteArray(" 99 ") << 99u;
        QTest::newRow("zero") << QByteArray("0") << 0u;
    }

    void seedFromEnvironment()
    {
        QFETCH(QByteArray, value);
        QFETCH(uint, seed);
        SeedVariable variable(value);
        MersenneRandom expected(seed);
        QCOMPARE(draws(*MersenneRandom::fromEnvironment(), 50), draws(expected, 50));
    }

    void noUsableSeed_data()
    {
        QTest::addColumn<QByteArray>("value");
        QTest::newRow("unset") << QByteArray();
        QTest::newRow("not a number") << QByteArray("abc");
    }

    void noUsableSeed()
    {
        QFETCH(QByteArray, value);
        SeedVariable variable(value);
        const std::unique_ptr<RandomSource> source = MersenneRandom::fromEnvironment();
        QVERIFY(source);
        for (float v : draws(*source, 100))
            QVERIFY(v >= 0.0f && v < 1.0f);
    }

    void scriptedPlaysBackThenGoesOn()
    {
        ScriptedRandom scripted({0.5f, 0.25f}, 9);
        QCOMPARE(scripted.remaining(), std::size_t(2));
        QCOMPARE(scripted.next(), 0.5f);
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

QTEST_APPLESS_MAIN(TestRandom)
#include "tst_random.moc"
