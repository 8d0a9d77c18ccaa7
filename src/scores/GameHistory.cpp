/*
 * Keeps the history file as a log of JSON lines. append encodes one game with HistoryLine, adds a
 * line break first when the file's last byte is not one, then appends and flushes. read loads the
 * whole file, splits it on line breaks and hands each non-blank line to HistoryLine::decode,
 * counting the ones it refuses. moveAside renames the whole file to a dated name that
 * DataFolder::freeName keeps free; each call opens and closes the file itself, keeping only the
 * path between calls.
 */
#include "scores/GameHistory.h"

#include "scores/HistoryLine.h"

#include <QFile>
#include <QFileInfo>
#include <cstring>

namespace korvi {

GameHistory::GameHistory(QString path) : m_path(std::move(path)) {}

namespace {

// True when the file is missing, empty or ends with a line break.
bool endsWithLineBreak(const QString& path)
{
    QFile file(path);
    // A file that cannot be opened, or is empty, counts as ending cleanly, so append adds no
    // leading break.
    if (!file.open(QIODevice::ReadOnly) || file.size() == 0) return true;
    char last = '\n';
    // A failed seek or read also counts as a clean end; only a last byte that is read and is not
    // '\n' asks for a break.
    return !file.seek(file.size() - 1) || !file.getChar(&last) || last == '\n';
}

} // namespace

bool GameHistory::append(const GameRecord& game) const
{
    if (!DataFolder::makeFolderFor(m_path)) return false;
    QByteArray bytes = HistoryLine::encode(game) + '\n';
    // A line cut short by a crash would swallow this one: start on a fresh line instead.
    if (!endsWithLineBreak(m_path)) bytes.prepend('\n');
    QFile file(m_path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) return false;
    return file.write(bytes) == bytes.size() && file.flush();
}

HistoryContents GameHistory::read() const
{
    HistoryContents out;
    QFile file(m_path);
    if (!file.exists()) return out;
    if (!file.open(QIODevice::ReadOnly)) {
        qWarning("korvi: %s could not be read", qPrintable(m_path));
        return out;
    }
    const QByteArray all = file.readAll();
    const char* p = all.constData();
    const char* const end = p + all.size();
    while (p < end) {
        const char* eol = static_cast<const char*>(std::memchr(p, '\n', std::size_t(end - p)));
        if (!eol) eol = end;
        // trimmed drops the '\r' of a CRLF line and any surrounding spaces; a blank line is passed
        // over without counting as skipped.
        const QByteArrayView line = QByteArrayView(p, eol).trimmed();
        p = eol + 1;
        if (line.isEmpty()) continue;
        if (std::optional<GameRecord> game = HistoryLine::decode(line))
            out.games.push_back(std::move(*game));
        else
            ++out.skipped;
    }
    if (out.skipped > 0) qWarning("korvi: %s: %d damaged line(s) skipped", qPrintable(m_path), out.skipped);
    return out;
}

std::optional<QString> GameHistory::moveAside(QDate today) const
{
    const QFileInfo info(m_path);
    if (!info.isFile()) return std::nullopt;
    const QString wanted =
        info.path() + QStringLiteral("/history-") + today.toString(Qt::ISODate) + QStringLiteral(".jsonl");
    const QString target = DataFolder::freeName(wanted);
    // On a failed rename the file stays where it was and no path is returned.
    if (!QFile::rename(m_path, target)) return std::nullopt;
    return target;
}

} // namespace korvi
