/*
 * Tests of the profile functions, checked mostly against the exact bytes on disk: single key reads
 * and writes, the stored form of odd values, section layout, damaged and oversized files,
 * byte-order marks, writes of several keys at once, and the clearing of leftover save files. Every
 * slot works on KORVI.INI inside one temporary folder that lives as long as the test object. init
 * runs before each test function and each data row and deletes that file, so each case starts with
 * no profile. Other files a test makes in the folder stay, so tests that make them remove them or
 * rewrite them themselves.
 */
#include "platform/Profile.h"
#include "common/FileBytes.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

using namespace korvi;

namespace {

using test::readBytes;
using test::writeBytes;

// Every character a stored record can hold: printable ASCII, the accented letters, CR and LF.
QString recordCharacters()
{
    // Built one character at a time: the 95 printable ASCII characters from space to tilde, then
    // the seven accented letters, CR and LF, 104 characters in all.
    QString s;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        s += QChar(c);
    s += QString::fromUtf16(u"\u00e0\u00e7\u00e8\u00e9\u00ea\u00ee\u00f4\r\n");
    return s;
}

// A literal with NUL bytes in it, all of it but the terminating one.
template <std::size_t N>
QByteArray bytesOf(const char (&text)[N])
{
    // N counts the literal's terminating NUL, so "a\0b" gives N = 4 and a 3-byte array with its
    // inner NUL kept; building from a plain char pointer would stop at the first NUL.
    return QByteArray(text, qsizetype(N - 1));
}

} // namespace

// Each slot drives the profile functions only through file paths; m_dir and m_path are the only
// state shared between them.
class TestProfile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        // Without the folder every path below is meaningless, so each case fails here first.
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("KORVI.INI"));
        // The removal makes each case, data rows included, start from a missing profile.
        QFile::remove(m_path);
    }

    // GetWindowsDir appends "korvi" to an absolute XDG_CONFIG_HOME without doubling its trailing
    // slash, falls back to ~/.config/korvi when the variable is unset, and treats a relative value
    // as unset.
    void windowsDirFollowsXdg()
    {
        const bool wasSet = qEnvironmentVariableIsSet("XDG_CONFIG_HOME");
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", "/tmp/somewhere/");
        QCOMPARE(GetWindowsDir(), QStringLiteral("/tmp/somewhere/korvi"));
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(GetWindowsDir(), QDir::homePath() + QStringLiteral("/.config/korvi"));
        qputenv("XDG_CONFIG_HOME", "relative/path"); // not a valid XDG value: ignored
        QCOMPARE(GetWindowsDir(), QDir::homePath() + QStringLiteral("/.config/korvi"));
        // Puts back the caller's value, or its absence, so later tests see the environment as it
        // was.
        if (wasSet)
            qputenv("XDG_CONFIG_HOME", saved);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    // An empty path and a folder both count as no file; a zero-byte file does count.
    void fileExist()
    {
        QVERIFY(!FileExist(m_path));
        QVERIFY(!FileExist(QString()));
        QVERIFY(!FileExist(m_dir.path())); // a folder is not a file
        writeBytes(m_path, "");
        QVERIFY(FileExist(m_path));
    }

    // One row per record character, named by its code point (a space gives "U+0020"), then values
    // that look like file syntax: quotes, equals, semicolons, brackets, edge spaces, escapes.
    void roundTrip_data()
    {
        QTest::addColumn<QString>("value");
        const QString all = recordCharacters();
        for (QChar c : all)
            QTest::addRow("U+%04X", c.unicode()) << QString(c);
        QTest::newRow("all record characters") << all;
        QTest::newRow("CR LF inside") << QStringLiteral("a\r\nb\rc\nd");
        QTest::newRow("quotes") << QStringLiteral("\"quoted\" and \"");
        QTest::newRow("enclosing quotes") << QStringLiteral("\"x\"");
        QTest::newRow("equals and semicolon") << QStringLiteral("a=b;c");
        QTest::newRow("leading semicolon") << QStringLiteral(";comment?");
        QTest::newRow("leading bracket") << QStringLiteral("[Section]");
        QTest::newRow("spaces around") << QStringLiteral("  both ends  ");
        QTest::newRow("only spaces") << QStringLiteral("   ");
        QTest::newRow("tab at end") << QStringLiteral("x\t");
        QTest::newRow("backslash") << QStringLiteral("C:\\dir\\");
        QTest::newRow("escape look-alike") << QStringLiteral("\\u0041\\n\\\"");
        QTest::newRow("no-break space at end") << QString::fromUtf16(u"x\u00a0");
        QTest::newRow("Latin-1 letters") << QString::fromUtf16(u"\u00ff\u00c9t\u00e9");
        QTest::newRow("outside Latin-1") << QString::fromUtf16(u"\u20ac \u65e5\u672c \u0153");
        QTest::newRow("surrogate pair") << QString::fromUtf16(u"a\U0001F600b");
        QTest::newRow("control characters") << QString::fromUtf16(u"a\u0001b\u007f");
    }

    // Besides the read-back, a second key written after the odd value checks that its stored form
    // does not confuse the rewrite of its section.
    void roundTrip()
    {
        QFETCH(QString, value);
        QVERIFY(WriteIniFile(m_path, QStringLiteral("S"), QStringLiteral("K"), value));
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("S"), QStringLiteral("K")), std::optional<QString>(value));
        // The neighbours survive the odd value.
        QVERIFY(WriteIniFile(m_path, QStringLiteral("S"), QStringLiteral("After"), QStringLiteral("ok")));
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("S"), QStringLiteral("K")), std::optional<QString>(value));
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("S"), QStringLiteral("After")),
                 std::optional<QString>(QStringLiteral("ok")));
    }

    void storedForm_data()
    {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QByteArray>("line");
        QTest::newRow("plain") << QStringLiteral("abc 12") << QByteArray("K=abc 12");
        QTest::newRow("accented, bare Latin-1") << QString::fromUtf16(u"\u00e9t\u00e9") << QByteArray("K=\xe9t\xe9");
        QTest::newRow("inner quote") << QStringLiteral("a\"b") << QByteArray("K=\"a\\\"b\"");
        QTest::newRow("CR LF") << QStringLiteral("\r\n") << QByteArray("K=\"\\r\\n\"");
        QTest::newRow("leading space") << QStringLiteral(" x") << QByteArray("K=\" x\"");
        QTest::newRow("backslash") << QStringLiteral("\\") << QByteArray("K=\"\\\\\"");
        QTest::newRow("euro") << QString::fromUtf16(u"\u20ac") << QByteArray("K=\"\\u20ac\"");
    }

    // One write into no file gives exactly the header, the key line and a final line break.
    void storedForm()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, line);
        QVERIFY(WriteIniFile(m_path, QStringLiteral("S"), QStringLiteral("K"), value));
        QCOMPARE(readBytes(m_path), QByteArray("[S]\n") + line + '\n');
    }

    // New sections go at the end, after one blank line. A new key goes after the last key of its
    // own section, ahead of that blank line: Langue lands after Niveau, not at the end of the
    // file.
    void layoutAndOrder()
    {
        const auto w = [&](const char* s, const char* k, const char* v) {
            return WriteIniFile(m_path, QLatin1String(s), QLatin1String(k), QLatin1String(v));
        };
        QVERIFY(w("Options", "Chrono", "0"));
        QVERIFY(w("Options", "Niveau", "1"));
        QVERIFY(w("HighScore", "Temps", "x"));
        QVERIFY(w("Auteur", "Nom", "me"));
        QVERIFY(w("Options", "Langue", "0")); // a new key joins the end of its own section
        const QByteArray first = "[Options]\nChrono=0\nNiveau=1\nLangue=0\n\n"
                                 "[HighScore]\nTemps=x\n\n"
                                 "[Auteur]\nNom=me\n";
        QCOMPARE(readBytes(m_path), first);

        // Rewriting keeps every place and every other value; names match whatever their case,
        // and the file's own spelling stays.
        QVERIFY(w("options", "NIVEAU", "2"));
        QVERIFY(w("HighScore", "Temps", "y"));
        QCOMPARE(readBytes(m_path), QByteArray("[Options]\nChrono=0\nNiveau=2\nLangue=0\n\n"
                                               "[HighScore]\nTemps=y\n\n"
                                               "[Auteur]\nNom=me\n"));
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("OPTIONS"), QStringLiteral("niveau")),
                 std::optional<QString>(QStringLiteral("2")));
        // The same key in another section is another key.
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("Auteur"), QStringLiteral("Chrono")), std::nullopt);
    }

    // A missing file, section or key and a stored empty value all read as nothing. The empty value
    // is still written as its own "Empty=" line.
    void missingGivesNothing()
    {
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("S"), QStringLiteral("K")), std::nullopt); // no file
        QVERIFY(WriteIniFile(m_path, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")));
        QVERIFY(WriteIniFile(m_path, QStringLiteral("S"), QStringLiteral("Empty"), QString()));
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("T"), QStringLiteral("K")), std::nullopt);
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("S"), QStringLiteral("L")), std::nullopt);
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("S"), QStringLiteral("Empty")), std::nullopt);
        QCOMPARE(readBytes(m_path), QByteArray("[S]\nK=v\nEmpty=\n"));
    }

    // Reads return at most 254 characters: 255 and 1000 both read back as 254.
    void longValues_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("readLength");
        QTest::newRow("253") << 253 << 253;
        QTest::newRow("254") << 254 << 254;
        QTest::newRow("255") << 255 << 254;
        QTest::newRow("1000") << 1000 << 254;
    }

    // The letters cycle a to z, so a wrong cut shows up as a different string, not only a
    // different length.
    void longValues()
    {
        QFETCH(int, length);
        QFETCH(int, readLength);
        QString value;
        for (int i = 0; i < length; ++i)
            value += QChar(u'a' + i % 26);
        QVERIFY(WriteIniFile(m_path, QStringLiteral("S"), QStringLiteral("K"), value));
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("S"), QStringLiteral("K")),
                 std::optional<QString>(value.left(readLength)));
    }

    // A damaged file reads what can be read and keeps the rest, byte for byte, when written.
    void damagedFile_data()
    {
        // Each row gives the bytes on disk, what S/K reads from them, and the exact bytes after
        // S/K is set to "new".
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("read");       // S/K before the write; null: nothing
        QTest::addColumn<QByteArray>("afterWrite"); // the file after S/K = "new"

        // Every byte value except '\n', which becomes 'x', so the junk is one line with no break.
        QByteArray junk;
        for (int i = 0; i < 256; ++i)
            junk += char(i == '\n' ? 'x' : i);
        // The write ends the junk line, leaves one blank line and appends a new section.
        QTest::newRow("binary junk") << junk << QString() << junk + "\n\n[S]\nK=new\n";
        QTest::newRow("empty file") << QByteArray() << QString() << QByteArray("[S]\nK=new\n");
        // A key above every header belongs to no section, so S/K reads the later line.
        QTest::newRow("key before any section")
            << QByteArray("K=top\n[S]\nK=v\n") << QStringLiteral("v") << QByteArray("K=top\n[S]\nK=new\n");
        QTest::newRow("lines without equals")
            << QByteArray("[S]\nnonsense\nK=v\nmore nonsense\n") << QStringLiteral("v")
            << QByteArray("[S]\nnonsense\nK=new\nmore nonsense\n");
        // A value line that does not parse reads as nothing and is kept as it was; the new key is
        // added after the last line of the section, as for a missing key.
        QTest::newRow("unterminated quote")
            << QByteArray("[S]\nK=\"abc\nX=1\n") << QString() << QByteArray("[S]\nK=\"abc\nX=1\nK=new\n");
        QTest::newRow("bad escape") << QByteArray("[S]\nK=\"a\\qb\"\n") << QString()
                                    << QByteArray("[S]\nK=\"a\\qb\"\nK=new\n");
        QTest::newRow("text after closing quote")
            << QByteArray("[S]\nK=\"a\" b\n") << QString() << QByteArray("[S]\nK=\"a\" b\nK=new\n");
        QTest::newRow("short unicode escape")
            << QByteArray("[S]\nK=\"\\u12\"\n") << QString() << QByteArray("[S]\nK=\"\\u12\"\nK=new\n");
        // "[S" has no closing bracket but still ends section S: the new key goes after A=1, and
        // the K=v line after it belongs to no readable S.
        QTest::newRow("header without bracket")
            << QByteArray("[S]\nA=1\n[S\nK=v\n") << QString() << QByteArray("[S]\nA=1\nK=new\n[S\nK=v\n");
        QTest::newRow("comment and blank lines")
            << QByteArray(";K=no\n\n[S]\n;K=no\nK=v\n\n[T]\nZ=1\n") << QStringLiteral("v")
            << QByteArray(";K=no\n\n[S]\n;K=no\nK=new\n\n[T]\nZ=1\n");
        // With a section twice, the first one is read and rewritten and the second is left alone.
        QTest::newRow("first of duplicates")
            << QByteArray("[S]\nK=one\n[S]\nK=two\n") << QStringLiteral("one")
            << QByteArray("[S]\nK=new\n[S]\nK=two\n");
        // Names are trimmed when matched. The rewritten line loses its spaces but keeps its CRLF.
        QTest::newRow("CRLF and spaces") << QByteArray("[ S ]\r\n  K =  v  \r\nZ=1\r\n") << QStringLiteral("v")
                                         << QByteArray("[ S ]\r\nK=new\r\nZ=1\r\n");
        // A line break is added to the last line before the new key goes after it.
        QTest::newRow("no final line break")
            << QByteArray("[S]\nZ=1") << QString() << QByteArray("[S]\nZ=1\nK=new\n");
        // The explicit size of 10 keeps the NUL, which reads back as a character of the value.
        QTest::newRow("NUL in value") << QByteArray("[S]\nK=a\0b\n", 10) << QStringLiteral("a").append(QChar(0)).append(u'b')
                                      << QByteArray("[S]\nK=new\n");
    }

    void damagedFile()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, read);
        QFETCH(QByteArray, afterWrite);
        writeBytes(m_path, content);
        const std::optional<QString> expected = read.isNull() ? std::nullopt : std::optional<QString>(read);
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("S"), QStringLiteral("K")), expected);
        // A section the file does not have reads as nothing, however damaged the rest is.
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("Nowhere"), QStringLiteral("K")), std::nullopt);
        QVERIFY(WriteIniFile(m_path, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new")));
        QCOMPARE(readBytes(m_path), afterWrite);
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("S"), QStringLiteral("K")),
                 std::optional<QString>(QStringLiteral("new")));
    }

    // WriteIniFile creates the missing folders a/b.
    void createsFolder()
    {
        const QString path = m_dir.filePath(QStringLiteral("a/b/KORVI.INI"));
        QVERIFY(WriteIniFile(path, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")));
        QCOMPARE(readBytes(path), QByteArray("[S]\nK=v\n"));
        // The atomic replace leaves no temporary file behind.
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("a/b"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("KORVI.INI")});
    }

    // The first two rows fail on the path. The other rows fail on names that cannot be stored: an
    // equals sign, an empty key, a closing bracket in a section, a line break.
    void unwritable_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("section");
        QTest::addColumn<QString>("key");
        // A regular file where the folder should be: no folder can be made, whoever runs this.
        const auto row = [](const char* name, const char* path, const char* section, const char* key) {
            QTest::newRow(name) << QString::fromLatin1(path) << QString::fromLatin1(section)
                                << QString::fromLatin1(key);
        };
        row("folder is a file", "blocker/KORVI.INI", "S", "K");
        row("path is a folder", "folder", "S", "K");
        row("key with equals", "KORVI.INI", "S", "K=1");
        row("empty key", "KORVI.INI", "S", "");
        row("section with bracket", "KORVI.INI", "S]", "K");
        row("key with line break", "KORVI.INI", "S", "K\nX");
    }

    // The blocker file and the folder are made again in each row; writing "blocker" again only
    // overwrites it.
    void unwritable()
    {
        QFETCH(QString, path);
        QFETCH(QString, section);
        QFETCH(QString, key);
        writeBytes(m_dir.filePath(QStringLiteral("blocker")), "x");
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
        const QString full = m_dir.filePath(path);
        // A refused write must not create the profile, so the read gives nothing.
        QVERIFY(!WriteIniFile(full, section, key, QStringLiteral("v")));
        QCOMPARE(ReadIniFile(full, section, key), std::nullopt);
        // For the rows that name KORVI.INI this is that same path, so the file must not exist at
        // all.
        QVERIFY(!FileExist(m_path));
    }

    // Keys that belong together are written in one replace; the file must come out exactly as
    // the same writes one by one would leave it. Writes: section, key, value, section, ...
    void groupWrite_data()
    {
        // start is the file both paths begin with; a null array means neither file is made.
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QStringList>("writes");
        const QByteArray firstRun = "[Options]\nChrono=0\nNiveau=1\nPosition=0\nLangue=0\n\n"
                                    "[HighScore]\nTemps=a\nNom=b\nLigne=c\n\n[Auteur]\nNom=x\n";
        const QStringList record{"HighScore", "Temps",     "75",    "HighScore", "Nom",
                                 "Zo\u00e9",  "HighScore", "Ligne", "4"};
        const QStringList options{"Options", "Chrono", "1", "Options", "Niveau", "2",
                                  "Options", "Position", "1", "Options", "Langue", "1"};
        QTest::newRow("record into no file") << QByteArray() << record;
        QTest::newRow("record over a stored one") << firstRun << record;
        QTest::newRow("options over stored ones") << firstRun << options;
        QTest::newRow("first-run set-up into no file")
            << QByteArray() << options + record + QStringList{"Auteur", "Nom", "credit"};
        // The CRLF copy is made before replace, so firstRun itself keeps its LF line ends.
        QTest::newRow("CRLF file") << QByteArray(firstRun).replace("\n", "\r\n") << options + record;
        // After a one-by-one write the mark is gone (see byteOrderMarks), so the group must drop
        // it too.
        QTest::newRow("UTF-8 byte-order mark") << QByteArray("\xef\xbb\xbf") + firstRun << record;
        QTest::newRow("new sections and keys between old ones")
            << QByteArray(";c\n[Options]\nChrono=0\n\n\n[Auteur]\nNom=x")
            << QStringList{"Options", "Langue", "0", "New", "K", "v",
                           "Options", "Chrono", "1", "New", "L", "w"};
        QTest::newRow("same key twice, names in other cases")
            << QByteArray("[S]\nK=0\n")
            << QStringList{"S", "K", "1", "s", "k", "2", "S", "New", "3", "s", "NEW", "4"};
        QTest::newRow("values that need quotes")
            << QByteArray("[S]\nA=1\n")
            << QStringList{"S", "A", " x ", "S", "B", "a\"b\r\n", "T", "C", QString::fromUtf16(u"\u20ac\\")};
        QTest::newRow("damaged lines kept")
            << QByteArray("junk\x01\x02\n[S\nK=\"open\n[S]\nK=\"a\" b\nZ=1")
            << QStringList{"S", "K", "new", "S", "Y", "2", "T", "K", "3"};
        QTest::newRow("mixed line ends") << QByteArray("[S]\nA=1\r\n\r\n[T]\nB=2\n")
                                         << QStringList{"S", "C", "3", "T", "B", "4", "U", "D", "5"};
    }

    // The same writes go one by one to m_path and as one group to group.ini, and the two results
    // must match byte for byte.
    void groupWrite()
    {
        QFETCH(QByteArray, start);
        QFETCH(QStringList, writes);
        const QString group = m_dir.filePath(QStringLiteral("group.ini"));
        QList<IniWrite> all;
        if (!start.isNull()) {
            writeBytes(m_path, start);
            writeBytes(group, start);
        }
        // Writes are taken three strings at a time; an incomplete last triple would be skipped.
        for (qsizetype i = 0; i + 2 < writes.size(); i += 3) {
            QVERIFY(WriteIniFile(m_path, writes.at(i), writes.at(i + 1), writes.at(i + 2)));
            all.append({writes.at(i), writes.at(i + 1), writes.at(i + 2)});
        }
        QVERIFY(WriteIniKeys(group, all));
        QCOMPARE(readBytes(group), readBytes(m_path));
        // init only deletes KORVI.INI, and the no-file rows need group.ini missing as well.
        QFile::remove(group);
    }

    // A group that cannot be written whole is not written at all.
    void groupIsAllOrNothing_data()
    {
        QTest::addColumn<QByteArray>("start");
        QTest::addColumn<QString>("badKey");
        QTest::newRow("unusable key in the middle") << QByteArray("[S]\nA=1\n") << QStringLiteral("K=1");
        QTest::newRow("empty key in the middle") << QByteArray("[S]\nA=1\n") << QString();
        // The bytes start with the UTF-16 little-endian mark, which makes the whole group fail
        // even though every name is usable.
        QTest::newRow("UTF-16 file") << QByteArray("\xff\xfe[\0S\0]\0") << QStringLiteral("B");
    }

    // The first and last writes are valid on their own; the failing middle one must stop them too,
    // leaving the file as it was.
    void groupIsAllOrNothing()
    {
        QFETCH(QByteArray, start);
        QFETCH(QString, badKey);
        writeBytes(m_path, start);
        const QList<IniWrite> writes{{QStringLiteral("S"), QStringLiteral("A"), QStringLiteral("2")},
                                     {QStringLiteral("S"), badKey, QStringLiteral("3")},
                                     {QStringLiteral("T"), QStringLiteral("C"), QStringLiteral("4")}};
        QVERIFY(!WriteIniKeys(m_path, writes));
        QCOMPARE(readBytes(m_path), start);
    }

    // The values come back in the order the keys were asked, one per key. Names match in any case,
    // so s/a reads "1".
    void readSeveralKeys()
    {
        writeBytes(m_path, "[S]\nA=1\nEmpty=\n[T]\nA=2\n");
        const QList<std::optional<QString>> values = ReadIniKeys(
            m_path, {{"T", "A"}, {"S", "Empty"}, {"S", "Missing"}, {"s", "a"}, {"Nowhere", "A"}});
        // An empty value is there, unlike a missing key.
        QCOMPARE(values, (QList<std::optional<QString>>{"2", "", std::nullopt, "1", std::nullopt}));
        // With no file every key reads as nothing, rather than the list coming back empty.
        QCOMPARE(ReadIniKeys(m_dir.filePath(QStringLiteral("none.ini")), {{"S", "A"}}),
                 (QList<std::optional<QString>>{std::nullopt}));
    }

    // Anything larger than 1 MiB is not one of our files: it is neither read nor written over.
    void sizeBound_data()
    {
        QTest::addColumn<qint64>("size");
        QTest::addColumn<bool>("damaged");
        // kMaxProfileBytes itself is still a normal profile; one byte more makes it damaged.
        QTest::newRow("1 MiB") << kMaxProfileBytes << false;
        QTest::newRow("1 MiB and a byte") << kMaxProfileBytes + 1 << true;
    }

    void sizeBound()
    {
        QFETCH(qint64, size);
        QFETCH(bool, damaged);
        // The header and key take 8 bytes and the semicolon 1. Filler x's plus a final break fill
        // out the rest of the comment line: for size 20 that is 10 x's and '\n', 20 bytes.
        QByteArray content = "[S]\nK=v\n;";
        content += QByteArray(size - content.size() - 1, 'x') + '\n';
        QCOMPARE(qint64(content.size()), size);
        writeBytes(m_path, content);
        QCOMPARE(IsDamagedProfile(m_path), damaged);
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("S"), QStringLiteral("K")),
                 damaged ? std::nullopt : std::optional<QString>(QStringLiteral("v")));
        QCOMPARE(WriteIniFile(m_path, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("w")),
                 !damaged);
        const QByteArray after = readBytes(m_path);
        // "v" and "w" are one byte each, so the size stays the same whether or not the write
        // happens.
        QCOMPARE(after.size(), content.size());
        // Only the damaged file still has the old value, because its write was refused.
        QCOMPARE(after.startsWith("[S]\nK=v\n"), damaged);
    }

    // An editor's UTF-8 byte-order mark must not hide the first section; UTF-16 is not our format.
    void byteOrderMarks_data()
    {
        // Each row gives the bytes on disk, the S/K read, and the bytes after S/K is set to "new",
        // or null when that write must fail.
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("read");          // S/K; null: nothing
        QTest::addColumn<QByteArray>("afterWrite"); // after S/K = "new"; null: the write fails
        QTest::newRow("UTF-8 mark") << QByteArray("\xef\xbb\xbf[S]\nK=v\n") << QStringLiteral("v")
                                    << QByteArray("[S]\nK=new\n");
        QTest::newRow("UTF-8 mark, CRLF") << QByteArray("\xef\xbb\xbf[S]\r\nK=v\r\nZ=1\r\n")
                                          << QStringLiteral("v") << QByteArray("[S]\r\nK=new\r\nZ=1\r\n");
        // A file holding only the mark counts as empty: the write gives the same bytes as into no
        // file.
        QTest::newRow("UTF-8 mark alone")
            << QByteArray("\xef\xbb\xbf") << QString() << QByteArray("[S]\nK=new\n");
        // Found by fuzzing: a second mark came out first at the next start, one more each time.
        QTest::newRow("UTF-8 mark twice") << QByteArray("\xef\xbb\xbf\xef\xbb\xbf[S]\nK=v\n") << QStringLiteral("v")
                                          << QByteArray("[S]\nK=new\n");
        // A mark inside the file is part of the line, so that key's name is not K. The line is
        // kept when K is added.
        QTest::newRow("mark not at the start") << QByteArray("[S]\n\xef\xbb\xbfK=v\n") << QString()
                                               << QByteArray("[S]\n\xef\xbb\xbfK=v\nK=new\n");
        // bytesOf keeps the NUL bytes of the UTF-16 text; QByteArray from the literal alone would
        // stop at the first one.
        QTest::newRow("UTF-16 LE") << bytesOf("\xff\xfe[\0S\0]\0\n\0K\0=\0v\0\n\0") << QString()
                                   << QByteArray();
        // Found by fuzzing: written without its UTF-8 mark, this file read as UTF-16 afterwards.
        QTest::newRow("UTF-8 mark, then UTF-16 mark") << QByteArray("\xef\xbb\xbf\xff\xfe\n[S]\nK=v\n") << QString()
                                                      << QByteArray();
        QTest::newRow("UTF-16 BE") << bytesOf("\xfe\xff\0[\0S\0]\0\n\0K\0=\0v\0\n") << QString()
                                   << QByteArray();
    }

    void byteOrderMarks()
    {
        QFETCH(QByteArray, content);
        QFETCH(QString, read);
        QFETCH(QByteArray, afterWrite);
        writeBytes(m_path, content);
        // The file counts as damaged exactly when the write must fail.
        QCOMPARE(IsDamagedProfile(m_path), afterWrite.isNull());
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("S"), QStringLiteral("K")),
                 read.isNull() ? std::nullopt : std::optional<QString>(read));
        QCOMPARE(WriteIniFile(m_path, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new")),
                 !afterWrite.isNull());
        // A refused write leaves the file byte for byte as it was.
        QCOMPARE(readBytes(m_path), afterWrite.isNull() ? content : afterWrite);
    }

    // A save cut short leaves its temporary file; only such files, and only old ones, go.
    void staleSaveFiles_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("ageSeconds");
        QTest::addColumn<bool>("removed");
        // Only the name KORVI.INI followed by a dot and exactly six letters or digits counts, with
        // the case as shown. The rows put the age limit somewhere between 10 and 61 seconds.
        QTest::newRow("old save") << QStringLiteral("KORVI.INI.a1B2c3") << 120 << true;
        QTest::newRow("old save, digits only") << QStringLiteral("KORVI.INI.123456") << 61 << true;
        QTest::newRow("save that may still run") << QStringLiteral("KORVI.INI.a1B2c3") << 10 << false;
        QTest::newRow("set-aside file") << QStringLiteral("KORVI.INI.bad") << 120 << false;
        QTest::newRow("five letters") << QStringLiteral("KORVI.INI.a1B2c") << 120 << false;
        QTest::newRow("seven letters") << QStringLiteral("KORVI.INI.a1B2c3d") << 120 << false;
        QTest::newRow("not a letter") << QStringLiteral("KORVI.INI.a1-2c3") << 120 << false;
        QTest::newRow("another file's") << QStringLiteral("OTHER.INI.a1B2c3") << 120 << false;
        QTest::newRow("other case") << QStringLiteral("korvi.ini.a1B2c3") << 120 << false;
    }

    void staleSaveFiles()
    {
        QFETCH(QString, name);
        QFETCH(int, ageSeconds);
        QFETCH(bool, removed);
        // Writing the profile first makes sure the folder and the profile exist beside the
        // leftover.
        QVERIFY(WriteIniFile(m_path, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")));
        const QString leftover = m_dir.filePath(name);
        {
            QFile f(leftover);
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write("[S]\n");
            QVERIFY(f.flush()); // a later flush would make the file new again
            // The modification time is moved back by ageSeconds, so age is tested without waiting.
            QVERIFY(f.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                  QFileDevice::FileModificationTime));
        }
        // RemoveStaleSaveFiles returns how many files it deleted: here 1 or 0.
        QCOMPARE(RemoveStaleSaveFiles(m_path), removed ? 1 : 0);
        QCOMPARE(QFile::exists(leftover), !removed);
        // Clearing leftovers never touches the profile itself.
        QCOMPARE(readBytes(m_path), QByteArray("[S]\nK=v\n"));
        // The leftover is deleted here because init only deletes KORVI.INI, and the next row may
        // reuse the name.
        QFile::remove(leftover);
    }

private:
    // Made once with the test object, so every slot and row uses the same folder.
    QTemporaryDir m_dir;
    // Set by init to KORVI.INI inside m_dir.
    QString m_path;
};

// The slots run without a QApplication; only file and environment functions are used.
QTEST_APPLESS_MAIN(TestProfile)
#include "tst_profile.moc"
