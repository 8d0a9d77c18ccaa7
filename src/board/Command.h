#pragma once

#include "rules/Texts.h"

#include <span>
#include <vector>

namespace korvi {

// The three drop-downs of the menu bar, in the order of their buttons.
enum class MenuId { Game = 0, Options = 1, Help = 2 };
inline constexpr int kMenuCount = 3;

// Everything the player can ask for from the menu bar.
enum class CommandId {
    NewGame,
    GiveUp,
    Quit,
    SeeColours,
    HighScore,
    ShufflePool,
    Options,
    Statistics,
    HelpTopics,
    About,
    ReviewGame,
    Hint
};

// When a command can be chosen. A command that is not always available has a greyed picture.
// GameToReview: no game runs and the one that ended has at least one validated line.
enum class Availability { Always, NoGameRunning, GameRunning, GameToReview };

// What the availabilities depend on.
struct CommandState
{
    bool gameRunning = false;
    bool endedGameHasLines = false; // the last game that ended had a validated line
};

// One command: its painted word, its drop-down and the item's place in it, when it can be
// chosen, and its key. The drop-downs' items, their pictures and positions, and the shell's
// dispatch are all made from this table: a new item is one row here and its handler.
struct Command
{
    CommandId id;
    MenuId menu;
    int topTwips; // the item's top in its drop-down
    TextId text;
    Availability availability;
    const char* key; // a key sequence in portable text ("Ctrl+N"); empty for none
};

// Every command, grouped by drop-down in item order.
std::span<const Command> commands();
const Command& command(CommandId id);
// A drop-down's commands in item order, and the item a command is in its drop-down.
std::vector<const Command*> menuCommands(MenuId menu);
const Command* menuCommand(MenuId menu, int item);
int menuItemIndex(CommandId id);

bool isAvailable(const Command& c, const CommandState& state);

// A drop-down's frame: the word on its menu-bar button and the separator's top.
struct MenuFrame
{
    MenuId id;
    TextId barText;
    int separatorTopTwips;
};
const MenuFrame& menuFrame(MenuId menu);

// The letter that opens a drop-down with Alt: the first of its button's word in that language.
QString menuLetter(MenuId menu, Language language);
// A command's key as the player reads it ("Ctrl+N"); empty for none.
QString commandKeyText(const Command& c);

} // namespace korvi
