/*
 * Keeps one running game in a file between sessions. save encodes the game through SavedGameJson
 * and writes it with QSaveFile. load decodes the file, and when it cannot, moves the file to
 * badPath so it is not offered again. remove deletes the file once the game is resumed or
 * declined.
 */
#include "scores/SavedGame.h"

#include "scores/SavedGameJson.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace korvi {

namespace {

// Larger than any saved game can be: a bigger file is not read into memory at all.
constexpr qint64 kLargestFile = 64 * 1024;

} // namespace

SavedGame::SavedGame(QString path) : m_path(std::move(path)) {}

QString SavedGame::badPath() const
{
    const QFileInfo info(m_path);
    return info.path() + QLatin1Char('/') + info.completeBaseName() + QStringLiteral(".bad.") + info.suffix();
}

bool SavedGame::exists() const
{
    return QFileInfo(m_path).isFile();
}

bool SavedGame::save(const GameSnapshot& game) const
{
    const std::optional<QByteArray> bytes = SavedGameJson::encode(game);
    if (!bytes || !DataFolder::makeFolderFor(m_path)) return false;
    QSaveFile file(m_path);
    if (!file.open(QIODevice::WriteOnly)) return false;
    // A short write skips commit, so the temporary file is dropped and the old file stays.
    return file.write(*bytes) == bytes->size() && file.commit();
}

std::optional<GameSnapshot> SavedGame::load() const
{
    QFile file(m_path);
    if (!QFileInfo(m_path).isFile()) return std::nullopt;
    std::optional<GameSnapshot> game;
    // A file above kLargestFile is never opened and counts as damaged, so it is moved aside like
    // any unreadable file.
    if (file.size() <= kLargestFile && file.open(QIODevice::ReadOnly))
        game = SavedGameJson::decode(file.readAll());
    // Closed before the rename below so the file is not held open while it is moved.
    file.close();
    if (game) return game;

    qWarning("korvi: %s cannot be resumed; kept as %s", qPrintable(m_path), qPrintable(badPath()));
    QFile::remove(badPath());
    QFile::rename(m_path, badPath());
    return std::nullopt;
}

bool SavedGame::remove() const
{
    // A file that is already gone counts as removed.
    return QFile::remove(m_path) || !exists();
}

GameSnapshot SavedGame::resumed(GameSnapshot saved)
{
    saved.clock.started = false;
    return saved;
}

GameRecord SavedGame::declined(const GameSnapshot& saved)
{
    GameRecord r = saved.record;
    r.outcome = GameOutcome::Abandoned;
    // An untimed game records 0 seconds, whatever the clock held.
    r.seconds = r.timed ? saved.clock.count : 0;
    return r;
}

} // namespace korvi
