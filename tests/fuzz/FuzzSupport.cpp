#include "FuzzSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace korvi::fuzz {

void check(bool ok, const char* what)
{
    if (ok)
        return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}

const QString& scratch()
{
    // Every replace of a settings file syncs it to disk, several times an input: in memory the
    // runs go many times faster. TMPDIR still wins when it is set.
    static QTemporaryDir dir([] {
        const QFileInfo shm(QStringLiteral("/dev/shm"));
        const bool inMemory = qEnvironmentVariableIsEmpty("TMPDIR") && shm.isDir() && shm.isWritable();
        return (inMemory ? shm.filePath() : QDir::tempPath()) + QStringLiteral("/korvi-fuzz-XXXXXX");
    }());
    static const QString path = dir.path();
    check(dir.isValid(), "a scratch folder");
    return path;
}

QByteArray readFile(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    check(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size(), "writing a file to start from");
}

void resetFolder(const QString& path)
{
    QDir dir(path);
    check((!dir.exists() || dir.removeRecursively()) && QDir().mkpath(path), "an empty folder");
}

void silenceQtMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
}

} // namespace korvi::fuzz
