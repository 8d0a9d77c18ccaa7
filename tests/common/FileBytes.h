#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace korvi::test {

// Settings files are checked byte for byte: these read and plant them as they are on disk.
inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline void writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

} // namespace korvi::test
