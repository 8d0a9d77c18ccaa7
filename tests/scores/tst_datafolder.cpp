/*
 * Checks where the game keeps its files and how it names and makes them. DataFolder::path() is
 * taken from XDG_DATA_HOME when it is an absolute path and from ~/.local/share otherwise, with
 * korvi appended and history.jsonl and saved-game.json beneath it. freeName() finds an unused name
 * by numbering the file before its last extension, and makeFolderFor() creates the missing folders
 * above a file. The file tests work in a QTemporaryDir, and the path test puts the environment
 * variable back before comparing.
 */
#include "common/FileBytes.h"
#include "scores/DataFolder.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

using namespace korvi;

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void path_data()
    {
        QTest::addColumn<QByteArray>("xdgDataHome");
        QTest::addColumn<QString>("expected");
        const QString home = QDir::homePath();
        QTest::newRow("set") << QByteArray("/srv/data") << QStringLiteral("/srv/data/korvi");
        // A trailing slash yields no doubled separator.
        QTest::newRow("trailing slash") << QByteArray("/srv/data/") << QStringLiteral("/srv/data/korvi");
        QTest::newRow("unset") << QByteArray() << home + QStringLiteral("/.local/share/korvi");
        QTest::newRow("relative is ignored")
            << QByteArray("data") << home + QStringLiteral("/.local/share/korvi");
    }
    void path()
    {
        QFETCH(QByteArray, xdgDataHome);
        QFETCH(QString, expected);
        // Saves the variable so it can be put back after the reads. All three paths are read
        // first, so the restore happens before any QCOMPARE can return.
        const QByteArray saved = qgetenv("XDG_DATA_HOME");
        if (xdgDataHome.isEmpty())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", xdgDataHome);
        const QString folder = DataFolder::path();
        const QString history = DataFolder::historyPath();
        const QString savedGame = DataFolder::savedGamePath();
        qputenv("XDG_DATA_HOME", saved);
        QCOMPARE(folder, expected);
        QCOMPARE(history, expected + QStringLiteral("/history.jsonl"));
        QCOMPARE(savedGame, expected + QStringLiteral("/saved-game.json"));
    }

    void freeName_data()
    {
        QTest::addColumn<QStringList>("existing");
        QTest::addColumn<QString>("wanted");
        QTest::addColumn<QString>("expected");
        QTest::newRow("free") << QStringList{} << "history-2024-05-01.jsonl"
                              << "history-2024-05-01.jsonl";
        QTest::newRow("taken") << QStringList{"history-2024-05-01.jsonl"} << "history-2024-05-01.jsonl"
                               << "history-2024-05-01-2.jsonl";
        // Numbering starts at 2 and takes the lowest unused number, so with h-3 present, h-2 is
        // chosen.
        QTest::newRow("taken twice") << QStringList{"h.jsonl", "h-2.jsonl"} << "h.jsonl"
                                     << "h-3.jsonl";
        QTest::newRow("a gap is used") << QStringList{"h.jsonl", "h-3.jsonl"} << "h.jsonl"
                                       << "h-2.jsonl";
        // The number goes before the last extension only.
        QTest::newRow("two dots") << QStringList{"saved-game.bad.json"} << "saved-game.bad.json"
                                  << "saved-game.bad-2.json";
    }
    void freeName()
    {
        QFETCH(QStringList, existing);
        QFETCH(QString, wanted);
        QFETCH(QString, expected);
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        for (const QString& name : existing)
            test::writeBytes(dir.filePath(name), "x");
        QCOMPARE(DataFolder::freeName(dir.filePath(wanted)), dir.filePath(expected));
    }

    void makeFolderFor()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString file = dir.filePath(QStringLiteral("a/b/korvi/history.jsonl"));
        QVERIFY(DataFolder::makeFolderFor(file));
        QVERIFY(QFileInfo(dir.filePath(QStringLiteral("a/b/korvi"))).isDir());
        QVERIFY(DataFolder::makeFolderFor(file)); // already there
    }
};

QTEST_GUILESS_MAIN(TestDataFolder)
#include "tst_datafolder.moc"
