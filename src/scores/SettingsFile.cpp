#include "scores/SettingsFile.h"

#include "platform/Profile.h"
#include "scores/dsEncrypt.h"

namespace korvi {

namespace {

const QString kOptions = QStringLiteral("Options");
const QString kChrono = QStringLiteral("Chrono");
const QString kNiveau = QStringLiteral("Niveau");
const QString kPosition = QStringLiteral("Position");
const QString kLangue = QStringLiteral("Langue");
const QString kHighScore = QStringLiteral("HighScore");
const QString kTemps = QStringLiteral("Temps");
const QString kNom = QStringLiteral("Nom");
const QString kLigne = QStringLiteral("Ligne");
const QString kAuteur = QStringLiteral("Auteur");

// The stored index of an option, or its first-run value when the key is missing, not a number
// or outside the group (a damaged file must never pick a button that does not exist).
int readIndex(const QString& path, const QString& key, int count, int firstRun)
{
    const std::optional<QString> text = ReadIniFile(path, kOptions, key);
    if (!text)
        return firstRun;
    bool ok = false;
    const int value = text->toInt(&ok);
    return ok && value >= 0 && value < count ? value : firstRun;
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
    if (exists()) {
        readOptions(live);
    } else {
        live.setTiming(Timing::Timed);
        live.setLevel(Level::Normal);
        live.setStyle(BoardStyle::A);
        live.setLanguage(Language::French);
        writeOptions(live);
        writeRecord(resetRecord());
    }
    writeCredit();
}

void SettingsFile::readOptions(LiveSettings& live) const
{
    live.setTiming(static_cast<Timing>(readIndex(m_path, kChrono, 2, int(Timing::Timed))));
    live.setLevel(static_cast<Level>(readIndex(m_path, kNiveau, 3, int(Level::Normal))));
    live.setStyle(static_cast<BoardStyle>(readIndex(m_path, kPosition, 2, int(BoardStyle::A))));
    live.setLanguage(static_cast<Language>(readIndex(m_path, kLangue, 2, int(Language::French))));
}

bool SettingsFile::writeOptions(const LiveSettings& live) const
{
    bool ok = WriteIniFile(m_path, kOptions, kChrono, QString::number(int(live.timing())));
    ok = WriteIniFile(m_path, kOptions, kNiveau, QString::number(int(live.level()))) && ok;
    ok = WriteIniFile(m_path, kOptions, kPosition, QString::number(int(live.style()))) && ok;
    ok = WriteIniFile(m_path, kOptions, kLangue, QString::number(int(live.language()))) && ok;
    return ok;
}

std::optional<Record> SettingsFile::readRecord() const
{
    if (!exists())
        return std::nullopt;
    const dsEncrypt cipher = korviCipher();
    const auto read = [&](const QString& key) {
        return cipher.Encrypt(ReadIniFile(m_path, kHighScore, key).value_or(QString()));
    };
    Record record;
    record.time = read(kTemps);
    record.name = read(kNom);
    record.lines = read(kLigne);
    return record;
}

bool SettingsFile::writeRecord(const Record& plain) const
{
    const dsEncrypt cipher = korviCipher();
    bool ok = WriteIniFile(m_path, kHighScore, kTemps, cipher.Encrypt(plain.time));
    ok = WriteIniFile(m_path, kHighScore, kNom, cipher.Encrypt(plain.name)) && ok;
    ok = WriteIniFile(m_path, kHighScore, kLigne, cipher.Encrypt(plain.lines)) && ok;
    return ok;
}

bool SettingsFile::writeCredit() const { return WriteIniFile(m_path, kAuteur, kNom, creditText()); }

} // namespace korvi
