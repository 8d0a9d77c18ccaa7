#pragma once

#include "rules/LiveSettings.h"

#include <QString>

#include <optional>

namespace korvi {

// The record as the player reads it (deciphered).
struct Record
{
    QString time;  // whole seconds, decimal
    QString name;
    QString lines; // 1..12, or 13 for "no record yet"
};

// KORVI.INI: the four options, the enciphered record and a credit line. Keys, defaults and
// ranges are owned here; nothing else spells them.
class SettingsFile
{
public:
    // GetWindowsDir() + "/KORVI.INI"
    static QString defaultPath();
    static Record resetRecord(); // "9999", "Anonyme", "13"
    static const QString& creditText();

    explicit SettingsFile(QString path = defaultPath());
    const QString& path() const { return m_path; }
    bool exists() const;

    // Start-up: with a file, read the four options into the live settings; without one, keep
    // the first-run options and write them and the reset record. In both cases write the credit.
    void startUp(LiveSettings& live) const;

    // Reads the four options, in the order Chrono, Niveau, Position, Langue. A missing key, a
    // value that is not a number or an index outside its group gives that key's first-run value.
    void readOptions(LiveSettings& live) const;
    // Writes Chrono, Niveau, Position, Langue in that order. False when a key could not be written.
    bool writeOptions(const LiveSettings& live) const;

    // The stored record deciphered, or nothing when there is no file.
    std::optional<Record> readRecord() const;
    // Enciphers and writes Temps, Nom, Ligne in that order. False when a key could not be written.
    bool writeRecord(const Record& plain) const;
    // The credit line under Auteur/Nom, written at every start.
    bool writeCredit() const;

private:
    QString m_path;
};

} // namespace korvi
