/*
 * Tests SettingsReset, which renames the player's settings, history and saved-game files aside
 * under a suffix built from the time passed to run. Unless assumeYes is set, it first asks on a
 * text stream. Each row of run_data seeds a temporary folder with some of the three files and
 * feeds an answer through in-memory QTextStreams. It then checks the returned status, a piece of
 * the printed text, an empty error stream, and that every file keeps its bytes under either its
 * own name or its dated one. Two more slots cover a taken dated name and the XDG-based paths from
 * playerFiles.
 */
#include "common/FileBytes.h"
#include "common/ScopedVariable.h"
#include "shell/SettingsReset.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace korvi;
using korvi::test::ScopedVariable;

// Registering Language lets it travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Language)

namespace {

// kWhen is the reset time passed to every run call, and kSuffix is the renamed-file suffix that
// time must produce, so the two have to change together.
const QDateTime kWhen(QDate(2026, 3, 4), QTime(5, 6, 7));
const QString kSuffix = QStringLiteral(".2026-03-04-050607");

// The three files a reset looks for, in a throw-away folder standing for both XDG folders.
struct PlayerFiles
{
    // A fresh temporary folder per PlayerFiles, so each data row starts with nothing in it.
    QTemporaryDir dir;
    QStringList paths() const
    {
        // The order matters: aNameTakenGetsANumber takes paths().first() as the settings file.
        return {dir.filePath(QStringLiteral("KORVI.INI")), dir.filePath(QStringLiteral("history.jsonl")),
                dir.filePath(QStringLiteral("saved-game.json"))};
    }
    // Files only, sorted by name, so run can compare the result with its own sorted expected list.
    QStringList names() const { return QDir(dir.path()).entryList(QDir::Files, QDir::Name); }
};


} // namespace

class TstSettingsReset : public QObject
{
    Q_OBJECT

private slots:
    void run_data();
    void run();
    void aNameTakenGetsANumber();
    void playerFilesFollowTheXdgFolders();
};

void TstSettingsReset::run_data()
{
    // Which of the three file names are written before the reset; an empty list means none exist.
    QTest::addColumn<QStringList>("present"); // of KORVI.INI, history.jsonl, saved-game.json
    QTest::addColumn<bool>("assumeYes");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<Language>("language");
    // The value run must return: 0 when files were moved or there was nothing to move, 1 when the
    // player did not agree.
    QTest::addColumn<int>("status");
    QTest::addColumn<bool>("moved");
    // A piece the output must contain; an empty string matches any output, so those rows check
    // only status and files.
    QTest::addColumn<QString>("said");

    const QStringList ini{QStringLiteral("KORVI.INI")};
    const QStringList all{QStringLiteral("KORVI.INI"), QStringLiteral("history.jsonl"),
                          QStringLiteral("saved-game.json")};
    // Both y and o are accepted whatever the language, and case does not matter, as the YES and o
    // rows show; a longer answer such as yes please is refused.
    QTest::newRow("yes") << ini << false << "y\n"
                         << Language::English << 0 << true << "Move them aside? [y/N] ";
    QTest::newRow("YES") << ini << false << "YES\n" << Language::English << 0 << true << "";
    QTest::newRow("oui, French") << ini << false << "oui\n"
                                 << Language::French << 0 << true << "Les mettre de côté ? [o/N] ";
    QTest::newRow("o to an English question") << ini << false << "o\n"
                                              << Language::English << 0 << true << "";
    QTest::newRow("no") << ini << false << "n\n" << Language::English << 1 << false << "Nothing was moved.";
    QTest::newRow("just Return") << ini << false << "\n"
                                 << Language::English << 1 << false << "Nothing was moved.";
    // With no input at all the answer counts as no, and the refusal starts on a new line after the
    // prompt because the player never typed Return.
    QTest::newRow("end of input") << ini << false << "" << Language::French << 1 << false
                                  << "[o/N] \nRien n'a été déplacé.";
    QTest::newRow("something else") << ini << false << "yes please\n"
                                    << Language::English << 1 << false << "";
    // With assumeYes the files are listed but no question is printed, which the prompt check in
    // run confirms.
    QTest::newRow("--yes asks nothing")
        << all << true << "" << Language::English << 0 << true << "These files will be moved aside";
    QTest::newRow("all three") << all << false << "y\n" << Language::English << 0 << true << "history.jsonl";
    QTest::newRow("only the history") << QStringList{QStringLiteral("history.jsonl")} << false << "y\n"
                                      << Language::English << 0 << true << "";
    // With no file present the reset succeeds with status 0, moves nothing and asks nothing.
    QTest::newRow("nothing there") << QStringList{} << false << "" << Language::English << 0 << false
                                   << "Nothing to move aside";
}

void TstSettingsReset::run()
{
    QFETCH(QStringList, present);
    QFETCH(bool, assumeYes);
    QFETCH(QString, answer);
    QFETCH(Language, language);
    QFETCH(int, status);
    QFETCH(bool, moved);
    QFETCH(QString, said);

    PlayerFiles files;
    for (const QString& name : present)
        test::writeBytes(files.dir.filePath(name), name.toLatin1() + " contents");

    QString input = answer, output, errors;
    QTextStream in(&input), out(&output), err(&errors);
    QCOMPARE(SettingsReset(files.paths()).run(assumeYes, language, in, out, err, kWhen), status);
    // QTextStream buffers its writes, so both streams are flushed before their strings are read.
    out.flush();
    err.flush();
    QVERIFY2(output.contains(said), qPrintable(output));
    QVERIFY(errors.isEmpty());
    // A [y/N] or [o/N] prompt must appear exactly when the player is asked: not with assumeYes,
    // and not when no file exists.
    QCOMPARE(output.contains(QStringLiteral("[y/N]")) || output.contains(QStringLiteral("[o/N]")),
             !assumeYes && !present.isEmpty());

    // Nothing is ever deleted: every file is still there, under its own name or the dated one,
    // with the same bytes.
    QStringList expected;
    // Expected listing: each seeded file under its dated name if the row moved them, otherwise
    // under its own name.
    for (const QString& name : present)
        expected << (moved ? name + kSuffix : name);
    expected.sort();
    QCOMPARE(files.names(), expected);
    // The seeded contents are found unchanged at the expected name, so a reset only renames and
    // never rewrites or deletes.
    for (const QString& name : present)
        QCOMPARE(test::readBytes(files.dir.filePath(moved ? name + kSuffix : name)),
                 name.toLatin1() + " contents");
}

void TstSettingsReset::aNameTakenGetsANumber()
{
    PlayerFiles files;
    const QString ini = files.paths().first();
    // The dated name and its -2 variant are both taken, so the reset must pick -3 and leave both
    // earlier copies untouched.
    test::writeBytes(ini + kSuffix, "first reset");
    test::writeBytes(ini + kSuffix + QStringLiteral("-2"), "second reset");
    test::writeBytes(ini, "now");

    QString input, output, errors;
    QTextStream in(&input), out(&output), err(&errors);
    QCOMPARE(SettingsReset(files.paths()).run(true, Language::English, in, out, err, kWhen), 0);
    QCOMPARE(test::readBytes(ini + kSuffix), QByteArray("first reset"));
    QCOMPARE(test::readBytes(ini + kSuffix + QStringLiteral("-2")), QByteArray("second reset"));
    QCOMPARE(test::readBytes(ini + kSuffix + QStringLiteral("-3")), QByteArray("now"));
    // The settings file no longer exists under its own name after the move.
    QVERIFY(!QFile::exists(ini));
}

void TstSettingsReset::playerFilesFollowTheXdgFolders()
{
    // With both XDG folders absolute, the settings file goes under the config folder, and the
    // history and saved game go under the data folder, each in a korvi subfolder.
    ScopedVariable config("XDG_CONFIG_HOME", "/tmp/korvi-config");
    ScopedVariable data("XDG_DATA_HOME", "/tmp/korvi-data");
    QCOMPARE(SettingsReset::playerFiles(),
             (QStringList{QStringLiteral("/tmp/korvi-config/korvi/KORVI.INI"),
                          QStringLiteral("/tmp/korvi-data/korvi/history.jsonl"),
                          QStringLiteral("/tmp/korvi-data/korvi/saved-game.json")}));
    // A relative folder is not a valid XDG folder: the home default stands in.
    ScopedVariable relative("XDG_DATA_HOME", "relative/path");
    // A relative XDG_DATA_HOME is ignored for the history path, which falls back to .local/share
    // under the home folder.
    QCOMPARE(SettingsReset::playerFiles().at(1),
             QDir::homePath() + QStringLiteral("/.local/share/korvi/history.jsonl"));
}

// The reset needs no widgets, so a GUI-less application is enough.
QTEST_GUILESS_MAIN(TstSettingsReset)
#include "tst_settingsreset.moc"
