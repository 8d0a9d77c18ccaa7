// The profile functions on any file and any names and values.
//
// Input: one byte for the number of writes (1..3); each write as a section name, a key name and
// a value (see FuzzSupport.h); then one more section and key to watch; the rest is the file the
// writes start from.
//
// Checked: a write that succeeds reads back its value (cut at 254 characters, nothing when
// empty); keys not written read as before; a write that fails leaves the file byte for byte as
// it was; and the writes as one group give the same bytes as one by one, or fail as a whole.
#include "FuzzSupport.h"

#include "platform/Profile.h"

#include <QFile>

#include <optional>

using namespace korvi;
using namespace korvi::fuzz;

namespace {

bool sameName(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

std::optional<QString> expectedRead(QString value)
{
    if (value.isEmpty())
        return std::nullopt;
    if (value.size() > 254) {
        value.truncate(254);
        if (value.back().isHighSurrogate())
            value.chop(1);
    }
    return value;
}

// Section and key names as a reader would guess them from the file's lines: whatever they hit,
// their reads must not move when other keys are written.
QList<IniKey> keysIn(const QByteArray& file)
{
    QList<IniKey> keys;
    QString section;
    for (const QByteArray& raw : file.split('\n')) {
        const QString line = QString::fromLatin1(raw).trimmed();
        if (line.startsWith(u'[')) {
            section = line.mid(1, line.indexOf(u']') - 1).trimmed();
        } else if (const qsizetype eq = line.indexOf(u'='); eq > 0 && keys.size() < 16) {
            keys.append({section, line.left(eq).trimmed()});
        }
    }
    return keys;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Input input(data, size);
    QList<IniWrite> writes(input.byte() % 3 + 1);
    for (IniWrite& w : writes) {
        w.section = input.name();
        w.key = input.name();
        w.value = input.text();
    }
    const QString watchedSection = input.name();
    const QString watchedKey = input.name();
    const QByteArray start = input.rest();

    const QString one = scratch() + QStringLiteral("/one/KORVI.INI");
    const QString group = scratch() + QStringLiteral("/group/KORVI.INI");
    resetFolder(scratch() + QStringLiteral("/one"));
    resetFolder(scratch() + QStringLiteral("/group"));
    writeFile(one, start);
    writeFile(group, start);

    QList<IniKey> watched = keysIn(start);
    watched.append({watchedSection, watchedKey});

    bool allWritten = true;
    for (const IniWrite& w : writes) {
        const QByteArray before = readFile(one);
        QList<std::optional<QString>> others;
        for (const IniKey& k : watched)
            others.append(ReadIniFile(one, k.section, k.key));

        const bool written = WriteIniFile(one, w.section, w.key, w.value);
        allWritten = allWritten && written;
        if (!written) {
            check(readFile(one) == before, "a failed write leaves the file as it was");
            continue;
        }
        check(ReadIniFile(one, w.section, w.key) == expectedRead(w.value), "a written value reads back");
        for (qsizetype k = 0; k < watched.size(); ++k) {
            const IniKey& key = watched.at(k);
            if (sameName(key.section, w.section) && sameName(key.key, w.key))
                continue;
            check(ReadIniFile(one, key.section, key.key) == others.at(k), "other keys keep their values");
        }
        // From now on this key is one of the others: later writes must leave it alone.
        watched.append({w.section, w.key});
    }

    const bool groupWritten = WriteIniKeys(group, writes);
    check(groupWritten == allWritten, "a group is written exactly when each of its writes is");
    check(readFile(group) == (groupWritten ? readFile(one) : start),
          "a group gives the bytes of its writes one by one, or leaves the file as it was");
    return 0;
}
