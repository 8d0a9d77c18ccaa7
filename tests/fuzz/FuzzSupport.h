#pragma once

// Shared by the fuzz targets: taking an input apart piece by piece, a scratch folder, and the
// check that stops a run.

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>

namespace korvi::fuzz {

// A broken property ends the run at once, as a crash would: libFuzzer keeps the input that did
// it, and the replay run fails its test. `what` names the property.
void check(bool ok, const char* what);

// An input read front to back; whatever runs out reads as zero or empty.
class Input
{
public:
    Input(const std::uint8_t* data, std::size_t size)
        : m_bytes(reinterpret_cast<const char*>(data), qsizetype(size))
    {
    }

    int byte() { return m_pos < m_bytes.size() ? static_cast<unsigned char>(m_bytes.at(m_pos++)) : 0; }
    QByteArray bytes(qsizetype count)
    {
        const QByteArray out = m_bytes.mid(m_pos, count);
        m_pos += out.size();
        return out;
    }
    // A short name: one length byte (0..31), then that many Latin-1 characters.
    QString name() { return QString::fromLatin1(bytes(byte() % 32)); }
    // A value: two length bytes (0..511), then that many bytes of UTF-8 (anything in Unicode,
    // long enough to pass the 254-character cut).
    QString text()
    {
        const int length = (byte() << 8 | byte()) % 512;
        return QString::fromUtf8(bytes(length));
    }
    QByteArray rest() { return bytes(m_bytes.size()); }

private:
    QByteArray m_bytes;
    qsizetype m_pos = 0;
};

// A folder of this run's own, under TMPDIR (make fuzz points that at memory).
const QString& scratch();

QByteArray readFile(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);
// Empties the folder, creating it when missing.
void resetFolder(const QString& path);

// Warnings about damaged files are expected here by the thousand: keep them off the terminal.
void silenceQtMessages();

} // namespace korvi::fuzz
