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

// KORVI.INI: the four options, the enciphered record and a credit line. The options' keys,
// ranges and first-run values come from their table (rules/Options.h); the other keys are owned
// here. Keys that belong together (the options, the record, the first-run set-up) are written in
// one atomic replace each.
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

    // Start-up: removes stale temporary files a cut-short save left, and sets a damaged file
    // aside as KORVI.INI.bad (saying so on standard error). With a file, reads the four options
    // into the live settings and writes the first-run values of missing option keys and the
    // reset record when a record key is missing; without one, selects the first-run options and
    // writes them and the reset record. In both cases writes the credit. Every key is read in one
    // parse and every write goes into one replace, whatever the file's size.
    void startUp(LiveSettings& live) const;

    // Reads the four options, in the order Chrono, Niveau, Position, Langue. A missing key, a
    // value that is not a number or an index outside its group gives that key's first-run value.
    void readOptions(LiveSettings& live) const;
    // Writes Chrono, Niveau, Position, Langue in that order, in one replace. False when they could
    // not be written.
    bool writeOptions(const LiveSettings& live) const;

    // The stored record deciphered, or nothing when there is no file.
    std::optional<Record> readRecord() const;
    // Enciphers and writes Temps, Nom, Ligne in that order, in one replace. False when they could
    // not be written.
    bool writeRecord(const Record& plain) const;

private:
    QString m_path;
};

} // namespace korvi
