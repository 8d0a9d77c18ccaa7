/*
 * Tests how the settings file behaves across a program's starts. A first run writes a fixed
 * default file, and later starts read the stored options and rewrite only the credit line. Partly
 * written files have their missing keys filled in, and oversized or UTF-16 files are moved to a
 * ".bad" file. Stale temporary saves are removed, bad option values fall back key by key, and the
 * enciphered high-score record round-trips. The object's temporary folder is shared by all tests,
 * and init clears the settings path before each one. A forked child with a capped address space
 * checks that a sparse multi-gigabyte file is never read into memory.
 */
#include "platform/Profile.h"
#include "common/FileBytes.h"
#include "scores/SettingsFile.h"
#include "scores/dsEncrypt.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace korvi;

namespace {

using test::readBytes;
using test::writeBytes;

// Kept as raw bytes, with one non-ASCII byte, because the tests compare whole files byte for byte.
const QByteArray kCreditLine = "Nom=Korvi, par l'\xe9quipe Korvi\n";

// The first-run file, byte for byte. The enciphered reset record pins the cipher's alphabet and
// key: files written by earlier versions of Korvi must stay readable.
const QByteArray kFirstRunFile = "[Options]\nChrono=0\nNiveau=1\nPosition=0\nLangue=0\n\n"
                                 "[HighScore]\nTemps=\"xX[8\"\nNom=\"\\\\ooRJv2\"\nLigne=P0\n\n"
                                 "[Auteur]\n"
                                 + kCreditLine;

// The order timing, level, style, language matches the keys Chrono, Niveau, Position, Langue, as
// optionFallbacks relies on when it compares against indices.
void setAll(LiveSettings& live, int timing, int level, int style, int language)
{
    live.setTiming(static_cast<Timing>(timing));
    live.setLevel(static_cast<Level>(level));
    live.setStyle(static_cast<BoardStyle>(style));
    live.setLanguage(static_cast<Language>(language));
}

// Reads the options back in setAll's order, so {0, 1, 0, 0} is the first-run selection.
QList<int> indices(const LiveSettings& live)
{
    return {int(live.timing()), int(live.level()), int(live.style()), int(live.language())};
}

#if defined(__SANITIZE_ADDRESS__)
constexpr bool kCapAddressSpace = false; // the sanitizer's shadow memory needs terabytes of it
#else
constexpr bool kCapAddressSpace = true;
#endif

// Runs `work` in a child process whose address space may grow by at most 256 MiB beyond what
// it has: an attempt to load a file of gigabytes fails there, loudly, instead of succeeding
// slowly. Gives the child's exit status: 0 when `work` returned true.
int inCappedChild(const std::function<bool()>& work)
{
    // The child always leaves through _exit, so it never returns into the test runner or runs the
    // parent's exit handlers.
    const pid_t child = fork();
    if (child == 0) {
        if (kCapAddressSpace) {
            // The first field of statm is the process's total size in pages.
            QFile statm(QStringLiteral("/proc/self/statm"));
            const qint64 pages =
                statm.open(QIODevice::ReadOnly) ? statm.readAll().split(' ').value(0).toLongLong() : 0;
            // Current size plus 256 << 20 bytes; for example, 50000 pages of 4096 bytes give
            // 204800000 + 268435456 = 473235456 bytes.
            const rlim_t cap = rlim_t(pages * sysconf(_SC_PAGESIZE)) + (rlim_t(256) << 20);
            const rlimit limit{cap, cap};
            // Status 3 keeps "could not set the cap" apart from `work` returning false (status 1);
            // the callers accept only 0.
            if (pages == 0 || setrlimit(RLIMIT_AS, &limit) != 0)
                _exit(3);
        }
        _exit(work() ? 0 : 1);
    }
    int status = 0;
    // -1 when fork or waitpid fails.
    if (child < 0 || waitpid(child, &status, 0) != child)
        return -1;
    // A child ended by a signal reports 128 plus its number, so an abort on a failed allocation
    // shows as 134 and never as 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

} // namespace

// Each private slot is one test; Qt Test calls init before every one of them.
class TestSettingsFile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // The folder is created once with the test object, so if it is invalid every test fails
        // here.
        QVERIFY(m_dir.isValid());
        // The korvi subfolder does not exist at first; startUp creates it, while tests that write
        // the file themselves call mkpath first.
        m_path = m_dir.filePath(QStringLiteral("korvi/KORVI.INI"));
        // Only the file is removed; the subfolder may remain from an earlier test.
        QFile::remove(m_path);
    }

    void defaultPathInSettingsFolder()
    {
        // Without a path, SettingsFile uses KORVI.INI in the folder GetWindowsDir returns.
        QCOMPARE(SettingsFile::defaultPath(), GetWindowsDir() + QStringLiteral("/KORVI.INI"));
        QCOMPARE(SettingsFile().path(), SettingsFile::defaultPath());
    }

    void firstRun()
    {
        const SettingsFile file(m_path);
        QVERIFY(!file.exists());
        // With no file on disk, readRecord gives no record at all, not an empty one.
        QCOMPARE(file.readRecord(), std::nullopt);
        LiveSettings live;
        setAll(live, 1, 2, 1, 1); // whatever was live, a first run selects the first-run values
        file.startUp(live);
        QCOMPARE(indices(live), (QList<int>{0, 1, 0, 0}));
        QVERIFY(file.exists());
        // The byte comparison pins the section order (Options, HighScore, Auteur), the blank lines
        // between them and the enciphered reset record.
        QCOMPARE(readBytes(m_path), kFirstRunFile);
        const std::optional<Record> record = file.readRecord();
        QVERIFY(record);
        // Deciphered, the first-run record is 9999, "Anonyme" and 13 lines.
        QCOMPARE(record->time, QStringLiteral("9999"));
        QCOMPARE(record->name, QStringLiteral("Anonyme"));
        QCOMPARE(record->lines, QStringLiteral("13"));
    }

    void laterStartReadsOptionsAndRewritesOnlyTheCredit()
    {
        const SettingsFile file(m_path);
        LiveSettings live;
        file.startUp(live);
        // Values that differ from every first-run value, so the second start can only have read
        // them from the file.
        setAll(live, 1, 2, 1, 1);
        QVERIFY(file.writeOptions(live));
        QVERIFY(file.writeRecord({QStringLiteral("75"), QStringLiteral("Zo\u00e9"), QStringLiteral("4")}));
        QVERIFY(WriteIniFile(m_path, QStringLiteral("Auteur"), QStringLiteral("Nom"), QStringLiteral("someone")));
        QByteArray expected = readBytes(m_path);
        // The expected file is the stored file with only the credit value put back; any other
        // change made by startUp would fail the comparison.
        expected.replace("Nom=someone\n", kCreditLine);

        LiveSettings next;
        file.startUp(next);
        QCOMPARE(indices(next), (QList<int>{1, 2, 1, 1}));
        QCOMPARE(readBytes(m_path), expected);
        // The record written at 75 survives the second start.
        QCOMPARE(file.readRecord()->time, QStringLiteral("75"));
    }

    // A first start killed after some of its writes left a file without the record (or without
    // some options); later starts saw a file and never wrote them, so the high-score window showed
    // empty fields until a win. Now the missing keys get their first-run values at start.
    void firstRunCutShortIsRepaired_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QByteArray>("after");
        QTest::addColumn<QList<int>>("selected");
        // Non-default options, so each row shows which stored values were kept and which keys got
        // first-run values.
        const QByteArray options = "[Options]\nChrono=1\nNiveau=2\nPosition=1\nLangue=1\n";
        const QByteArray record = "[HighScore]\nTemps=\"xX[8\"\nNom=\"\\\\ooRJv2\"\nLigne=P0\n";
        const QByteArray credit = "[Auteur]\n" + kCreditLine;
        // The missing sections are appended after the options, each preceded by a blank line, and
        // the options stay untouched.
        QTest::newRow("options only")
            << options << options + '\n' + record + '\n' + credit << QList<int>{1, 2, 1, 1};
        // After startUp, the file holds the complete reset record followed by the credit.
        QTest::newRow("record cut after its time")
            << options + "\n[HighScore]\nTemps=\"xX[8\"\n" << options + '\n' + record + '\n' + credit
            << QList<int>{1, 2, 1, 1};
        // A missing key is appended at the end of its section, after Langue, and selects its
        // first-run value 0.
        QTest::newRow("an option missing")
            << QByteArray("[Options]\nChrono=1\nNiveau=2\nLangue=1\n\n") + record
            << QByteArray("[Options]\nChrono=1\nNiveau=2\nLangue=1\nPosition=0\n\n") + record + '\n' + credit
            << QList<int>{1, 2, 0, 1};
        // A file holding only the credit keeps that section first with its value rewritten; the
        // options and the record follow in first-run form.
        QTest::newRow("credit only") << QByteArray("[Auteur]\nNom=x\n")
                                     << credit + '\n' + QByteArray(kFirstRunFile).replace('\n' + credit, "")
                                     << QList<int>{0, 1, 0, 0};
        // An empty value is a stored value (a record holder may have entered no name).
        const QByteArray empties = "[Options]\nChrono=\nNiveau=1\nPosition=0\nLangue=0\n\n"
                                   "[HighScore]\nTemps=\"xX[8\"\nNom=\nLigne=P0\n\n" + credit;
        // Chrono with no value selects 0, and the empty Nom is not refilled, so the file stays as
        // it was.
        QTest::newRow("empty values kept") << empties << empties << QList<int>{0, 1, 0, 0};
    }

    void firstRunCutShortIsRepaired()
    {
        QFETCH(QByteArray, start);
        QFETCH(QByteArray, after);
        QFETCH(QList<int>, selected);
        // These tests write the file themselves, so the subfolder must exist first.
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        writeBytes(m_path, start);
        const SettingsFile file(m_path);
        LiveSettings live;
        file.startUp(live);
        QCOMPARE(indices(live), selected);
        QCOMPARE(readBytes(m_path), after);
    }

    // A file too large for a settings file, or UTF-16, is moved aside (over an older one) and
    // Korvi starts afresh, saying so once on standard error.
    void damagedFileIsSetAside_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<bool>("olderBad");
        QByteArray large = "[Options]\nChrono=1\n;";
        // Valid content padded so that the file is exactly one byte over kMaxProfileBytes; only
        // its size marks it as damaged.
        large += QByteArray(kMaxProfileBytes + 1 - large.size(), 'x');
        QTest::newRow("over 1 MiB") << large << false;
        QTest::newRow("over 1 MiB, an older one set aside") << large << true;
        // A byte-order mark and then "[Op" in UTF-16; the length is given explicitly because the
        // data contains NUL bytes.
        QTest::newRow("UTF-16 LE") << QByteArray("\xff\xfe[\0O\0p\0", 8) << false;
        QTest::newRow("UTF-16 BE") << QByteArray("\xfe\xff\0[\0O\0p", 8) << true;
    }

    void damagedFileIsSetAside()
    {
        QFETCH(QByteArray, content);
        QFETCH(bool, olderBad);
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        const QString bad = m_path + QStringLiteral(".bad");
        QFile::remove(bad);
        // With olderBad set, the set-aside file must replace an existing ".bad" file.
        if (olderBad)
            writeBytes(bad, "older");
        writeBytes(m_path, content);
        const QRegularExpression said(QStringLiteral("KORVI.INI is damaged.*KORVI.INI.bad"));
        // ignoreMessage absorbs exactly one matching warning, and failOnWarning turns a second one
        // into a failure.
        QTest::ignoreMessage(QtWarningMsg, said);
        QTest::failOnWarning(said); // once only
        LiveSettings live;
        // Non-default values, so the fresh start is visible in what gets selected.
        setAll(live, 1, 2, 1, 1);
        SettingsFile(m_path).startUp(live);
        QCOMPARE(indices(live), (QList<int>{0, 1, 0, 0}));
        QCOMPARE(readBytes(m_path), kFirstRunFile);
        // The ".bad" file holds the damaged bytes unchanged.
        QCOMPARE(readBytes(bad), content);
    }

    // A file of gigabytes (sparse, so it takes no disk) must not be loaded: in a child whose
    // address space is capped, the start would fail if it tried.
    void hugeSparseFileIsNeverLoaded()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        // 3 << 30 = 3221225472 bytes, far above the 256 MiB the child may add.
        constexpr qint64 kSize = qint64(3) << 30;
        {
            QFile f(m_path);
            QVERIFY(f.open(QIODevice::WriteOnly));
            QVERIFY(f.resize(kSize)); // ftruncate: no block is written
        }
        // The lambda runs in the child, so it captures its own copy of the path.
        const QString path = m_path;
        const int status = inCappedChild([path] {
            // Static, because the handler has no captures and can only reach a static; the check
            // asks for exactly one warning.
            static int warnings = 0;
            qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString&) {
                warnings += type == QtWarningMsg ? 1 : 0;
            });
            LiveSettings live;
            setAll(live, 1, 2, 1, 1);
            SettingsFile(path).startUp(live);
            return warnings == 1 && indices(live) == QList<int>{0, 1, 0, 0} &&
                   readBytes(path) == kFirstRunFile;
        });
        // 0 means `work` returned true: no crash or failed allocation under the cap, and every
        // check passed.
        QCOMPARE(status, 0);
        // The ".bad" file keeps the full 3 GiB size.
        QCOMPARE(QFileInfo(m_path + QStringLiteral(".bad")).size(), kSize);
        QFile::remove(m_path + QStringLiteral(".bad"));
    }

    void startUpRemovesStaleSaveFiles()
    {
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        // Named like a temporary save next to the settings file: the path plus a dot and a suffix.
        const QString leftover = m_path + QStringLiteral(".Xy12z9");
        writeBytes(leftover, "[Options]\nChrono=1\n");
        {
            QFile f(leftover);
            QVERIFY(f.open(QIODevice::ReadWrite));
            // Dated an hour back, so startUp treats it as stale, removes it and still writes the
            // first-run file.
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                                  QFileDevice::FileModificationTime));
        }
        LiveSettings live;
        SettingsFile(m_path).startUp(live);
        QVERIFY(!QFile::exists(leftover));
        QCOMPARE(readBytes(m_path), kFirstRunFile);
    }

    void optionFallbacks_data()
    {
        QTest::addColumn<QStringList>("values"); // Chrono, Niveau, Position, Langue; "-" leaves the key out
        QTest::addColumn<QList<int>>("expected");
        const auto row = [](const char* name, QStringList values, QList<int> expected) {
            QTest::newRow(name) << values << expected;
        };
        row("all stored", {"1", "2", "1", "1"}, {1, 2, 1, 1});
        row("first-run values stored", {"0", "1", "0", "0"}, {0, 1, 0, 0});
        row("keys missing", {"-", "-", "-", "-"}, {0, 1, 0, 0});
        // Only Niveau falls back, to 1; the other stored values are kept.
        row("one key missing", {"1", "-", "1", "1"}, {1, 1, 1, 1});
        row("not numbers", {"abc", "x1", "1a", "un"}, {0, 1, 0, 0});
        row("empty values", {"", "", "", ""}, {0, 1, 0, 0});
        // Each value lies just outside what the key accepts.
        row("out of range", {"2", "3", "-1", "7"}, {0, 1, 0, 0});
        // Values past 16 bits and numbers written as floats are rejected like text.
        row("beyond 16 bits", {"65537", "99999999999", "1e1", "1.0"}, {0, 1, 0, 0});
        // Surrounding spaces and leading zeros are accepted.
        row("spaces and leading zeros", {" 1 ", "02", "1", " 0"}, {1, 2, 1, 0});
        // Quotes around a value are removed, so a quoted "0" sets the level to 0.
        row("quoted", {"\"1\"", "\"0\"", "\"1\"", "\"1\""}, {1, 0, 1, 1});
        // Each key falls back on its own: only Position, with "x", becomes 0.
        row("bad next to good", {"0", "0", "x", "1"}, {0, 0, 0, 1});
    }

    void optionFallbacks()
    {
        QFETCH(QStringList, values);
        QFETCH(QList<int>, expected);
        const QStringList keys{"Chrono", "Niveau", "Position", "Langue"};
        QByteArray content = "[Options]\n";
        for (int i = 0; i < keys.size(); ++i) {
            // A "-" leaves the key out entirely, which is not the same case as an empty value.
            if (values.at(i) != QLatin1String("-"))
                content += (keys.at(i) + u'=' + values.at(i) + u'\n').toLatin1();
        }
        QVERIFY(QDir().mkpath(QFileInfo(m_path).path()));
        writeBytes(m_path, content);
        LiveSettings live;
        // Starts from non-default values so that every fallback shows; only readOptions runs, so
        // the file is not repaired.
        setAll(live, 1, 2, 1, 1);
        SettingsFile(m_path).readOptions(live);
        QCOMPARE(indices(live), expected);
    }

    void writeOptionsInOrder()
    {
        LiveSettings live;
        setAll(live, 1, 0, 1, 1);
        QVERIFY(SettingsFile(m_path).writeOptions(live));
        // Written to a missing file, the result holds only the Options section, in a fixed key
        // order and with no trailing blank line.
        QCOMPARE(readBytes(m_path), QByteArray("[Options]\nChrono=1\nNiveau=0\nPosition=1\nLangue=1\n"));
    }

    void recordRoundTrip_data()
    {
        QTest::addColumn<QString>("time");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("lines");
        QTest::newRow("plain") << "125" << "Marie" << "6";
        QTest::newRow("reset") << "9999" << "Anonymous" << "13";
        // A name full of characters that mean something in INI syntax (quotes, =, brackets, ;, CR
        // LF, backslash, edge spaces) must still round-trip.
        QTest::newRow("odd name") << "0" << QString::fromUtf16(u" \"L\u00e9o\" = [x];\r\n\\ ") << "1";
        QTest::newRow("empty name") << "40000" << "" << "12";
        // Characters outside the cipher's alphabet still round-trip.
        QTest::newRow("outside alphabet") << "7" << QString::fromUtf16(u"\u00c9lo\u00efse \u20ac") << "3";
    }

    void recordRoundTrip()
    {
        QFETCH(QString, time);
        QFETCH(QString, name);
        QFETCH(QString, lines);
        const SettingsFile file(m_path);
        QVERIFY(file.writeRecord({time, name, lines}));
        const std::optional<Record> record = file.readRecord();
        QVERIFY(record);
        QCOMPARE(record->time, time);
        QCOMPARE(record->name, name);
        QCOMPARE(record->lines, lines);
        // Stored enciphered, in the order Temps, Nom, Ligne.
        const QList<QByteArray> stored = readBytes(m_path).split('\n');
        QCOMPARE(stored.value(0), QByteArray("[HighScore]"));
        QVERIFY(stored.value(1).startsWith("Temps="));
        QVERIFY(stored.value(2).startsWith("Nom="));
        QVERIFY(stored.value(3).startsWith("Ligne="));
        // The stored Temps and Nom values must equal what korviCipher's Encrypt gives.
        const dsEncrypt cipher = korviCipher();
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("HighScore"), QStringLiteral("Temps")).value_or(QString()),
                 cipher.Encrypt(time));
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("HighScore"), QStringLiteral("Nom")).value_or(QString()),
                 cipher.Encrypt(name));
    }

    void unwritableFolderStillStarts()
    {
        // A plain file named blocker cannot be a folder, so blocker/KORVI.INI can never be
        // created.
        writeBytes(m_dir.filePath(QStringLiteral("blocker")), "x");
        const SettingsFile file(m_dir.filePath(QStringLiteral("blocker/KORVI.INI")));
        LiveSettings live;
        setAll(live, 1, 2, 1, 1);
        file.startUp(live);
        // Start-up still selects the first-run values even though nothing could be written.
        QCOMPARE(indices(live), (QList<int>{0, 1, 0, 0}));
        QVERIFY(!file.exists());
        // writeRecord reports the failure as false.
        QVERIFY(!file.writeRecord(SettingsFile::resetRecord()));
        QCOMPARE(file.readRecord(), std::nullopt);
    }

private:
    // One temporary folder serves every test and is deleted together with the test object.
    QTemporaryDir m_dir;
    QString m_path;
};

// No QApplication is created; main just runs the slots.
QTEST_APPLESS_MAIN(TestSettingsFile)
#include "tst_settingsfile.moc"
