#pragma once

#include "rules/GameSnapshot.h"
#include "scores/DataFolder.h"

#include <QString>
#include <optional>

namespace korvi {

// The game saved when Korvi quits in the middle of one, and offered back at the next start
// (saved-game.json in the data folder; the format is SavedGameJson's).
class SavedGame
{
public:
    explicit SavedGame(QString path = DataFolder::savedGamePath());
    const QString& path() const { return m_path; }
    // Where a file that cannot be read is kept: saved-game.bad.json beside it.
    QString badPath() const;

    bool exists() const;

    // Writes a running game atomically, creating the folder when missing, so that a crash leaves
    // either the old file or the new one. False when the snapshot is not of a running game or the
    // file could not be written.
    bool save(const GameSnapshot& game) const;

    // The saved game, or nothing when there is none. A file that is damaged, of another format
    // or describes an impossible game gives nothing too: it is moved to badPath() (replacing an
    // older one there) so that it is offered no more, and one warning goes to standard error.
    std::optional<GameSnapshot> load() const;

    // Once the game is resumed or declined. False when a file is still there.
    bool remove() const;

    // The game as it resumes: the clock waits for the first move, then counts on from the
    // saved seconds.
    static GameSnapshot resumed(GameSnapshot saved);
    // The record of a saved game the player declined to resume: abandoned, at its saved time.
    static GameRecord declined(const GameSnapshot& saved);

private:
    QString m_path;
};

} // namespace korvi
