#pragma once

#include <array>
#include <string_view>

namespace korvi {

// The indices are the ones stored in KORVI.INI and shown by the options dialog's groups.
enum class BoardStyle { A = 0, B = 1 };     // A: the tall normal board, B: the compact board
enum class Timing { Timed = 0, Untimed = 1 }; // "OUI"/"YES", "NON"/"NO"
enum class Level { Beginner = 0, Normal = 1, Expert = 2 };
enum class Language { French = 0, English = 1 };

// The four options, in the order KORVI.INI stores them under [Options].
enum class OptionId { Timing, Level, Style, Language };

struct OptionInfo
{
    std::string_view key; // the key under [Options]
    int choices;          // stored indices run from 0 to choices - 1
    int firstRun;         // the value of a first run, and of a key that cannot be read
};

// Every option is declared here once; the live settings and the settings file read it.
inline constexpr std::array<OptionInfo, 4> kOptionTable{{
    {"Chrono", 2, int(Timing::Timed)},
    {"Niveau", 3, int(Level::Normal)},
    {"Position", 2, int(BoardStyle::A)},
    {"Langue", 2, int(Language::French)},
}};

constexpr const OptionInfo& optionInfo(OptionId id) { return kOptionTable[static_cast<std::size_t>(id)]; }

// The first-run value of an option as its own type.
template <typename E>
constexpr E firstRunValue(OptionId id)
{
    return static_cast<E>(optionInfo(id).firstRun);
}

static_assert(optionInfo(OptionId::Timing).choices == int(Timing::Untimed) + 1);
static_assert(optionInfo(OptionId::Level).choices == int(Level::Expert) + 1);
static_assert(optionInfo(OptionId::Style).choices == int(BoardStyle::B) + 1);
static_assert(optionInfo(OptionId::Language).choices == int(Language::English) + 1);

} // namespace korvi
