#pragma once

#include "rules/BoardKind.h"
#include "rules/GameRecord.h"
#include "rules/LiveSettings.h"

#include <QAnyStringView>
#include <QString>
#include <optional>

namespace korvi {

// The words that stand for a level, a board and an outcome in Korvi's data files and exports.
// They are part of those formats, so they never change and are never translated.
namespace RecordKeys {

QString level(Level level);           // "beginner", "normal", "expert"
QString board(BoardKind board);       // "normal", "compact"
QString outcome(GameOutcome outcome); // "won", "lost", "abandoned", "running"

std::optional<Level> levelFrom(QAnyStringView key);
std::optional<BoardKind> boardFrom(QAnyStringView key);
std::optional<GameOutcome> outcomeFrom(QAnyStringView key);

} // namespace RecordKeys

} // namespace korvi
