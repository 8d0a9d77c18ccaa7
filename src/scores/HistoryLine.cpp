/*
 * Encodes a game as one compact JSON line and decodes such lines back. decode first tries
 * HistoryScanner, which reads only the exact key order and spacing that encode produces, and falls
 * back to parseJson for any other text. Either result then goes through isPossible, so a line that
 * parses but describes a game the board could not have played is still refused. isPossible replays
 * each recorded guess through score against the hidden row and checks the outcome against the
 * number of lines.
 */
#include "scores/HistoryLine.h"

#include "scores/HistoryFields.h"
#include "scores/HistoryScanner.h"
#include "scores/RecordKeys.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <limits>

namespace korvi {

namespace {

using namespace HistoryFields;

// The slow way, for lines that are not in the form Korvi writes (edited by hand, or damaged).
std::optional<GameRecord> parseJson(QByteArrayView line)
{
    // The view's bytes outlive the document, so they need not be copied.
    const QJsonDocument doc = QJsonDocument::fromJson(QByteArray::fromRawData(line.data(), line.size()));
    if (!doc.isObject()) return std::nullopt;
    const QJsonObject o = doc.object();

    const QJsonValue date = o.value(kKeyDate);
    const QJsonValue timed = o.value(kKeyTimed);
    const QJsonValue cheat = o.value(kKeyCheat);
    const QJsonValue hidden = o.value(kKeyHidden);
    const QJsonValue lines = o.value(kKeyLines);
    // Each of these keys must be present with its exact JSON type; a missing key reads as
    // undefined and fails.
    if (!date.isString() || !timed.isBool() || !cheat.isBool() || !hidden.isString() || !lines.isArray())
        return std::nullopt;
    // A missing or non-string value reads as an empty string here and is left to RecordKeys to
    // accept or refuse.
    const auto level = RecordKeys::levelFrom(o.value(kKeyLevel).toString());
    const auto board = RecordKeys::boardFrom(o.value(kKeyBoard).toString());
    const auto outcome = RecordKeys::outcomeFrom(o.value(kKeyResult).toString());
    const auto hints = wholeNumber(o.value(kKeyHints), kLargestCount);
    // linesUsed is bounded by kLines and must also match the array's length below.
    const auto linesUsed = wholeNumber(o.value(kKeyLinesUsed), kLines);
    if (!level || !board || !outcome || !hints || !linesUsed) return std::nullopt;

    GameRecord g;
    // An unreadable date is not refused here; isPossible refuses the invalid start time
    // afterwards.
    g.started = dateFrom(date.toString().toLatin1());
    g.level = *level;
    g.board = *board;
    g.timed = timed.toBool();
    g.outcome = *outcome;
    // Counts past the range of int are clamped, not refused.
    g.hintsUsed = int(std::min<qint64>(*hints, std::numeric_limits<int>::max()));
    g.cheatUsed = cheat.toBool();
    g.hidden = rowFrom(hidden.toString().toLatin1());
    // seconds is required only for a timed game; for an untimed one any seconds value in the line
    // is ignored.
    if (g.timed) {
        const auto seconds = wholeNumber(o.value(kKeySeconds), kLargestCount);
        if (!seconds) return std::nullopt;
        g.seconds = *seconds;
    }

    const QJsonArray list = lines.toArray();
    if (list.size() != *linesUsed) return std::nullopt;
    for (const QJsonValue& v : list) {
        // Any element that is not a string, or not a well-formed line, voids the whole game.
        const std::optional<RecordedLine> l = v.isString() ? lineFrom(v.toString().toLatin1()) : std::nullopt;
        if (!l) return std::nullopt;
        g.lines.push_back(*l);
    }
    return g;
}

} // namespace

QByteArray HistoryLine::encode(const GameRecord& game)
{
    QJsonArray lines;
    for (const RecordedLine& l : game.lines)
        lines.append(lineText(l));
    // QJsonDocument writes the keys in sorted order, which is the order HistoryScanner expects,
    // whatever the order written here.
    QJsonObject o{
        {kKeyDate, dateText(game.started)},
        {kKeyLevel, RecordKeys::level(game.level)},
        {kKeyBoard, RecordKeys::board(game.board)},
        {kKeyTimed, game.timed},
        {kKeyResult, RecordKeys::outcome(game.outcome)},
        {kKeyLinesUsed, qint64(game.lines.size())},
        {kKeyHints, game.hintsUsed},
        {kKeyCheat, game.cheatUsed},
        {kKeyHidden, game.hidden.toString()},
        {kKeyLines, lines},
    };
    // Leaving seconds out of untimed games is why the scanner treats that key as optional.
    if (game.timed) o.insert(kKeySeconds, game.seconds);
    return QJsonDocument(o).toJson(QJsonDocument::Compact);
}

std::optional<GameRecord> HistoryLine::decode(QByteArrayView line)
{
    std::optional<GameRecord> game = HistoryScanner::scan(line);
    // A nullopt from the scanner only means the text is not in the exact written form; the full
    // parser gets the same bytes.
    if (!game) game = parseJson(line);
    if (!game || !isPossible(*game)) return std::nullopt;
    return game;
}

bool HistoryLine::isPossible(const GameRecord& game)
{
    if (!game.started.isValid() || game.outcome == GameOutcome::Running || !allowed(game.level, game.hidden))
        return false;
    // An untimed game must carry zero seconds.
    if (game.hintsUsed < 0 || game.seconds < 0 || (!game.timed && game.seconds != 0)) return false;

    const std::size_t n = game.lines.size();
    if (n > std::size_t(kLines)) return false;
    for (std::size_t i = 0; i < n; ++i) {
        const RecordedLine& l = game.lines[i];
        // Every recorded answer must equal what score gives for that guess against the hidden row,
        // so an edited answer is refused.
        if (!l.guess.isComplete() || l.answer != score(game.hidden, l.guess)) return false;
        // The board stops at a win: only the last line of a won game may be one.
        if (l.answer.isWin() && !(game.outcome == GameOutcome::Won && i + 1 == n)) return false;
    }
    switch (game.outcome) {
    case GameOutcome::Won:
        return n > 0 && game.lines.back().answer.isWin();
    case GameOutcome::Lost:
        // Lost means the board filled every line without a win.
        return n == std::size_t(kLines);
    case GameOutcome::Abandoned:
        return n < std::size_t(kLines);
    case GameOutcome::Running:
        break;
    }
    // Reached only for Running, which the first test already refused.
    return false;
}

} // namespace korvi
