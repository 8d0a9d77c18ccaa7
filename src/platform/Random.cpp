#include "platform/Random.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>

namespace korvi {

MersenneRandom::MersenneRandom(std::uint32_t seed) : m_engine(seed) {}

std::unique_ptr<RandomSource> MersenneRandom::fromEnvironment()
{
    bool ok = false;
    const qulonglong seed = qEnvironmentVariable("KORVI_SEED").trimmed().toULongLong(&ok);
    if (ok)
        return std::make_unique<MersenneRandom>(static_cast<std::uint32_t>(seed));
    std::random_device device;
    return std::make_unique<MersenneRandom>(device());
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
