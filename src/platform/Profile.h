#pragma once

#include <QString>

#include <optional>

namespace korvi {

// Korvi's settings folder: ${XDG_CONFIG_HOME:-$HOME/.config}/korvi, without a trailing
// separator. It is where KORVI.INI lives; it is created by the first write.
QString GetWindowsDir();

// True when a file exists at the path.
bool FileExist(const QString& path);

// Profile file access, one key per call; the file is never kept open.
// ReadIniFile gives nothing when the file, the section or the key is missing, or the value is
// empty (callers then keep what they had). Values longer than 254 characters are cut there.
std::optional<QString> ReadIniFile(const QString& path, const QString& section, const QString& key);

// Creates the folder, the file, the section or the key when missing; keeps the order of
// everything else. The file is replaced atomically. Returns false when nothing could be written
// (callers are free to ignore it: nothing is ever reported to the player).
bool WriteIniFile(const QString& path, const QString& section, const QString& key, const QString& value);

} // namespace korvi
