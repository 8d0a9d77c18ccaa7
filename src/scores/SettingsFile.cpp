#include "scores/SettingsFile.h"

#include "platform/Profile.h"
#include "scores/dsEncrypt.h"

#include <QFile>

#include <algorithm>
#include <cstdio>

namespace korvi {

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kHighScore = QStringLiteral("HighScore");
const QString kTemps = QStringLiteral("Temps");
const QString kNom = QStringLiteral("Nom");
const QString kLigne = QStringLiteral("Ligne");
const QString kAuteur = QStringLiteral("Auteur");

QString optionKey(const OptionInfo& option)
{
    return QString::fromLatin1(option.key.data(), qsizetype(option.key.size()));
}

// Chrono, Niveau, Position, Langue, then Temps, Nom, Ligne: what a start reads in one go.
QList<IniKey> optionKeys()
{
    QList<IniKey> keys;
    for (const OptionInfo& option : kOptionTable)
        keys.append({kOptions, optionKey(option)});
    return keys;
}

const QList<IniKey>& recordKeys()
{
    static const QList<IniKey> keys{{kHighScore, kTemps}, {kHighScore, kNom}, {kHighScore, kLigne}};
    return keys;
}

// The stored index of an option, or its first-run value when the key is missing, not a number
// or outside the group (a damaged file must never pick a button that does not exist).
int storedIndex(const std::optional<QString>& text, const OptionInfo& option)
{
    bool ok = false;
    const int value = text ? text->toInt(&ok) : 0;
    return ok && value >= 0 && value < option.choices ? value : option.firstRun;
}

void setOptions(LiveSettings& live, const QList<std::optional<QString>>& stored)
{
    for (std::size_t i = 0; i < kOptionTable.size(); ++i)
        live.setOption(static_cast<OptionId>(i), storedIndex(stored.at(qsizetype(i)), kOptionTable[i]));
}

QList<IniWrite> optionWrites(const LiveSettings& live)
{
    QList<IniWrite> writes;
    for (std::size_t i = 0; i < kOptionTable.size(); ++i)
        writes.append(
            {kOptions, optionKey(kOptionTable[i]), QString::number(live.option(static_cast<OptionId>(i)))});
    return writes;
}

QList<IniWrite> recordWrites(const Record& plain)
{
    const dsEncrypt cipher = korviCipher();
    return {{kHighScore, kTemps, cipher.Encrypt(plain.time)},
            {kHighScore, kNom, cipher.Encrypt(plain.name)},
            {kHighScore, kLigne, cipher.Encrypt(plain.lines)}};
}

// A file that is too large to read, or UTF-16, is kept for whoever wants to look at it, and
// Korvi starts afresh. The rename replaces an older .bad file in one step.
void setAside(const QString& path)
{
    const QString bad = path + QStringLiteral(".bad");
    const bool moved =
        std::rename(QFile::encodeName(path).constData(), QFile::encodeName(bad).constData()) == 0;
    if (moved) {
        qWarning("Korvi: the settings file %s is damaged (larger than 1 MiB, or UTF-16 text); it was moved "
                 "aside as %s and Korvi starts with its first-run settings.",
                 qUtf8Printable(path), qUtf8Printable(bad));
    } else {
        qWarning("Korvi: the settings file %s is damaged (larger than 1 MiB, or UTF-16 text) and could not "
                 "be moved aside; Korvi runs with its first-run settings and saves nothing.",
                 qUtf8Printable(path));
    }
}

} // namespace

QString SettingsFile::defaultPath() { return GetWindowsDir() + QStringLiteral("/KORVI.INI"); }

Record SettingsFile::resetRecord()
{
    return {QStringLiteral("9999"), QStringLiteral("Anonyme"), QStringLiteral("13")};
}

const QString& SettingsFile::creditText()
{
    static const QString credit = QString::fromUtf16(u"Korvi, par l'\u00e9quipe Korvi");
    return credit;
}

SettingsFile::SettingsFile(QString path) : m_path(std::move(path)) {}

bool SettingsFile::exists() const { return FileExist(m_path); }

void SettingsFile::startUp(LiveSettings& live) const
{
    RemoveStaleSaveFiles(m_path);
    if (IsDamagedProfile(m_path))
        setAside(m_path);

    QList<IniWrite> writes;
    if (exists()) {
        const QList<std::optional<QString>> stored = ReadIniKeys(m_path, optionKeys() + recordKeys());
        setOptions(live, stored);
        // A first run cut short left keys out: they get their first-run values now. The record
        // is one unit: a missing key resets it whole rather than pair a stored time with a name
        // nobody entered.
        for (std::size_t i = 0; i < kOptionTable.size(); ++i) {
            if (!stored.at(qsizetype(i)))
                writes.append(
                    {kOptions, optionKey(kOptionTable[i]), QString::number(kOptionTable[i].firstRun)});
        }
        if (std::any_of(stored.cbegin() + qsizetype(kOptionTable.size()), stored.cend(),
                        [](const std::optional<QString>& v) { return !v; }))
            writes += recordWrites(resetRecord());
    } else {
        for (std::size_t i = 0; i < kOptionTable.size(); ++i)
            live.setOption(static_cast<OptionId>(i), kOptionTable[i].firstRun);
        writes = optionWrites(live) + recordWrites(resetRecord());
    }
    // One replace for the whole set-up: a start cut short leaves all of it or none.
    writes.append({kAuteur, kNom, creditText()});
    WriteIniKeys(m_path, writes);
}

void SettingsFile::readOptions(LiveSettings& live) const
{
    setOptions(live, ReadIniKeys(m_path, optionKeys()));
}

bool SettingsFile::writeOptions(const LiveSettings& live) const
{
    return WriteIniKeys(m_path, optionWrites(live));
}

std::optional<Record> SettingsFile::readRecord() const
{
    if (!exists())
        return std::nullopt;
    const dsEncrypt cipher = korviCipher();
    const QList<std::optional<QString>> stored = ReadIniKeys(m_path, recordKeys());
    const auto plain = [&](qsizetype i) { return cipher.Encrypt(stored.at(i).value_or(QString())); };
    return Record{plain(0), plain(1), plain(2)};
}

bool SettingsFile::writeRecord(const Record& plain) const
{
    return WriteIniKeys(m_path, recordWrites(plain));
}


} // namespace korvi
