#pragma once

#include "rules/GameRecord.h"

#include <QByteArray>
#include <QString>
#include <vector>

namespace korvi {

// The history as CSV for a spreadsheet (RFC 4180: comma-separated, CRLF line ends, a header
// row, fields with a comma, a quote or a line break in quotes with their quotes doubled), one row
// a game in the order played:
//   date,level,board,timed,result,lines,seconds,hints,cheat,hidden,guesses
// The words are those of history.jsonl; seconds is empty for an untimed game; guesses lists each
// line as "12345 (0,4)", the guess then its blacks and whites.
class HistoryCsv
{
public:
    static QByteArray toCsv(const std::vector<GameRecord>& games);
    // Writes the file atomically. False when it could not be written.
    static bool write(const QString& path, const std::vector<GameRecord>& games);
    // One field, quoted when it has to be.
    static QString field(const QString& value);
};

} // namespace korvi
