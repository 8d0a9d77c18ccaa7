/*
 * Reads and writes INI-style profile files through the line model in ProfileLines. Each call loads
 * the whole file and works on its lines; a write then serialises them and replaces the file
 * through QSaveFile, so it is never left half written. Reads give one optional per key, cut to the
 * length classic readers return. The file also finds Korvi's settings folder and removes temporary
 * files left by replaces that never finished.
 */
#include "platform/Profile.h"

#include "platform/ProfileLines.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace korvi {

namespace {

// Classic profile readers hand back at most this many characters of a value.
constexpr qsizetype kMaxValueLength = 254;

// A replace cut short by a crash leaves its temporary file behind; one this old belongs to no
// save still running.
constexpr qint64 kStaleSaveSeconds = 60;

std::optional<QString> cut(std::optional<QString> value)
{
    // The length is counted in UTF-16 units. If the cut splits a surrogate pair, the lone high
    // half goes too, so 300 characters can come back as 253.
    if (value && value->size() > kMaxValueLength) {
        value->truncate(kMaxValueLength);
        if (value->back().isHighSurrogate())
            value->chop(1);
    }
    return value;
}

// The temporary name QSaveFile gives its file: the final name, a dot and six letters or digits.
bool isSaveFileOf(const QString& name, const QString& finalName)
{
    // The final name, a dot and six characters: "KORVI.INI" has 9, so only 16-character names can
    // match.
    if (name.size() != finalName.size() + 7 || !name.startsWith(finalName) ||
        name.at(finalName.size()) != u'.')
        return false;
    for (qsizetype i = finalName.size() + 1; i < name.size(); ++i) {
        const char16_t u = name.at(i).unicode();
        // ASCII letters and digits only.
        if (!((u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'z') || (u >= u'A' && u <= u'Z')))
            return false;
    }
    return true;
}

} // namespace

QString GetWindowsDir()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // Relative values are invalid by the XDG rules and must be ignored.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.config");
    // cleanPath removes a doubled separator: an XDG value of "/x/" gives "/x/korvi".
    return QDir::cleanPath(base + QStringLiteral("/korvi"));
}

bool FileExist(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

std::optional<QString> ReadIniFile(const QString& path, const QString& section, const QString& key)
{
    // ReadIniKeys returns one slot per key asked, so front() always exists.
    const QList<std::optional<QString>> values = ReadIniKeys(path, {{section, key}});
    const std::optional<QString>& value = values.front();
    // Unlike ReadIniKeys, an empty value counts as missing here.
    if (!value || value->isEmpty())
        return std::nullopt;
    return *value;
}

QList<std::optional<QString>> ReadIniKeys(const QString& path, const QList<IniKey>& keys)
{
    QList<std::optional<QString>> values(keys.size());
    if (!FileExist(path))
        return values;
    const profile::Loaded loaded = profile::load(path);
    // A damaged or unreadable file gives no value at all, not some of them.
    if (loaded.status != profile::LoadStatus::Loaded)
        return values;
    for (qsizetype i = 0; i < keys.size(); ++i)
        values[i] = cut(profile::find(loaded.lines, keys.at(i).section, keys.at(i).key));
    return values;
}

bool WriteIniFile(const QString& path, const QString& section, const QString& key, const QString& value)
{
    return WriteIniKeys(path, {{section, key, value}});
}

bool WriteIniKeys(const QString& path, const QList<IniWrite>& writes)
{
    if (path.isEmpty() || writes.isEmpty())
        return false;
    for (const IniWrite& w : writes) {
        // Every name is checked before the disk is touched, so one bad name writes nothing.
        if (!profile::usableName(w.section, false) || !profile::usableName(w.key, true))
            return false;
    }
    const QFileInfo info(path);
    // A folder or other non-file at the path is refused.
    if (info.exists() && !info.isFile())
        return false;
    // mkpath creates the settings folder on the first write and succeeds when it is already there.
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    profile::Loaded loaded = profile::load(path);
    if (loaded.status != profile::LoadStatus::Loaded)
        return false;
    for (const IniWrite& w : writes)
        profile::apply(loaded.lines, w.section, w.key, w.value);

    const QByteArray bytes = profile::serialize(loaded.lines);
    // QSaveFile writes to a temporary file beside the path and renames it over the path on commit.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        // After a short write, cancelling makes the commit discard the temporary file, so the old
        // file stays.
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool IsDamagedProfile(const QString& path)
{
    return FileExist(path) && profile::readContent(path).status == profile::LoadStatus::Damaged;
}

int RemoveStaleSaveFiles(const QString& path)
{
    const QFileInfo info(path);
    const QDir dir = info.absoluteDir();
    const QString finalName = info.fileName();
    // A path ending in a separator has no file name to match.
    if (finalName.isEmpty() || !dir.exists())
        return 0;
    const QDateTime now = QDateTime::currentDateTime();
    int removed = 0;
    const QFileInfoList entries = dir.entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo& entry : entries) {
        // Links are left alone.
        if (!isSaveFileOf(entry.fileName(), finalName) || entry.isSymLink())
            continue;
        // Younger than a minute, it may belong to a save still running: a file 30 seconds old is
        // kept, one 90 seconds old goes.
        if (entry.lastModified().secsTo(now) < kStaleSaveSeconds)
            continue;
        // Only removals that succeed are counted.
        if (QFile::remove(entry.absoluteFilePath()))
            ++removed;
    }
    return removed;
}

} // namespace korvi
