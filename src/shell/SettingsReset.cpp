/*
 * Moves the player's files aside under names stamped with the given time, so a reset can be undone
 * by renaming them back. The candidate list is fixed at construction; run narrows it to the files
 * that exist, lists them, asks unless told yes, then renames each one and reports every move or
 * failure.
 */
#include "shell/SettingsReset.h"

#include "scores/DataFolder.h"
#include "scores/SettingsFile.h"
#include "shell/TerminalTexts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTextStream>

namespace korvi {

QStringList SettingsReset::playerFiles()
{
    return {SettingsFile::defaultPath(), DataFolder::historyPath(), DataFolder::savedGamePath()};
}

QString SettingsReset::asideName(const QString& path, const QDateTime& when)
{
    const QString stem = path + u'.' + when.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
    QString name = stem;
    // When the stamped name is taken, -2, -3 and so on are tried in turn until a name with no file
    // behind it turns up.
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = stem + u'-' + QString::number(n);
    return name;
}

SettingsReset::SettingsReset(QStringList candidates) : m_candidates(std::move(candidates)) {}

QStringList SettingsReset::existingFiles() const
{
    QStringList files;
    // isFile leaves out both missing paths and directories, so only real files are listed and
    // moved.
    for (const QString& path : m_candidates)
        if (QFileInfo(path).isFile()) files << path;
    return files;
}

int SettingsReset::run(bool assumeYes, Language language, QTextStream& in, QTextStream& out, QTextStream& err,
                       const QDateTime& when) const
{
    const QStringList files = existingFiles();
    if (files.isEmpty()) {
        out << terminal::resetNothingToMove(language);
        return 0;
    }
    out << terminal::resetFileList(language);
    for (const QString& path : files)
        out << "  " << path << '\n';
    if (!assumeYes) {
        out << terminal::resetQuestion(language);
        // Flushed so the question shows before readLine blocks waiting for input.
        out.flush();
        // No answer (end of input) is a no, like any answer but yes; it ends the question's line.
        const QString answer = in.readLine();
        // Only end of input gives a null string; an empty line typed by the player is not null and
        // already ended the line.
        if (answer.isNull()) out << '\n';
        if (!terminal::isYes(answer)) {
            out << terminal::resetDeclined(language);
            return 1;
        }
    }
    int status = 0;
    // A failed rename does not stop the loop: the other files are still moved, and the status only
    // records that one failed.
    for (const QString& path : files) {
        // Every file gets the same time stamp, so a set moved together can be found together.
        const QString aside = asideName(path, when);
        if (QFile::rename(path, aside)) {
            out << terminal::resetMoved(path, aside);
        } else {
            err << terminal::resetFailed(language, path, aside);
            status = 1;
        }
    }
    return status;
}

} // namespace korvi
