#pragma once

#include <QList>
#include <QString>

#include <optional>

namespace korvi {

// Korvi's settings folder: ${XDG_CONFIG_HOME:-$HOME/.config}/korvi, without a trailing
// separator. It is where KORVI.INI lives; it is created by the first write.
QString GetWindowsDir();

// True when a file exists at the path.
bool FileExist(const QString& path);

// A profile file larger than this is none of ours: it is never read, nor written over.
inline constexpr qint64 kMaxProfileBytes = qint64(1) << 20;

struct IniKey
{
    QString section;
    QString key;
};

struct IniWrite
{
    QString section;
    QString key;
    QString value;
};

// Profile file access; the file is never kept open.
// ReadIniFile gives nothing when the file, the section or the key is missing, the value is empty
// (callers then keep what they had) or the file is damaged (see IsDamagedProfile). Values longer
// than 254 characters are cut there. Leading UTF-8 byte-order marks are skipped.
std::optional<QString> ReadIniFile(const QString& path, const QString& section, const QString& key);
// Several keys with one reading of the file, in the order asked. As ReadIniFile, except that a
// key that is there with an empty value gives an empty text, so that callers can tell it from
// a missing key.
QList<std::optional<QString>> ReadIniKeys(const QString& path, const QList<IniKey>& keys);

// Creates the folder, the file, the section or the key when missing; keeps the order of
// everything else. The file is replaced atomically. Returns false when nothing could be written
// (callers are free to ignore it: nothing is ever reported to the player).
bool WriteIniFile(const QString& path, const QString& section, const QString& key, const QString& value);
// The writes applied in order, in one atomic replace: the file ends exactly as the same writes
// one by one would leave it, or, when any of them cannot be written (an unusable name, a damaged
// or unreadable file, no room), stays as it was. Keys that belong together go through here so
// that a crash never leaves half of them.
bool WriteIniKeys(const QString& path, const QList<IniWrite>& writes);

// True when a file is at the path that cannot be a profile file of ours: larger than
// kMaxProfileBytes, or UTF-16 text (a UTF-16 byte-order mark at its start, or right after
// UTF-8 ones).
bool IsDamagedProfile(const QString& path);

// Removes the temporary files that replaces of `path` cut short left beside it ("KORVI.INI.1a2B3c":
// the file name, a dot and six letters or digits), once they are a minute old, so that a save
// still running elsewhere keeps its own. Returns how many went.
int RemoveStaleSaveFiles(const QString& path);

} // namespace korvi
