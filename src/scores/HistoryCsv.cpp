/*
 * Turns the history into CSV text: toCsv builds a header row and one row per game, passing every
 * field through field for quoting and ending each row with CRLF, then converts the whole to UTF-8.
 * write saves those bytes through QSaveFile, so the target is only replaced by a complete file.
 */
#include "scores/HistoryCsv.h"

#include "scores/HistoryFields.h"
#include "scores/RecordKeys.h"

#include <QSaveFile>
#include <QStringList>

namespace korvi {

namespace {

const QString kRowEnd = QStringLiteral("\r\n");

// Booleans are spelled true and false, as JSON spells them.
QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString row(const QStringList& fields)
{
    QStringList quoted;
    for (const QString& f : fields)
        quoted << HistoryCsv::field(f);
    return quoted.join(QLatin1Char(',')) + kRowEnd;
}

QString guesses(const GameRecord& g)
{
    QStringList out;
    // Each line becomes e.g. "12345 (0,4)", joined by spaces, so any game with a line gives a
    // field with commas, which field then quotes.
    for (const RecordedLine& l : g.lines)
        out << QStringLiteral("%1 (%2,%3)").arg(l.guess.toString()).arg(l.answer.blacks).arg(l.answer.whites);
    return out.join(QLatin1Char(' '));
}

} // namespace

QString HistoryCsv::field(const QString& value)
{
    static const QString special = QStringLiteral(",\"\r\n");
    // A value with no comma, quote, CR or LF goes out as it is, the empty value included.
    if (std::none_of(value.begin(), value.end(), [](QChar c) { return special.contains(c); })) return value;
    QString quoted = value;
    // Example: a"b becomes "a""b".
    quoted.replace(QLatin1Char('"'), QStringLiteral("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray HistoryCsv::toCsv(const std::vector<GameRecord>& games)
{
    QString out = row({"date", "level", "board", "timed", "result", "lines", "seconds", "hints", "cheat",
                       "hidden", "guesses"});
    for (const GameRecord& g : games) {
        out += row({
            HistoryFields::dateText(g.started),
            RecordKeys::level(g.level),
            RecordKeys::board(g.board),
            yesNo(g.timed),
            RecordKeys::outcome(g.outcome),
            QString::number(g.lines.size()),
            g.timed ? QString::number(g.seconds) : QString(),
            QString::number(g.hintsUsed),
            yesNo(g.cheatUsed),
            g.hidden.toString(),
            guesses(g),
        });
    }
    return out.toUtf8();
}

bool HistoryCsv::write(const QString& path, const std::vector<GameRecord>& games)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = toCsv(games);
    // A short write skips commit, and an uncommitted QSaveFile is discarded when it goes out of
    // scope, leaving the old file as it was.
    return file.write(bytes) == bytes.size() && file.commit();
}

} // namespace korvi
