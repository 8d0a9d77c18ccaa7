#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>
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

// A seed as KORVI_SEED and --seed spell it: a decimal number from 0 to 2^64 - 1, spaces around
// allowed. Nothing for anything else.
std::optional<std::uint64_t> parseSeed(const QString& text);

// What KORVI_SEED asks for: a seed, nothing (unset or blank), or a value that is not a seed.
struct EnvironmentSeed
{
    std::optional<std::uint64_t> seed;
    QString rejected; // the variable's text when it is not a seed
    static EnvironmentSeed read();
};

// Seeded once per run: from KORVI_SEED when it holds a number, else from the device.
class MersenneRandom final : public RandomSource
{
public:
    explicit MersenneRandom(std::uint64_t seed);
    // The given seed, or the device's when there is none.
    static std::unique_ptr<RandomSource> fromSeed(std::optional<std::uint64_t> seed);
    // KORVI_SEED's seed; a value that is not one is said on standard error and the device seeds.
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
