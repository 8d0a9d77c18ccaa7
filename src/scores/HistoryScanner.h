#pragma once

#include "rules/GameRecord.h"

#include <QByteArrayView>
#include <optional>

namespace korvi {

// Reads a history line written exactly as HistoryLine::encode writes it (compact, keys in their
// order, no escapes, plain whole numbers), some ten times faster than a JSON parser, which is
// what keeps a long history quick to open. It gives up at the first byte that differs; the line
// then goes to the JSON parser, so a line edited by hand still reads. The values it gives are
// those the JSON reading would give; whether the game is possible is checked after either.
class HistoryScanner
{
public:
    static std::optional<GameRecord> scan(QByteArrayView line);
};

} // namespace korvi
