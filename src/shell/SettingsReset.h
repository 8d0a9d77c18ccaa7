#pragma once

#include "rules/LiveSettings.h"

#include <QDateTime>
#include <QStringList>

class QTextStream;

namespace korvi {

// A fresh start that can be undone: the player's files are renamed aside with the date, never
// deleted, so renaming them back brings the options, the record and the games back.
class SettingsReset
{
public:
    // KORVI.INI, then the history and the saved game in ${XDG_DATA_HOME:-$HOME/.local/share}/korvi.
    static QStringList playerFiles();
    // path.yyyy-MM-dd-HHmmss; path.yyyy-MM-dd-HHmmss-2 and so on when that name is taken.
    static QString asideName(const QString& path, const QDateTime& when);

    explicit SettingsReset(QStringList candidates = playerFiles());
    QStringList existingFiles() const;

    // Lists the files, asks on the terminal unless assumeYes, then moves them. Status 0 when they
    // were moved or there was nothing to move, 1 when the player said no or a rename failed.
    int run(bool assumeYes, Language language, QTextStream& in, QTextStream& out, QTextStream& err,
            const QDateTime& when = QDateTime::currentDateTime()) const;

private:
    QStringList m_candidates;
};

} // namespace korvi
