#pragma once

#include "rules/GameRecord.h"
#include "scores/DataFolder.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

namespace korvi {

// What a read of the history found: the games in the order they were played, and how many lines
// had to be skipped.
struct HistoryContents
{
    std::vector<GameRecord> games;
    int skipped = 0;
};

// history.jsonl: every finished game, one line each (see HistoryLine), oldest first. The file is
// only ever appended to or moved aside as a whole, so a damaged line never costs the others.
class GameHistory
{
public:
    explicit GameHistory(QString path = DataFolder::historyPath());
    const QString& path() const { return m_path; }

    // Appends the game and flushes it to the file, creating the folder and the file when missing,
    // so that a crash loses at most the game being written. False when it could not be written.
    bool append(const GameRecord& game) const;

    // Every readable game. A missing file is an empty history; a line that does not describe a
    // possible game is skipped and counted, and one warning on standard error names the count.
    HistoryContents read() const;

    // "Clear": renames the file to history-<today>.jsonl in the same folder (history-<today>-2.jsonl
    // and so on when taken), so nothing is ever deleted. Gives the new path, or nothing when there
    // was no history or it could not be moved.
    std::optional<QString> moveAside(QDate today = QDate::currentDate()) const;

private:
    QString m_path;
};

} // namespace korvi
