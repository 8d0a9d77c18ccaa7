/*
 * Tests CommandLine, which decides the run from the program's arguments. parse turns a list whose
 * first entry is the program into a request (play, help, version, reset or error), an optional
 * seed and board, a message and a warning. answer writes that message to the given streams and
 * returns an exit status, or nothing when the game should start. savedLanguage reads the language
 * from a settings file, and programArguments turns raw argv into the list parse takes, with Qt's
 * options taken out. The seed environment variable is set for each test through
 * ScopedSeedVariable, so rows do not depend on the environment.
 */
#include "common/FileBytes.h"
#include "common/ScopedSeedVariable.h"
#include "scores/SettingsFile.h"
#include "shell/CommandLine.h"
#include "shell/Version.h"

#include <QTemporaryDir>
#include <QTest>
#include <QTextStream>

using namespace korvi;
using Request = CommandLine::Request;
using Seed = std::optional<std::uint64_t>;
using Board = std::optional<BoardKind>;

// The aliases are std::optional types; declaring them and the enums as metatypes lets them travel
// through QTest columns and QFETCH.
Q_DECLARE_METATYPE(Request)
Q_DECLARE_METATYPE(Seed)
Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(Language)

namespace {

using test::ScopedSeedVariable;

// The program name is put first, the way argv carries it, because parse expects the program before
// the arguments.
QStringList withProgram(const QStringList& arguments)
{
    return QStringList{QStringLiteral("korvi")} + arguments;
}

} // namespace

class TstCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void parse_data();
    void parse();
    void errorsInBothLanguages_data();
    void errorsInBothLanguages();
    void seedOptionAndVariable_data();
    void seedOptionAndVariable();
    void answer_data();
    void answer();
    void savedLanguage_data();
    void savedLanguage();
    void qtOptionsTakenOut_data();
    void qtOptionsTakenOut();
};

void TstCommandLine::parse_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Request>("request");
    QTest::addColumn<Seed>("seed");
    QTest::addColumn<Board>("board");
    QTest::addColumn<QString>("message"); // a part of it, English

    // Default-constructed optionals stand for no seed and no board given.
    const Seed none;
    const Board any;
    // An empty expected message passes any message, since every string contains the empty one, so
    // play rows only check the other columns.
    QTest::newRow("nothing") << QStringList{} << Request::Play << none << any << "";
    QTest::newRow("--help") << QStringList{"--help"} << Request::Help << none << any
                            << "Usage: korvi [options]";
    QTest::newRow("-h") << QStringList{"-h"} << Request::Help << none << any << "--board <normal|compact>";
    QTest::newRow("-?") << QStringList{"-?"} << Request::Help << none << any << "--reset";
    // Help still keeps the seed parsed before it: Seed(5) is compared because the request is not
    // an error.
    QTest::newRow("help wins over a game")
        << QStringList{"--seed", "5", "--help"} << Request::Help << Seed(5) << any << "Usage:";
    QTest::newRow("--version") << QStringList{"--version"} << Request::Version << none << any
                               << "korvi " KORVI_VERSION "\n";
    QTest::newRow("-v") << QStringList{"-v"} << Request::Version << none << any << "korvi " KORVI_VERSION;
    QTest::newRow("--seed N") << QStringList{"--seed", "42"} << Request::Play << Seed(42) << any << "";
    QTest::newRow("--seed=N") << QStringList{"--seed=42"} << Request::Play << Seed(42) << any << "";
    QTest::newRow("-seed N") << QStringList{"-seed", "7"} << Request::Play << Seed(7) << any << "";
    QTest::newRow("--seed 0") << QStringList{"--seed", "0"} << Request::Play << Seed(0) << any << "";
    // 18446744073709551615 is 2^64 − 1, the largest accepted seed; the too-large row below uses
    // 2^64, one past it.
    QTest::newRow("--seed largest") << QStringList{"--seed", "18446744073709551615"} << Request::Play
                                    << Seed(18446744073709551615ull) << any << "";
    // 4294967297 is 2^32 + 1; a value cut to 32 bits would read as 1, so this row shows the full
    // 64 bits are kept.
    QTest::newRow("--seed past 32 bits")
        << QStringList{"--seed", "4294967297"} << Request::Play << Seed(4294967297ull) << any << "";
    QTest::newRow("--seed too large")
        << QStringList{"--seed", "18446744073709551616"} << Request::Error << none << any
        << "korvi: '--seed 18446744073709551616': the number goes from 0";
    QTest::newRow("--seed negative") << QStringList{"--seed", "-1"} << Request::Error << none << any
                                     << "'--seed -1'";
    QTest::newRow("--seed word") << QStringList{"--seed", "abc"} << Request::Error << none << any
                                 << "'--seed abc'";
    // An empty joined value is a bad number, quoted as '--seed ', unlike a bare --seed, which gets
    // the missing-value message.
    QTest::newRow("--seed empty") << QStringList{"--seed="} << Request::Error << none << any << "'--seed '";
    QTest::newRow("--seed without value")
        << QStringList{"--seed"} << Request::Error << none << any << "korvi: '--seed' needs a value.";
    QTest::newRow("--board normal") << QStringList{"--board", "normal"} << Request::Play << none
                                    << Board(BoardKind::Normal) << "";
    QTest::newRow("--board compact") << QStringList{"--board=compact"} << Request::Play << none
                                     << Board(BoardKind::Compact) << "";
    QTest::newRow("--board in capitals")
        << QStringList{"--board", "COMPACT"} << Request::Play << none << Board(BoardKind::Compact) << "";
    QTest::newRow("--board bad") << QStringList{"--board", "square"} << Request::Error << none << any
                                 << "korvi: '--board square': the board is normal or compact.";
    QTest::newRow("--board without value")
        << QStringList{"--board"} << Request::Error << none << any << "'--board' needs a value";
    QTest::newRow("seed and board") << QStringList{"--board", "compact", "--seed", "9"} << Request::Play
                                    << Seed(9) << Board(BoardKind::Compact) << "";
    QTest::newRow("--reset") << QStringList{"--reset"} << Request::Reset << none << any << "";
    // The order of --yes and --reset does not matter.
    QTest::newRow("--reset --yes") << QStringList{"--yes", "--reset"} << Request::Reset << none << any << "";
    QTest::newRow("--yes alone") << QStringList{"--yes"} << Request::Error << none << any
                                 << "'--yes' only goes with '--reset'";
    QTest::newRow("unknown long option") << QStringList{"--bogus"} << Request::Error << none << any
                                         << "korvi: unknown option '--bogus'.\nTry 'korvi --help'";
    QTest::newRow("unknown single dash")
        << QStringList{"-x"} << Request::Error << none << any << "unknown option '-x'";
    QTest::newRow("unknown with value")
        << QStringList{"--colour=red"} << Request::Error << none << any << "unknown option '--colour'";
    // Flags given a joined value are refused, and the message names the option without the value.
    QTest::newRow("value on a flag") << QStringList{"--help=yes"} << Request::Error << none << any
                                     << "korvi: '--help' takes no value.";
    QTest::newRow("value on --version") << QStringList{"--version=x"} << Request::Error << none << any
                                        << "korvi: '--version' takes no value.";
    QTest::newRow("value on -v") << QStringList{"-v=x"} << Request::Error << none << any
                                 << "korvi: '-v' takes no value.";
    QTest::newRow("value on --reset")
        << QStringList{"--reset=now"} << Request::Error << none << any << "korvi: '--reset' takes no value.";
    // --reset accepts no positional argument after it.
    QTest::newRow("argument after --reset") << QStringList{"--reset", "extra"} << Request::Error << none
                                            << any << "korvi: unexpected argument 'extra'.";
    QTest::newRow("stray argument") << QStringList{"game.sav"} << Request::Error << none << any
                                    << "korvi: unexpected argument 'game.sav'.";
    // An error wins over help in either order, while help wins over a game request.
    QTest::newRow("error wins over help")
        << QStringList{"--help", "--bogus"} << Request::Error << none << any << "unknown option '--bogus'";
}

void TstCommandLine::parse()
{
    QFETCH(QStringList, arguments);
    QFETCH(Request, request);
    QFETCH(Seed, seed);
    QFETCH(Board, board);
    QFETCH(QString, message);

    // The seed variable is held at a null value, which the "neither" row shows gives no seed and
    // no warning, so the seed compared here comes only from the arguments.
    ScopedSeedVariable unset{QByteArray()};
    CommandLine commandLine(Language::English);
    commandLine.parse(withProgram(arguments));
    QCOMPARE(commandLine.request(), request);
    // Seed and board are compared only outside errors, since the error rows make no claim about
    // them.
    if (request != Request::Error) {
        QCOMPARE(commandLine.seed(), seed);
        QCOMPARE(commandLine.board(), board);
    }
    QVERIFY2(commandLine.message().contains(message), qPrintable(commandLine.message()));
    if (request == Request::Error) {
        // One line saying what is wrong, one pointing to the help.
        QCOMPARE(commandLine.message().count(u'\n'), 2);
        QVERIFY(commandLine.message().endsWith(QStringLiteral("Try 'korvi --help' for more information.\n")));
    }
    // No row here gets a warning: a warning comes from the seed variable, which is held null.
    QVERIFY(commandLine.warning().isEmpty());
}

void TstCommandLine::errorsInBothLanguages_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<Language>("language");
    QTest::addColumn<QString>("message");
    QTest::newRow("help, French") << QStringList{"--help"} << Language::French
                                  << QStringLiteral("Utilisation : korvi [options]");
    QTest::newRow("help, English") << QStringList{"--help"} << Language::English
                                   << QStringLiteral("Usage: korvi [options]");
    QTest::newRow("unknown, French") << QStringList{"--bogus"} << Language::French
                                     << QStringLiteral("korvi : option inconnue « --bogus ».\n"
                                                       "Essayez « korvi --help » pour en savoir plus.\n");
    QTest::newRow("unknown, English") << QStringList{"--bogus"} << Language::English
                                      << QStringLiteral("korvi: unknown option '--bogus'.\n"
                                                        "Try 'korvi --help' for more information.\n");
    QTest::newRow("seed, French") << QStringList{"--seed", "x"} << Language::French
                                  << QStringLiteral("korvi : « --seed x » : le nombre va de 0 à "
                                                    "18446744073709551615.\n");
    QTest::newRow("board, French") << QStringList{"--board", "x"} << Language::French
                                   << QStringLiteral(
                                          "korvi : « --board x » : le plateau est normal ou compact.\n");
    QTest::newRow("missing value, French")
        << QStringList{"--seed"} << Language::French
        << QStringLiteral("korvi : il manque une valeur après « --seed ».\n");
    QTest::newRow("version, French") << QStringList{"--version"} << Language::French
                                     << QStringLiteral("korvi " KORVI_VERSION "\n");
}

void TstCommandLine::errorsInBothLanguages()
{
    QFETCH(QStringList, arguments);
    QFETCH(Language, language);
    QFETCH(QString, message);
    CommandLine commandLine(language);
    commandLine.parse(withProgram(arguments));
    // startsWith makes the whole expected prefix match exactly, including the French spaces before
    // colons and the guillemets.
    QVERIFY2(commandLine.message().startsWith(message), qPrintable(commandLine.message()));
}

// The option wins over the variable; a variable that is no number is reported, and the game
// goes on with a seed from the device. An option that is no number stops the run even when the
// variable holds a good one.
void TstCommandLine::seedOptionAndVariable_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<Request>("request");
    QTest::addColumn<Seed>("seed");
    QTest::addColumn<QString>("warning");

    QTest::newRow("variable only") << QStringList{} << QByteArray("77") << Request::Play << Seed(77) << "";
    QTest::newRow("variable past 32 bits")
        << QStringList{} << QByteArray("4294967297") << Request::Play << Seed(4294967297ull) << "";
    QTest::newRow("option wins") << QStringList{"--seed", "5"} << QByteArray("77") << Request::Play << Seed(5)
                                 << "";
    QTest::newRow("option wins over a bad variable")
        << QStringList{"--seed", "5"} << QByteArray("abc") << Request::Play << Seed(5) << "";
    // A bad option stops the run, and the variable's good value is not used in its place: the seed
    // stays empty.
    QTest::newRow("bad option, good variable")
        << QStringList{"--seed", "abc"} << QByteArray("77") << Request::Error << Seed() << "";
    QTest::newRow("bad variable")
        << QStringList{} << QByteArray("abc") << Request::Play << Seed()
        << "korvi: KORVI_SEED='abc' is not a number from 0 to 18446744073709551615; "
           "the game uses a random seed.\n";
    // A blank variable counts as unset: no seed and no warning, unlike "abc", which is reported.
    QTest::newRow("blank variable") << QStringList{} << QByteArray(" ") << Request::Play << Seed() << "";
    QTest::newRow("neither") << QStringList{} << QByteArray() << Request::Play << Seed() << "";
}

void TstCommandLine::seedOptionAndVariable()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, variable);
    QFETCH(Request, request);
    QFETCH(Seed, seed);
    QFETCH(QString, warning);

    ScopedSeedVariable scoped(variable);
    CommandLine commandLine(Language::English);
    commandLine.parse(withProgram(arguments));
    QCOMPARE(commandLine.request(), request);
    QCOMPARE(commandLine.seed(), seed);
    QCOMPARE(commandLine.warning(), warning);
}

void TstCommandLine::answer_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("variable");
    QTest::addColumn<int>("status"); // -1: the game starts
    QTest::addColumn<QString>("out");
    QTest::addColumn<QString>("err");

    QTest::newRow("help") << QStringList{"--help"} << QByteArray() << 0 << "Usage: korvi"
                          << "";
    QTest::newRow("version") << QStringList{"--version"} << QByteArray() << 0 << "korvi " KORVI_VERSION << "";
    QTest::newRow("error") << QStringList{"--board", "x"} << QByteArray() << 2 << ""
                           << "'--board x'";
    QTest::newRow("game") << QStringList{"--seed", "3"} << QByteArray() << -1 << ""
                          << "";
    QTest::newRow("game with a bad variable") << QStringList{} << QByteArray("abc") << -1 << ""
                                              << "KORVI_SEED='abc'";
}

void TstCommandLine::answer()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, variable);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    ScopedSeedVariable scoped(variable);
    CommandLine commandLine(Language::English);
    commandLine.parse(withProgram(arguments));
    QString input, output, errors;
    QTextStream in(&input), outStream(&output), errStream(&errors);
    // answer gives no value when the game should start; value_or(-1) maps that to the -1 used in
    // the rows, while help and version give 0 and an error gives 2.
    const std::optional<int> answered = commandLine.answer(in, outStream, errStream);
    // The streams buffer their text, so the strings are filled only after the flushes.
    outStream.flush();
    errStream.flush();
    QCOMPARE(answered.value_or(-1), status);
    // An empty expectation means nothing may be written to that stream; otherwise output must
    // start with the text and errors must contain it.
    QVERIFY2(out.isEmpty() ? output.isEmpty() : output.startsWith(out), qPrintable(output));
    QVERIFY2(err.isEmpty() ? errors.isEmpty() : errors.contains(err), qPrintable(errors));
}

void TstCommandLine::savedLanguage_data()
{
    QTest::addColumn<QByteArray>("file"); // null: no settings file
    QTest::addColumn<Language>("language");
    // With no file at all the language is English, while a file without a readable language gives
    // French.
    QTest::newRow("no file") << QByteArray() << Language::English;
    // Per these rows, Langue=0 reads as French and 1 as English; the file uses CRLF line ends.
    QTest::newRow("French saved") << QByteArray("[Options]\r\nLangue=0\r\n") << Language::French;
    QTest::newRow("English saved") << QByteArray("[Options]\r\nLangue=1\r\n") << Language::English;
    // A file without a readable language has the first-run language, as the game shows it.
    QTest::newRow("no language key") << QByteArray("[Options]\r\nChrono=0\r\n") << Language::French;
    QTest::newRow("damaged language") << QByteArray("[Options]\r\nLangue=9\r\n") << Language::French;
}

void TstCommandLine::savedLanguage()
{
    QFETCH(QByteArray, file);
    QFETCH(Language, language);
    QTemporaryDir dir;
    // The file lives in a temporary directory, so no settings file outside the test is read or
    // written.
    const QString path = dir.filePath(QStringLiteral("KORVI.INI"));
    // A null byte array means no file is written, so the no-file row really has none.
    if (!file.isNull()) test::writeBytes(path, file);
    QCOMPARE(CommandLine::savedLanguage(path), language);
    // Reading the language never writes: asking for help leaves no file and changes none.
    QCOMPARE(QFile::exists(path), !file.isNull());
    if (!file.isNull()) QCOMPARE(test::readBytes(path), file);
}

// The run is decided from main's own arguments, before Qt starts, so Korvi takes Qt's options out
// itself, as QApplication does: with its value after it whatever that looks like, in both
// spellings, wherever it stands.
void TstCommandLine::qtOptionsTakenOut_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("kept"); // after the program
    QTest::addColumn<Request>("request");

    QTest::newRow("nothing") << QStringList{} << QStringList{} << Request::Play;
    QTest::newRow("help") << QStringList{"--help"} << QStringList{"--help"} << Request::Help;
    // -platform takes xcb as its value, and both are removed, while -h is kept and asks for help.
    QTest::newRow("-h among Qt options")
        << QStringList{"-platform", "xcb", "-h"} << QStringList{"-h"} << Request::Help;
    QTest::newRow("version") << QStringList{"-v"} << QStringList{"-v"} << Request::Version;
    QTest::newRow("reset") << QStringList{"--reset", "--yes"} << QStringList{"--reset", "--yes"}
                           << Request::Reset;
    QTest::newRow("a game") << QStringList{"--seed", "4", "--board", "compact"}
                            << QStringList{"--seed", "4", "--board", "compact"} << Request::Play;
    QTest::newRow("a game among Qt options")
        << QStringList{"-style", "Fusion", "--seed", "4", "-reverse", "--board", "compact"}
        << QStringList{"--seed", "4", "--board", "compact"} << Request::Play;
    // A stray argument: answered on the terminal as an error, not taken for help.
    QTest::newRow("--help after --") << QStringList{"--", "--help"} << QStringList{"--", "--help"}
                                     << Request::Error;
    // The two-dash spellings of Qt's options are taken out too, values included.
    QTest::newRow("two dashes") << QStringList{"--platform", "offscreen", "--style", "Fusion", "--reverse"}
                                << QStringList{} << Request::Play;
    // The joined spelling with '=' is taken out for these options in one piece.
    QTest::newRow("joined values") << QStringList{"-style=Fusion", "--stylesheet=k.qss",
                                                  "-qmljsdebugger=port:1"}
                                   << QStringList{} << Request::Play;
    // -qwindowtitle takes the next argument as its value even though "--help" looks like an
    // option, so no help is asked for.
    QTest::newRow("a value that looks like an option")
        << QStringList{"-qwindowtitle", "--help"} << QStringList{} << Request::Play;
    QTest::newRow("X11's own") << QStringList{"-display", ":1", "-geometry", "+0+0", "-name", "k", "-nograb"}
                               << QStringList{} << Request::Play;
    // Qt options are taken out even after "--", which itself stays.
    QTest::newRow("taken out after --")
        << QStringList{"--", "-reverse"} << QStringList{"--"} << Request::Play;
    QTest::newRow("Qt option beside a wrong one")
        << QStringList{"-reverse", "--bogus"} << QStringList{"--bogus"} << Request::Error;
    // -style at the end has no value, so it is not taken out and parse reports it as an error.
    QTest::newRow("value option with nothing after it")
        << QStringList{"--seed", "4", "-style"} << QStringList{"--seed", "4", "-style"} << Request::Error;
    // -style=Fusion is taken out, yet -platform=xcb is kept and becomes an error, so the joined
    // spelling holds only for some options.
    QTest::newRow("-platform=name is not Qt's spelling")
        << QStringList{"-platform=xcb"} << QStringList{"-platform=xcb"} << Request::Error;
    // -reverse is a flag, so "extra" is not taken as its value and stays as a stray argument.
    QTest::newRow("a flag does not take the next argument")
        << QStringList{"-reverse", "extra"} << QStringList{"extra"} << Request::Error;
}

void TstCommandLine::qtOptionsTakenOut()
{
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, kept);
    QFETCH(Request, request);
    // storage owns the bytes for the whole test; pointers into it are taken only after it is
    // filled, so argv stays valid.
    std::vector<QByteArray> storage{QByteArray("korvi")};
    for (const QString& argument : arguments)
        storage.push_back(argument.toLocal8Bit());
    std::vector<char*> argv;
    for (QByteArray& argument : storage)
        argv.push_back(argument.data());

    ScopedSeedVariable unset{QByteArray()};
    // The result starts with the program name, so it is compared against withProgram(kept).
    const QStringList read = CommandLine::programArguments(int(argv.size()), argv.data());
    QCOMPARE(read, withProgram(kept));
    CommandLine commandLine(Language::English);
    // parse gets what programArguments read, so the request is decided after Qt's options are
    // gone, as main does.
    commandLine.parse(read);
    QCOMPARE(commandLine.request(), request);
}

// QTEST_GUILESS_MAIN runs the tests without a GUI application, since nothing here needs windows.
QTEST_GUILESS_MAIN(TstCommandLine)
#include "tst_commandline.moc"
