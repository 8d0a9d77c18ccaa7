#pragma once

#include "rules/LiveSettings.h"

namespace korvi {

class Resolution;

// Applying a language: the language table (every language-dependent text of every window, the
// picture sets of the board and of the drop-down menus, all read from the text table), then the
// end of a running game, which a change of language brings as opening the options does, the line
// label's lost text, and the applied-language marker. `normalBoard` says which board's part of
// the table to apply.
void ApplyFrench(Resolution& app, bool normalBoard);
void ApplyEnglish(Resolution& app, bool normalBoard);

// The language selected in the live settings.
void applySelectedLanguage(Resolution& app, bool normalBoard);

} // namespace korvi
