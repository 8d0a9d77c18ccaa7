#pragma once

// Shared by the history, statistics and export tests: games built from a few words.

#include "rules/GameRecord.h"

#include <QStringList>

namespace korvi::test {

// A finished game whose answers are the true answers to its guesses.
inline GameRecord playedGame(GameOutcome outcome, const QString& hidden, const QStringList& guesses,
                             Level level = Level::Normal, bool timed = false, qint64 seconds = 0)
{
    GameRecord g;
    g.started = QDateTime(QDate(2024, 5, 1), QTime(14, 3, 22));
    g.level = level;
    g.outcome = outcome;
    g.timed = timed;
    g.seconds = seconds;
    g.hidden = Row::fromString(hidden);
    for (const QString& guess : guesses) {
        const Row r = Row::fromString(guess);
        g.lines.push_back({r, score(g.hidden, r)});
    }
    return g;
}

// Twelve guesses that never find 23456.
inline QStringList twelveMisses()
{
    QStringList out;
    for (int i = 0; i < 12; ++i)
        out << QStringLiteral("12345");
    return out;
}

} // namespace korvi::test
