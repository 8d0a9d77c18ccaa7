// Saves killed at random moments. A record used to be three replaces of the file and the options
// four, so a kill between two of them left a record nobody achieved (an old time with a new name)
// or a mix of old and new options. Each group is now one replace: whatever moment the writer
// dies, the file holds every group whole, from before or after a save.
#include "platform/Profile.h"
#include "common/FileBytes.h"
#include "scores/SettingsFile.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <climits>
#include <csignal>
#include <random>
#include <set>

#include <sys/wait.h>
#include <unistd.h>

using namespace korvi;

namespace {

constexpr int kKills = 120; // per group

const QByteArray kFirstRunFile = "[Options]\nChrono=0\nNiveau=1\nPosition=0\nLangue=0\n\n"
                                 "[HighScore]\nTemps=\"xX[8\"\nNom=\"\\\\ooRJv2\"\nLigne=P0\n\n"
                                 "[Auteur]\nNom=Korvi, par l'\xe9quipe Korvi\n";

// Generation n of a record: its three fields say n each in their own way.
Record recordOf(int n)
{
    return {QString::number(n), QStringLiteral("Joueur %1").arg(n), QString::number(n % 12 + 1)};
}

// The two option sets the writer takes turns with; neither shares a value with the other.
const QList<int> kOptionsA{1, 2, 1, 1};
const QList<int> kOptionsB{0, 0, 0, 0};
const QList<int> kFirstRunOptions{0, 1, 0, 0};

QList<int> storedOptions(const QString& path)
{
    QList<IniKey> keys;
    for (const OptionInfo& option : kOptionTable)
        keys.append({QStringLiteral("Options"),
                     QString::fromLatin1(option.key.data(), qsizetype(option.key.size()))});
    QList<int> values;
    for (const std::optional<QString>& v : ReadIniKeys(path, keys))
        values << (v ? v->toInt() : -1);
    return values;
}

// Saves of one group, numbered from `first`, until `last` or for ever. When `started` is a pipe,
// a byte on it says that the first save is done.
void writeSaves(const QString& group, const QString& path, int first, int last = INT_MAX, int started = -1)
{
    const SettingsFile file(path);
    for (int n = first; n <= last; ++n) {
        if (n == first + 1 && started >= 0) {
            const char done = 1;
            if (write(started, &done, 1) != 1)
                _exit(2);
        }
        if (group == QLatin1String("record")) {
            file.writeRecord(recordOf(n));
        } else if (group == QLatin1String("options")) {
            LiveSettings live;
            const QList<int>& set = n % 2 ? kOptionsA : kOptionsB;
            for (std::size_t i = 0; i < kOptionTable.size(); ++i)
                live.setOption(OptionId(i), set.at(qsizetype(i)));
            file.writeOptions(live);
        } else {
            QFile::remove(path);
            LiveSettings live;
            file.startUp(live);
        }
    }
}

// Files in memory, where there is such a folder: a save then takes microseconds instead of the
// milliseconds of a sync to disk, so the kills land on many more saves.
QString scratchBase()
{
    const QFileInfo shm(QStringLiteral("/dev/shm"));
    return shm.isDir() && shm.isWritable() ? shm.filePath() : QDir::tempPath();
}

// What the file holds after a kill, as one word per state; empty when a group is mixed.
QString stateAfterKill(const QString& group, const QString& path)
{
    if (group == QLatin1String("first run")) {
        if (!QFile::exists(path))
            return QStringLiteral("none");
        return test::readBytes(path) == kFirstRunFile ? QStringLiteral("first run") : QString();
    }
    const std::optional<Record> record = SettingsFile(path).readRecord();
    const QList<int> options = storedOptions(path);
    if (!record)
        return QString();
    if (group == QLatin1String("record")) {
        const Record reset = SettingsFile::resetRecord();
        const bool isReset =
            record->time == reset.time && record->name == reset.name && record->lines == reset.lines;
        const Record generation = recordOf(record->time.toInt());
        const bool whole = record->name == generation.name && record->lines == generation.lines;
        if (options != kFirstRunOptions || !(isReset || whole))
            return QString();
        return record->time;
    }
    if (record->time != SettingsFile::resetRecord().time)
        return QString();
    if (options == kFirstRunOptions)
        return QStringLiteral("first run");
    if (options == kOptionsA)
        return QStringLiteral("A");
    return options == kOptionsB ? QStringLiteral("B") : QString();
}

} // namespace

class TestSettingsSoak : public QObject
{
    Q_OBJECT

private slots:
    void killedWriter_data()
    {
        QTest::addColumn<QString>("group");
        QTest::addColumn<uint>("seed");
        QTest::addColumn<int>("leastStates"); // distinct states seen: proof that the writers wrote
        QTest::newRow("record") << QStringLiteral("record") << 1u << kKills; // a generation per writer
        QTest::newRow("options") << QStringLiteral("options") << 2u << 2;
        QTest::newRow("first-run set-up") << QStringLiteral("first run") << 3u << 1;
    }

    void killedWriter()
    {
        QFETCH(QString, group);
        QFETCH(uint, seed);
        QFETCH(int, leastStates);
        QTemporaryDir dir(scratchBase() + QStringLiteral("/korvi-soak-XXXXXX"));
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("KORVI.INI"));
        // The kills fall anywhere in the first few saves of each writer.
        QElapsedTimer clock;
        clock.start();
        writeSaves(group, path, 1, 4);
        const auto longestWait = useconds_t(std::max<qint64>(200, clock.nsecsElapsed() / 1000 / 4 * 6));
        QFile::remove(path);
        LiveSettings live;
        SettingsFile(path).startUp(live);

        std::mt19937 rng(seed);
        std::set<QString> seen;
        for (int kill = 0; kill < kKills; ++kill) {
            int started[2];
            QCOMPARE(pipe(started), 0);
            const pid_t writer = fork();
            QVERIFY(writer >= 0);
            if (writer == 0) {
                // Each writer saves generations of its own, so that every completed save shows.
                close(started[0]);
                writeSaves(group, path, 1 + kill * 1000, INT_MAX, started[1]);
                _exit(0);
            }
            // However busy the machine, the kill falls after the writer's first save.
            close(started[1]);
            char done = 0;
            QCOMPARE(read(started[0], &done, 1), ssize_t(1));
            close(started[0]);
            usleep(useconds_t(rng() % longestWait));
            ::kill(writer, SIGKILL);
            int status = 0;
            QCOMPARE(waitpid(writer, &status, 0), writer);
            QVERIFY(WIFSIGNALED(status));

            const QString state = stateAfterKill(group, path);
            if (state.isEmpty())
                QFAIL(qPrintable(QStringLiteral("kill %1 left a mixed file:\n").arg(kill)
                                 + QString::fromLatin1(test::readBytes(path))));
            seen.insert(state);
        }
        QVERIFY2(int(seen.size()) >= leastStates, qPrintable(QStringLiteral("%1 states").arg(seen.size())));
    }
};

QTEST_APPLESS_MAIN(TestSettingsSoak)
#include "tst_settingssoak.moc"
