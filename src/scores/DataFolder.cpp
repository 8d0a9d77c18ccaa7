#include "scores/DataFolder.h"

#include <QDir>
#include <QFileInfo>

namespace korvi {

QString DataFolder::path()
{
    QString base = qEnvironmentVariable("XDG_DATA_HOME");
    // Relative values are invalid by the XDG rules and must be ignored.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + QStringLiteral("/.local/share");
    return QDir::cleanPath(base + QStringLiteral("/korvi"));
}

QString DataFolder::historyPath()
{
    return path() + QStringLiteral("/history.jsonl");
}

QString DataFolder::savedGamePath()
{
    return path() + QStringLiteral("/saved-game.json");
}

bool DataFolder::makeFolderFor(const QString& filePath)
{
    return QDir().mkpath(QFileInfo(filePath).absolutePath());
}

QString DataFolder::freeName(const QString& wanted)
{
    if (!QFileInfo::exists(wanted)) return wanted;
    const QFileInfo info(wanted);
    const QString folder = info.path() + QLatin1Char('/');
    // completeBaseName keeps "history-2024-05-01" whole; only the last suffix is the extension.
    const QString base = info.completeBaseName();
    const QString suffix = info.suffix().isEmpty() ? QString() : QLatin1Char('.') + info.suffix();
    for (int n = 2;; ++n) {
        const QString candidate = folder + base + QLatin1Char('-') + QString::number(n) + suffix;
        if (!QFileInfo::exists(candidate)) return candidate;
    }
}

} // namespace korvi
