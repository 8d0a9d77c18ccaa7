#pragma once

#include "rules/LiveSettings.h"

namespace korvi {

class Resolution;

// The two language tables: every language-dependent text of every window, the picture sets of
// the board and of the drop-down menus, and the applied-language marker. `normalBoard` says
// which board's part of the table to apply.
void ApplyFrench(Resolution& app, bool normalBoard);
void ApplyEnglish(Resolution& app, bool normalBoard);

// The table of the language selected in the live settings.
void applySelectedLanguage(Resolution& app, bool normalBoard);

} // namespace korvi
