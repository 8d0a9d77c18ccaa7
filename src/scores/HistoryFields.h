#pragma once

#include "rules/GameRecord.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QString>
#include <optional>

namespace korvi {

// The pieces of Korvi's data files that every reader turns into values the same way: the two
// readers of a history line (HistoryScanner for the form Korvi writes, the JSON parser for
// anything else) and the saved game's.
namespace HistoryFields {

// The keys, spelled once. QJsonDocument writes them in this (alphabetical) order.
inline constexpr QLatin1StringView kKeyBoard("board");
inline constexpr QLatin1StringView kKeyCheat("cheat");
inline constexpr QLatin1StringView kKeyDate("date");
inline constexpr QLatin1StringView kKeyHidden("hidden");
inline constexpr QLatin1StringView kKeyHints("hints");
inline constexpr QLatin1StringView kKeyLevel("level");
inline constexpr QLatin1StringView kKeyLines("lines");
inline constexpr QLatin1StringView kKeyLinesUsed("linesUsed");
inline constexpr QLatin1StringView kKeyResult("result");
inline constexpr QLatin1StringView kKeySeconds("seconds");
inline constexpr QLatin1StringView kKeyTimed("timed");

// Counts and seconds above this are not believed: 2^53, beyond which a JSON number (a double)
// no longer holds every whole number.
inline constexpr qint64 kLargestCount = qint64(1) << 53;

// A JSON number that is a whole number in [0, high] (JSON has no integers of its own).
std::optional<qint64> wholeNumber(const QJsonValue& value, qint64 high);

// "2024-05-01T14:03:22+02:00": the player's wall-clock time with its offset always written out,
// so that it stays one instant wherever the file is read.
QString dateText(const QDateTime& time);
// The inverse, and any other ISO 8601 date and time; invalid when it is none.
QDateTime dateFrom(QByteArrayView text);

// "12345 0 4": the guess (colours of holes A to E), then its blacks and whites.
QString lineText(const RecordedLine& line);
std::optional<RecordedLine> lineFrom(QByteArrayView text);

// "23456"; an incomplete row when the text is not five colours 1..9.
Row rowFrom(QByteArrayView text);

} // namespace HistoryFields

} // namespace korvi
