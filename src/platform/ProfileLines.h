#pragma once

// The profile file as a list of lines, for the profile functions (platform/Profile.h) only.

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace korvi::profile {

// One line of a profile file. The raw text (without its line break) is what goes back to disk
// untouched; the parsed fields only say what the line means to us.
struct Line
{
    enum class Kind { Other, Section, Entry };
    QString raw;
    Kind kind = Kind::Other;
    QString name;  // section or key name, trimmed
    QString value; // entry value, decoded
};

struct Lines
{
    QList<Line> lines;
    QString eol = QStringLiteral("\n");
};

enum class LoadStatus {
    Loaded,     // the file's lines, or no lines when there is no file
    Unreadable, // the file is there but could not be opened or read
    Damaged     // too large or UTF-16: not one of our files, and never loaded whole
};

// The file's bytes, without any UTF-8 byte-order marks in front; empty when there is no file.
// Reads at most kMaxProfileBytes + 1 bytes, whatever the file's size.
struct Content
{
    LoadStatus status = LoadStatus::Loaded;
    QByteArray bytes;
};
Content readContent(const QString& path);

struct Loaded
{
    LoadStatus status = LoadStatus::Loaded;
    Lines lines;
};

// The file's lines, parsed once.
Loaded load(const QString& path);

// The value of the first entry of the key in the first section of that name.
std::optional<QString> find(const Lines& lines, const QString& section, const QString& key);

// Names we write must read back as the same name.
bool usableName(const QString& name, bool isKey);

// One key write on the lines, exactly as a separate write of the file would make it.
void apply(Lines& lines, const QString& section, const QString& key, const QString& value);

// The file's bytes: Latin-1, every line ended with the file's own line break.
QByteArray serialize(const Lines& lines);

} // namespace korvi::profile
