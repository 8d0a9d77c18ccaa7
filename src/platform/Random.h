#pragma once

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace korvi {

// A uniform number in [0, 1) of single precision; every call is an independent draw.
class RandomSource
{
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
};

// Seeded once per run: from KORVI_SEED when it holds a number, else from the device.
class MersenneRandom final : public RandomSource
{
public:
    explicit MersenneRandom(std::uint32_t seed);
    static std::unique_ptr<RandomSource> fromEnvironment();
    float next() override;

private:
    std::mt19937 m_engine;
};

// Plays back a fixed list of numbers, then goes on with a seeded generator (for tests).
class ScriptedRandom final : public RandomSource
{
public:
    explicit ScriptedRandom(std::vector<float> script, std::uint32_t seedAfter = 1);
    void push(float value);
    float next() override;
    std::size_t remaining() const;

private:
    std::vector<float> m_script;
    std::size_t m_pos = 0;
    MersenneRandom m_after;
};

} // namespace korvi
