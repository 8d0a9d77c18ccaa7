#pragma once

#include "board/Command.h"

#include <functional>

class QWidget;

namespace korvi {

// The command table's keys as shortcuts of one window: each command with a key runs through
// `run` when that key is pressed while the window is active.
void bindCommandKeys(QWidget* window, const std::function<void(CommandId)>& run);

} // namespace korvi
