#include "platform/Profile.h"
#include "common/FileBytes.h"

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
    QString s;
    for (char16_t c = 0x20; c < 0x7f; ++c)
        s += QChar(c);
    s += QString::fromUtf16(u"\u00e0\u00e7\u00e8\u00e9\u00ea\u00ee\u00f4\r\n");
    return s;
}

} // namespace

class TestProfile : public QObject
{
    Q_OBJECT

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_path = m_dir.filePath(QStringLiteral("KORVI.INI"));
        QFile::remove(m_path);
    }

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
        if (wasSet)
            qputenv("XDG_CONFIG_HOME", saved);
        else
            qunsetenv("XDG_CONFIG_HOME");
    }

    void fileExist()
    {
        QVERIFY(!FileExist(m_path));
        QVERIFY(!FileExist(QString()));
        QVERIFY(!FileExist(m_dir.path())); // a folder is not a file
        writeBytes(m_path, "");
        QVERIFY(FileExist(m_path));
    }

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

    void storedForm()
    {
        QFETCH(QString, value);
        QFETCH(QByteArray, line);
        QVERIFY(WriteIniFile(m_path, QStringLiteral("S"), QStringLiteral("K"), value));
        QCOMPARE(readBytes(m_path), QByteArray("[S]\n") + line + '\n');
    }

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

    void longValues_data()
    {
        QTest::addColumn<int>("length");
        QTest::addColumn<int>("readLength");
        QTest::newRow("253") << 253 << 253;
        QTest::newRow("254") << 254 << 254;
        QTest::newRow("255") << 255 << 254;
        QTest::newRow("1000") << 1000 << 254;
    }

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
        QTest::addColumn<QByteArray>("content");
        QTest::addColumn<QString>("read");       // S/K before the write; null: nothing
        QTest::addColumn<QByteArray>("afterWrite"); // the file after S/K = "new"

        QByteArray junk;
        for (int i = 0; i < 256; ++i)
            junk += char(i == '\n' ? 'x' : i);
        QTest::newRow("binary junk") << junk << QString() << junk + "\n\n[S]\nK=new\n";
        QTest::newRow("empty file") << QByteArray() << QString() << QByteArray("[S]\nK=new\n");
        QTest::newRow("key before any section")
            << QByteArray("K=top\n[S]\nK=v\n") << QStringLiteral("v") << QByteArray("K=top\n[S]\nK=new\n");
        QTest::newRow("lines without equals")
            << QByteArray("[S]\nnonsense\nK=v\nmore nonsense\n") << QStringLiteral("v")
            << QByteArray("[S]\nnonsense\nK=new\nmore nonsense\n");
        QTest::newRow("unterminated quote")
            << QByteArray("[S]\nK=\"abc\nX=1\n") << QString() << QByteArray("[S]\nK=\"abc\nX=1\nK=new\n");
        QTest::newRow("bad escape") << QByteArray("[S]\nK=\"a\\qb\"\n") << QString()
                                    << QByteArray("[S]\nK=\"a\\qb\"\nK=new\n");
        QTest::newRow("text after closing quote")
            << QByteArray("[S]\nK=\"a\" b\n") << QString() << QByteArray("[S]\nK=\"a\" b\nK=new\n");
        QTest::newRow("short unicode escape")
            << QByteArray("[S]\nK=\"\\u12\"\n") << QString() << QByteArray("[S]\nK=\"\\u12\"\nK=new\n");
        QTest::newRow("header without bracket")
            << QByteArray("[S]\nA=1\n[S\nK=v\n") << QString() << QByteArray("[S]\nA=1\nK=new\n[S\nK=v\n");
        QTest::newRow("comment and blank lines")
            << QByteArray(";K=no\n\n[S]\n;K=no\nK=v\n\n[T]\nZ=1\n") << QStringLiteral("v")
            << QByteArray(";K=no\n\n[S]\n;K=no\nK=new\n\n[T]\nZ=1\n");
        QTest::newRow("first of duplicates")
            << QByteArray("[S]\nK=one\n[S]\nK=two\n") << QStringLiteral("one")
            << QByteArray("[S]\nK=new\n[S]\nK=two\n");
        QTest::newRow("CRLF and spaces") << QByteArray("[ S ]\r\n  K =  v  \r\nZ=1\r\n") << QStringLiteral("v")
                                         << QByteArray("[ S ]\r\nK=new\r\nZ=1\r\n");
        QTest::newRow("no final line break")
            << QByteArray("[S]\nZ=1") << QString() << QByteArray("[S]\nZ=1\nK=new\n");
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
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("Nowhere"), QStringLiteral("K")), std::nullopt);
        QVERIFY(WriteIniFile(m_path, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("new")));
        QCOMPARE(readBytes(m_path), afterWrite);
        QCOMPARE(ReadIniFile(m_path, QStringLiteral("S"), QStringLiteral("K")),
                 std::optional<QString>(QStringLiteral("new")));
    }

    void createsFolder()
    {
        const QString path = m_dir.filePath(QStringLiteral("a/b/KORVI.INI"));
        QVERIFY(WriteIniFile(path, QStringLiteral("S"), QStringLiteral("K"), QStringLiteral("v")));
        QCOMPARE(readBytes(path), QByteArray("[S]\nK=v\n"));
        // The atomic replace leaves no temporary file behind.
        QCOMPARE(QDir(m_dir.filePath(QStringLiteral("a/b"))).entryList(QDir::Files | QDir::Hidden),
                 QStringList{QStringLiteral("KORVI.INI")});
    }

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

    void unwritable()
    {
        QFETCH(QString, path);
        QFETCH(QString, section);
        QFETCH(QString, key);
        writeBytes(m_dir.filePath(QStringLiteral("blocker")), "x");
        QVERIFY(QDir(m_dir.path()).mkpath(QStringLiteral("folder")));
        const QString full = m_dir.filePath(path);
        QVERIFY(!WriteIniFile(full, section, key, QStringLiteral("v")));
        QCOMPARE(ReadIniFile(full, section, key), std::nullopt);
        QVERIFY(!FileExist(m_path));
    }

private:
    QTemporaryDir m_dir;
    QString m_path;
};

QTEST_APPLESS_MAIN(TestProfile)
#include "tst_profile.moc"
