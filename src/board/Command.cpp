/*
 * Holds the fixed table of menu-bar commands and the three drop-down frames, and answers lookups
 * over them. The table is checked at compile time, so the lookups can rely on its rows being
 * grouped by drop-down in item order and on each frame sitting at its menu's index. Item
 * positions, availability, Alt letters and key texts shown to the player are all worked out from
 * these rows.
 */
#include "board/Command.h"

#include <QKeySequence>
#include <array>

namespace korvi {

namespace {

// Items are 300 twips high; each drop-down has a separator between its groups of items.
constexpr std::array kCommands{
    Command{CommandId::NewGame, MenuId::Game, 60, TextId::ItemNewGame, Availability::NoGameRunning, "Ctrl+N"},
    Command{CommandId::GiveUp, MenuId::Game, 360, TextId::ItemGiveUp, Availability::GameRunning, ""},
    Command{CommandId::Quit, MenuId::Game, 810, TextId::ItemQuit, Availability::Always, "Ctrl+Q"},
    Command{CommandId::ReviewGame, MenuId::Game, 1110, TextId::ItemReviewGame, Availability::GameToReview, "R"},
    Command{CommandId::SeeColours, MenuId::Options, 60, TextId::ItemSeeColours, Availability::Always, ""},
    Command{CommandId::HighScore, MenuId::Options, 360, TextId::ItemSeeHighScore, Availability::Always,
            "Ctrl+H"},
    Command{CommandId::ShufflePool, MenuId::Options, 660, TextId::ItemShufflePool, Availability::Always, ""},
    Command{CommandId::Options, MenuId::Options, 1110, TextId::ItemOptions, Availability::Always, ""},
    Command{CommandId::Statistics, MenuId::Options, 1410, TextId::ItemStatistics, Availability::Always,
            "Ctrl+T"},
    Command{CommandId::Hint, MenuId::Options, 1710, TextId::ItemHint, Availability::GameRunning, "H"},
    Command{CommandId::HelpTopics, MenuId::Help, 60, TextId::ItemHelpTopics, Availability::Always, "F1"},
    Command{CommandId::About, MenuId::Help, 510, TextId::ItemAbout, Availability::Always, ""},
};

constexpr std::array kFrames{
    MenuFrame{MenuId::Game, TextId::MenuBarGame, 570},
    MenuFrame{MenuId::Options, TextId::MenuBarOptions, 900},
    MenuFrame{MenuId::Help, TextId::MenuBarHelp, 300},
};

// Runs at compile time over both tables; the duplicate check is quadratic but only twelve rows
// long.
constexpr bool wellFormed()
{
    // Rows are grouped by drop-down, items top to bottom, each command once.
    for (std::size_t i = 1; i < kCommands.size(); ++i) {
        const Command& a = kCommands[i - 1];
        const Command& b = kCommands[i];
        // Example: the game rows run 60, 360, 810, 1110, so they pass; an Options row placed after
        // a Help row, or two rows of one drop-down with equal tops, fails the build.
        if (int(a.menu) > int(b.menu) || (a.menu == b.menu && a.topTwips >= b.topTwips)) return false;
        for (std::size_t j = 0; j < i; ++j)
            if (kCommands[j].id == b.id) return false;
    }
    // menuFrame() indexes kFrames by the MenuId's value, so frame m must belong to menu m.
    for (std::size_t m = 0; m < kFrames.size(); ++m)
        if (int(kFrames[m].id) != int(m)) return false;
    return kFrames.size() == kMenuCount;
}
static_assert(wellFormed());

} // namespace

std::span<const Command> commands()
{
    return kCommands;
}

const Command& command(CommandId id)
{
    for (const Command& c : kCommands)
        if (c.id == id) return c;
    return kCommands.front(); // unreachable: every id has its row
}

std::vector<const Command*> menuCommands(MenuId menu)
{
    std::vector<const Command*> out;
    for (const Command& c : kCommands)
        if (c.menu == menu) out.push_back(&c);
    return out;
}

const Command* menuCommand(MenuId menu, int item)
{
    if (item < 0) return nullptr;
    // The count drops once per row of this drop-down. Example: menuCommand(Options, 2) passes
    // SeeColours and HighScore and returns ShufflePool; an item past the end gives nullptr.
    for (const Command& c : kCommands)
        if (c.menu == menu && item-- == 0) return &c;
    return nullptr;
}

int menuItemIndex(CommandId id)
{
    const Command& target = command(id);
    int item = 0;
    for (const Command& c : kCommands) {
        // Compares addresses, since command() returns the table's own row. Example: Hint follows
        // five Options rows, so its index is 5.
        if (&c == &target) return item;
        if (c.menu == target.menu) ++item;
    }
    return -1;
}

bool isAvailable(const Command& c, const CommandState& state)
{
    switch (c.availability) {
    case Availability::Always:
        return true;
    case Availability::NoGameRunning:
        return !state.gameRunning;
    case Availability::GameRunning:
        return state.gameRunning;
    case Availability::GameToReview:
        return !state.gameRunning && state.endedGameHasLines;
    }
    // Reached only with a value outside the enum.
    return true;
}

const MenuFrame& menuFrame(MenuId menu)
{
    return kFrames[static_cast<std::size_t>(menu)];
}

QString menuLetter(MenuId menu, Language language)
{
    // An empty bar word gives an empty letter.
    return uiText(menuFrame(menu).barText, language).left(1).toUpper();
}

QString commandKeyText(const Command& c)
{
    // The portable text becomes the platform's own notation; an empty key gives an empty string.
    return QKeySequence(QString::fromLatin1(c.key)).toString(QKeySequence::NativeText);
}

} // namespace korvi
