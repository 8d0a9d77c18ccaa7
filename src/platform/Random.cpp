#include "platform/Random.h"

#include <QtGlobal>

#include <limits>

namespace korvi {

namespace {

// Seeds up to 2^32 - 1 seed the engine directly, as they always have, so a replayed game stays
// the same game; larger ones go through a seed sequence of both halves so that no two seeds of
// the 64-bit range share a game.
std::mt19937 engineFor(std::uint64_t seed)
{
    if (seed <= std::numeric_limits<std::uint32_t>::max())
        return std::mt19937(static_cast<std::uint32_t>(seed));
    std::seed_seq sequence{static_cast<std::uint32_t>(seed), static_cast<std::uint32_t>(seed >> 32)};
    return std::mt19937(sequence);
}

} // namespace

std::optional<std::uint64_t> parseSeed(const QString& text)
{
    bool ok = false;
    const qulonglong seed = text.trimmed().toULongLong(&ok, 10);
    return ok ? std::optional<std::uint64_t>(seed) : std::nullopt;
}

EnvironmentSeed EnvironmentSeed::read()
{
    const QString text = qEnvironmentVariable("KORVI_SEED");
    if (text.trimmed().isEmpty())
        return {};
    if (const std::optional<std::uint64_t> seed = parseSeed(text))
        return {seed, {}};
    return {std::nullopt, text};
}

MersenneRandom::MersenneRandom(std::uint64_t seed) : m_engine(engineFor(seed)) {}

std::unique_ptr<RandomSource> MersenneRandom::fromSeed(std::optional<std::uint64_t> seed)
{
    if (seed)
        return std::make_unique<MersenneRandom>(*seed);
    std::random_device device;
    return std::make_unique<MersenneRandom>(device());
}

std::unique_ptr<RandomSource> MersenneRandom::fromEnvironment()
{
    const EnvironmentSeed variable = EnvironmentSeed::read();
    if (!variable.rejected.isEmpty())
        qWarning("KORVI_SEED=\"%s\" is not a number from 0 to 18446744073709551615; "
                 "the game uses a random seed.",
                 qUtf8Printable(variable.rejected));
    return fromSeed(variable.seed);
}

float MersenneRandom::next()
{
    // 24 random bits: every float in [0, 1) with that step, never 1 itself.
    return static_cast<float>(m_engine() >> 8) * (1.0f / 16777216.0f);
}

ScriptedRandom::ScriptedRandom(std::vector<float> script, std::uint32_t seedAfter)
    : m_script(std::move(script)), m_after(seedAfter)
{
}

void ScriptedRandom::push(float value) { m_script.push_back(value); }

float ScriptedRandom::next()
{
    if (m_pos < m_script.size())
        return m_script[m_pos++];
    return m_after.next();
}

std::size_t ScriptedRandom::remaining() const { return m_script.size() - m_pos; }

} // namespace korvi
