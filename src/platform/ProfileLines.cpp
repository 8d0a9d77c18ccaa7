#include "platform/ProfileLines.h"

#include "platform/Profile.h"

#include <QFile>

namespace korvi::profile {

namespace {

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

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Index of the first header of the section, or -1. Sections without a usable name never match.
qsizetype findSection(const Lines& profile, const QString& section)
{
    for (qsizetype i = 0; i < profile.lines.size(); ++i) {
        const Line& l = profile.lines.at(i);
        if (l.kind == Line::Kind::Section && !l.name.isEmpty() && sameName(l.name, section))
            return i;
    }
    return -1;
}

// Index of the key's first entry in the section starting at `header`, or -1.
qsizetype findKey(const Lines& profile, qsizetype header, const QString& key)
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

} // namespace

Content readContent(const QString& path)
{
    Content result;
    QFile file(path);
    if (!file.exists())
        return result;
    if (!file.open(QIODevice::ReadOnly)) {
        result.status = LoadStatus::Unreadable;
        return result;
    }
    const qint64 size = file.size();
    if (size > kMaxProfileBytes) {
        result.status = LoadStatus::Damaged;
        return result;
    }
    // A byte more than the size: a file that changes while it is read is left alone.
    QByteArray bytes = file.read(size + 1);
    if (file.error() != QFileDevice::NoError || bytes.size() != size) {
        result.status = LoadStatus::Unreadable;
        return result;
    }
    // An editor's UTF-8 byte-order mark is no part of the first line, nor are repeats of it. We
    // write Latin-1 without one, so what follows them is what the next reading sees first.
    qsizetype start = 0;
    while (bytes.mid(start, 3) == "\xef\xbb\xbf")
        start += 3;
    bytes.remove(0, start);
    // A UTF-16 byte-order mark, either way round: such a file reads as noise in Latin-1.
    if (bytes.startsWith("\xff\xfe") || bytes.startsWith("\xfe\xff")) {
        result.status = LoadStatus::Damaged;
        return result;
    }
    result.bytes = bytes;
    return result;
}

Loaded load(const QString& path)
{
    Loaded result;
    const Content content = readContent(path);
    result.status = content.status;
    const QString text = QString::fromLatin1(content.bytes);
    if (content.status != LoadStatus::Loaded || text.isEmpty())
        return result;
    QStringList raws = text.split(u'\n');
    if (raws.last().isEmpty())
        raws.removeLast(); // the final line break ends the last line, it opens no new one
    Lines& profile = result.lines;
    if (raws.first().endsWith(u'\r'))
        profile.eol = QStringLiteral("\r\n");
    profile.lines.reserve(raws.size());
    for (const QString& raw : raws)
        profile.lines.append(parseLine(raw));
    return result;
}

std::optional<QString> find(const Lines& lines, const QString& section, const QString& key)
{
    const qsizetype header = findSection(lines, section);
    if (header < 0)
        return std::nullopt;
    const qsizetype at = findKey(lines, header, key);
    if (at < 0)
        return std::nullopt;
    return lines.lines.at(at).value;
}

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


void apply(Lines& profile, const QString& section, const QString& key, const QString& value)
{
    Line entry;
    entry.kind = Line::Kind::Entry;
    entry.name = key;
    entry.value = value;
    const qsizetype header = findSection(profile, section);
    if (header < 0) {
        if (!profile.lines.isEmpty() && !isBlank(profile.lines.last()))
            profile.lines.append(Line{});
        profile.lines.append(
            Line{QLatin1Char('[') + section + QLatin1Char(']'), Line::Kind::Section, section, {}});
        entry.raw = key + QLatin1Char('=') + encodeValue(value);
        profile.lines.append(entry);
    } else if (const qsizetype at = findKey(profile, header, key); at >= 0) {
        // Keep the spelling the file already uses for the key.
        entry.name = profile.lines.at(at).name;
        entry.raw = entry.name + QLatin1Char('=') + encodeValue(value);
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
}

QByteArray serialize(const Lines& profile)
{
    QByteArray bytes;
    const QByteArray eol = profile.eol.toLatin1();
    for (const Line& l : profile.lines) {
        QString raw = l.raw;
        // A kept line carries its own CR when the file used CRLF.
        if (eol.size() == 2 && raw.endsWith(u'\r'))
            raw.chop(1);
        bytes += raw.toLatin1();
        bytes += eol;
    }
    return bytes;
}

} // namespace korvi::profile
