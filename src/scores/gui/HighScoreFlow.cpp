#include "scores/gui/HighScoreFlow.h"

#include "scores/RecordCheck.h"
#include "scores/SettingsFile.h"
#include "scores/gui/FrmEntrez.h"
#include "scores/gui/FrmHighScore.h"

namespace korvi {

bool HighScore(const SettingsFile& settings, FrmHighScore& highScore, FrmEntrez& entry,
               const QString& wonLines, qint64 seconds)
{
    highScore.setLabel3(wonLines);
    highScore.setLabel7(QString::number(seconds));

    bool ok = false;
    const qint64 lines = wonLines.trimmed().toLongLong(&ok);
    if (!ok)
        return false; // no won game to compare

    const std::optional<Record> stored = settings.exists() ? settings.readRecord() : std::nullopt;
    if (!isNewRecord(stored, lines, seconds))
        return false;

    // A name entry still open from an earlier record comes to the front instead.
    const bool wasVisible = entry.isVisible();
    entry.show();
    if (wasVisible) {
        entry.raise();
        entry.activateWindow();
    }
    return true;
}

} // namespace korvi
