#pragma once

#include "rules/LiveSettings.h"

namespace korvi {

class Resolution;

// Applying a language table: every language-dependent text of every window and the picture sets
// of the board and of the drop-down menus, all read from the text table; nothing else. What a
// change of language does to a running game, and the applied-language marker, belong to the
// caller (the shell's language hook). `normalBoard` says which board's part of the table to
// apply.
void ApplyFrench(Resolution& app, bool normalBoard);
void ApplyEnglish(Resolution& app, bool normalBoard);

// The language selected in the live settings.
void applySelectedLanguage(Resolution& app, bool normalBoard);

} // namespace korvi
