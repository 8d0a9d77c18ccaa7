#pragma once

#include "scores/SettingsFile.h"

#include <QtGlobal>

#include <optional>

namespace korvi {

// The record check after a won timed game (the board's HighScore): fewer lines beat the record,
// and for equal lines strictly fewer seconds do. With no record stored, or a stored time or line
// count that does not read as a whole number, any won game is a record.
bool isNewRecord(const std::optional<Record>& stored, qint64 lines, qint64 seconds);

} // namespace korvi
