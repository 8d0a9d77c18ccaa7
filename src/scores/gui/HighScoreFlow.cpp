#include "scores/gui/HighScoreFlow.h"

#include "scores/RecordCheck.h"
#include "scores/SettingsFile.h"
#include "scores/gui/FrmEntrez.h"
#include "scores/gui/FrmHighScore.h"

namespace korvi {

bool HighScore(const SettingsFile& settings, FrmHighScore& highScore, FrmEntrez& entry,
               const QString& wonLines, qint64 seconds)
{
    bool ok = false;
    const qint64 lines = wonLines.trimmed().toLongLong(&ok);
    if (!ok)
        return false; // no won game to compare

    const std::optional<Record> stored = settings.exists() ? settings.readRecord() : std::nullopt;
    if (!isNewRecord(stored, lines, seconds))
        return false;
    // A record still waiting for its name is kept unless this game beats it too, so a later,
    // worse game can never be stored under the name typed for the better one.
    if (entry.isVisible()) {
        const Record pending{highScore.Label7(), QString(), highScore.Label3()};
        if (!isNewRecord(pending, lines, seconds))
            return false;
    }

    highScore.setLabel3(wonLines);
    highScore.setLabel7(QString::number(seconds));

    // A name entry still open from an earlier record comes to the front instead.
    const bool wasVisible = entry.isVisible();
    entry.show();
    if (wasVisible) {
        entry.raise();
        entry.activateWindow();
    }
    return true;
}

bool mayMakeRecord(const GameRecord& game)
{
    return game.hintsUsed == 0;
}

} // namespace korvi
