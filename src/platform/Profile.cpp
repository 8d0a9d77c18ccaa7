#include "platform/Profile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace korvi {

namespace {

// Classic profile readers hand back at most this many characters of a value.
constexpr qsizetype kMaxValueLength = 254;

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

bool isHexDigit(QChar c)
{
    const char16_t u = c.unicode();
    return (u >= u'0' && u <= u'9') || (u >= u'a' && u <= u'f') || (u >= u'A' && u <= u'F');
}

// A quoted value: "..." with \\ \" \r \n and \uXXXX. Anything else (an unknown escape, an
// unterminated quote, text after the closing quote) makes the line unreadable.
std::optional<QString> unquote(const QString& text)
{
    QString out;
    qsizetype i = 1;
    while (i < text.size()) {
        const QChar c = text.at(i);
        if (c == u'"')
            return i == text.size() - 1 ? std::optional<QString>(out) : std::nullopt;
        if (c != u'\\') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 >= text.size())
            return std::nullopt;
        const QChar e = text.at(i + 1);
        if (e == u'\\' || e == u'"') {
            out += e;
        } else if (e == u'r') {
            out += u'\r';
        } else if (e == u'n') {
            out += u'\n';
        } else if (e == u'u') {
            if (i + 6 > text.size())
                return std::nullopt;
            const QString hex = text.mid(i + 2, 4);
            for (QChar h : hex) {
                if (!isHexDigit(h))
                    return std::nullopt;
            }
            const uint code = hex.toUInt(nullptr, 16);
            out += QChar(static_cast<char16_t>(code));
            i += 6;
            continue;
        } else {
            return std::nullopt;
        }
        i += 2;
    }
    return std::nullopt;
}

bool needsQuotes(const QString& value)
{
    if (value.isEmpty())
        return false;
    if (value.front().isSpace() || value.back().isSpace())
        return true;
    for (QChar c : value) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u == 0x7f || u > 0xff || u == u'"' || u == u'=' || u == u';' || u == u'['
            || u == u'\\')
            return true;
    }
    return false;
}

QString encodeValue(const QString& value)
{
    if (!needsQuotes(value))
        return value;
    QString out = QStringLiteral("\"");
    for (QChar c : value) {
        const char16_t u = c.unicode();
        if (u == u'\\')
            out += QStringLiteral("\\\\");
        else if (u == u'"')
            out += QStringLiteral("\\\"");
        else if (u == u'\r')
            out += QStringLiteral("\\r");
        else if (u == u'\n')
            out += QStringLiteral("\\n");
        else if (u < 0x20 || u == 0x7f || u > 0xff)
            out += QStringLiteral("\\u%1").arg(uint(u), 4, 16, QLatin1Char('0'));
        else
            out += c;
    }
    out += u'"';
    return out;
}

Line parseLine(const QString& raw)
{
    Line line;
    line.raw = raw;
    QString text = raw;
    if (text.endsWith(u'\r'))
        text.chop(1);
    const QString trimmed = text.trimmed();
    if (trimmed.startsWith(u'[')) {
        // A header without its bracket still opens a section, one that no name can match, so
        // the keys under it are never taken for keys of the section before.
        line.kind = Line::Kind::Section;
        const qsizetype close = trimmed.indexOf(u']');
        line.name = close < 0 ? QString() : trimmed.mid(1, close - 1).trimmed();
        return line;
    }
    if (trimmed.startsWith(u';'))
        return line;
    const qsizetype eq = text.indexOf(u'=');
    if (eq < 0)
        return line;
    const QString key = text.left(eq).trimmed();
    if (key.isEmpty())
        return line;
    QString value = text.mid(eq + 1).trimmed();
    if (value.startsWith(u'"')) {
        const std::optional<QString> plain = unquote(value);
        if (!plain)
            return line;
        value = *plain;
    }
    line.kind = Line::Kind::Entry;
    line.name = key;
    line.value = value;
    return line;
}

struct Profile
{
    QList<Line> lines;
    QString eol = QStringLiteral("\n");
};

// Nothing when the file exists but cannot be read: a write must then leave it alone.
std::optional<Profile> load(const QString& path)
{
    Profile profile;
    QFile file(path);
    if (!file.exists())
        return profile;
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QString text = QString::fromLatin1(file.readAll());
    if (text.isEmpty())
        return profile;
    QStringList raws = text.split(u'\n');
    if (raws.last().isEmpty())
        raws.removeLast(); // the final line break ends the last line, it opens no new one
    if (raws.first().endsWith(u'\r'))
        profile.eol = QStringLiteral("\r\n");
    for (const QString& raw : raws)
        profile.lines.append(parseLine(raw));
    return profile;
}

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Index of the first header of the section, or -1. Sections without a usable name never match.
qsizetype findSection(const Profile& profile, const QString& section)
{
    for (qsizetype i = 0; i < profile.lines.size(); ++i) {
        const Line& l = profile.lines.at(i);
        if (l.kind == Line::Kind::Section && !l.name.isEmpty() && sameName(l.name, section))
            return i;
    }
    return -1;
}

// Index of the key's first entry in the section starting at `header`, or -1.
qsizetype findKey(const Profile& profile, qsizetype header, const QString& key)
{
    for (qsizetype i = header + 1; i < profile.lines.size(); ++i) {
        const Line& l = profile.lines.at(i);
        if (l.kind == Line::Kind::Section)
            break;
        if (l.kind == Line::Kind::Entry && sameName(l.name, key))
            return i;
    }
    return -1;
}

bool isBlank(const Line& l) { return l.raw.trimmed().isEmpty(); }

// Names we write must read back as the same name.
bool usableName(const QString& name, bool isKey)
{
    if (name.trimmed().isEmpty() || name != name.trimmed())
        return false;
    if (isKey && (name.startsWith(u'[') || name.startsWith(u';')))
        return false;
    for (QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x20 || u > 0xff || u == u'=' || (!isKey && u == u']'))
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
    return QDir::cleanPath(base + QStringLiteral("/korvi"));
}

bool FileExist(const QString& path) { return !path.isEmpty() && QFileInfo(path).isFile(); }

std::optional<QString> ReadIniFile(const QString& path, const QString& section, const QString& key)
{
    if (!FileExist(path))
        return std::nullopt;
    const std::optional<Profile> profile = load(path);
    if (!profile)
        return std::nullopt;
    const qsizetype header = findSection(*profile, section);
    if (header < 0)
        return std::nullopt;
    const qsizetype at = findKey(*profile, header, key);
    if (at < 0)
        return std::nullopt;
    QString value = profile->lines.at(at).value;
    if (value.isEmpty())
        return std::nullopt;
    if (value.size() > kMaxValueLength) {
        value.truncate(kMaxValueLength);
        if (value.back().isHighSurrogate())
            value.chop(1);
    }
    return value;
}

bool WriteIniFile(const QString& path, const QString& section, const QString& key, const QString& value)
{
    if (path.isEmpty() || !usableName(section, false) || !usableName(key, true))
        return false;
    const QFileInfo info(path);
    if (info.exists() && !info.isFile())
        return false;
    if (!QDir().mkpath(info.absolutePath()))
        return false;
    std::optional<Profile> loaded = load(path);
    if (!loaded)
        return false;
    Profile& profile = *loaded;

    Line entry;
    entry.kind = Line::Kind::Entry;
    entry.name = key;
    entry.value = value;
    const qsizetype header = findSection(profile, section);
    if (header < 0) {
        if (!profile.lines.isEmpty() && !isBlank(profile.lines.last()))
            profile.lines.append(Line{});
        profile.lines.append(Line{QLatin1Char('[') + section + QLatin1Char(']'), Line::Kind::Section, section, {}});
        entry.raw = key + QLatin1Char('=') + encodeValue(value);
        profile.lines.append(entry);
    } else if (const qsizetype at = findKey(profile, header, key); at >= 0) {
        // Keep the spelling the file already uses for the key.
        entry.raw = profile.lines.at(at).name + QLatin1Char('=') + encodeValue(value);
        profile.lines[at] = entry;
    } else {
        // A new key goes after the section's last non-blank line, before the gap to the next.
        qsizetype insertAt = header + 1;
        for (qsizetype i = header + 1; i < profile.lines.size(); ++i) {
            if (profile.lines.at(i).kind == Line::Kind::Section)
                break;
            if (!isBlank(profile.lines.at(i)))
                insertAt = i + 1;
        }
        entry.raw = key + QLatin1Char('=') + encodeValue(value);
        profile.lines.insert(insertAt, entry);
    }

    QByteArray bytes;
    for (const Line& l : profile.lines) {
        QString raw = l.raw;
        // A kept line carries its own CR when the file used CRLF.
        if (profile.eol.size() == 2 && raw.endsWith(u'\r'))
            raw.chop(1);
        bytes += raw.toLatin1();
        bytes += profile.eol.toLatin1();
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace korvi
