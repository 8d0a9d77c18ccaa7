#pragma once

#include "rules/GameRecord.h"

#include <QString>
#include <QtGlobal>

namespace korvi {

class FrmEntrez;
class FrmHighScore;
class SettingsFile;

// The board's record check after a won timed game: hands the game's lines and seconds to the
// high-score window's carriers and, when the game beats the stored record (or none is stored),
// opens the name entry without waiting for it. Nothing is ever shown otherwise. Returns whether
// the name entry was opened.
bool HighScore(const SettingsFile& settings, FrmHighScore& highScore, FrmEntrez& entry,
               const QString& wonLines, qint64 seconds);

// Whether a won game may reach the record check: not when hints helped to win it.
bool mayMakeRecord(const GameRecord& game);

} // namespace korvi
