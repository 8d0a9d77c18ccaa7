#include "shell/CommandLine.h"

#include "platform/Random.h"
#include "scores/SettingsFile.h"
#include "shell/SettingsReset.h"
#include "shell/TerminalTexts.h"

#include <QCommandLineParser>
#include <QTextStream>
#include <cstdio>

namespace korvi {

namespace {

const QString kSeed = QStringLiteral("seed");
const QString kBoard = QStringLiteral("board");
const QString kReset = QStringLiteral("reset");
const QString kYes = QStringLiteral("yes");

// The options Qt 6 takes out of the command line on Linux: QGuiApplication's, QApplication's and
// the X11 platform's. X11 takes its own out only when it runs, but they mean nothing to Korvi.
const QStringList kQtValueOptions =
    QStringLiteral("-platform -platformpluginpath -platformtheme -plugin -qwindowgeometry -qwindowtitle "
                   "-qwindowicon -session -style -stylesheet -qmljsdebugger "
                   "-display -geometry -title -icon -name -visual")
        .split(u' ');
// These are also taken out with their value after "=" (-style=Fusion).
const QStringList kQtJoinedOptions = QStringLiteral("-style -stylesheet -qmljsdebugger").split(u' ');
const QStringList kQtFlags =
    QStringLiteral("-reverse -testability -widgetcount -qdevel -qdebug -nograb -dograb").split(u' ');

// The option's name without its dashes or its "=value".
QString optionName(const QString& argument)
{
    QString name = argument;
    while (name.startsWith(u'-'))
        name.remove(0, 1);
    return name.section(u'=', 0, 0);
}

// The argument as the player typed it for an option name the parser reports.
QString spelling(const QStringList& arguments, const QString& name)
{
    for (const QString& argument : arguments.mid(1)) {
        if (argument == QLatin1String("--")) break;
        if (argument.startsWith(u'-') && optionName(argument) == name) return argument.section(u'=', 0, 0);
    }
    return QStringLiteral("--") + name;
}

} // namespace

Language CommandLine::savedLanguage()
{
    return savedLanguage(SettingsFile::defaultPath());
}

Language CommandLine::savedLanguage(const QString& settingsPath)
{
    const SettingsFile settings(settingsPath);
    if (!settings.exists()) return Language::English;
    LiveSettings saved;
    settings.readOptions(saved);
    return saved.language();
}

QStringList CommandLine::programArguments(int argc, char* argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return withoutQtOptions(arguments);
}

QStringList CommandLine::withoutQtOptions(const QStringList& arguments)
{
    QStringList kept = arguments.mid(0, 1);
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString& argument = arguments.at(i);
        // Qt reads "--style" as "-style", and takes its options out even after "--".
        const QString name = argument.startsWith(QLatin1String("--")) ? argument.mid(1) : argument;
        if (kQtFlags.contains(name) ||
            (name.contains(u'=') && kQtJoinedOptions.contains(name.section(u'=', 0, 0))))
            continue;
        // Followed by its value; one with nothing after it stays and is reported as unknown.
        if (kQtValueOptions.contains(name) && i + 1 < arguments.size()) {
            ++i;
            continue;
        }
        kept << argument;
    }
    return kept;
}

CommandLine::CommandLine(Language language) : m_language(language) {}

void CommandLine::fail(const QString& text)
{
    m_request = Request::Error;
    m_message = text + terminal::helpHint(m_language);
}

void CommandLine::parse(const QStringList& arguments)
{
    *this = CommandLine(m_language);

    QCommandLineParser parser;
    // "-seed 5" reads as "--seed 5", the way Qt's own single-dash options read.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    const QCommandLineOption help(
        QStringList{QStringLiteral("h"), QStringLiteral("help"), QStringLiteral("?")});
    const QCommandLineOption version(QStringList{QStringLiteral("v"), QStringLiteral("version")});
    const QCommandLineOption seed(kSeed, QString(), QStringLiteral("number"));
    const QCommandLineOption board(kBoard, QString(), QStringLiteral("kind"));
    parser.addOptions({help, version, seed, board, QCommandLineOption(kReset), QCommandLineOption(kYes)});

    if (!parser.parse(arguments)) {
        if (!parser.unknownOptionNames().isEmpty()) {
            fail(terminal::unknownOption(m_language,
                                         spelling(arguments, parser.unknownOptionNames().first())));
            return;
        }
        for (const QString& argument : arguments.mid(1)) {
            const QString name = optionName(argument);
            if (argument.startsWith(u'-') && argument.contains(u'=') && name != kSeed && name != kBoard) {
                fail(terminal::unexpectedValue(m_language, spelling(arguments, name)));
                return;
            }
        }
        // What is left is a value option at the very end, with nothing after it.
        fail(terminal::missingValue(m_language, arguments.isEmpty() ? QString() : arguments.last()));
        return;
    }
    if (!parser.positionalArguments().isEmpty()) {
        fail(terminal::unexpectedArgument(m_language, parser.positionalArguments().first()));
        return;
    }

    if (parser.isSet(seed)) {
        const QString text = parser.value(seed);
        m_seed = parseSeed(text);
        if (!m_seed) {
            fail(terminal::badSeed(m_language, text));
            return;
        }
    }
    if (parser.isSet(board)) {
        const QString text = parser.value(board);
        if (text.compare(QLatin1String("normal"), Qt::CaseInsensitive) == 0) {
            m_board = BoardKind::Normal;
        } else if (text.compare(QLatin1String("compact"), Qt::CaseInsensitive) == 0) {
            m_board = BoardKind::Compact;
        } else {
            fail(terminal::badBoard(m_language, text));
            return;
        }
    }
    m_yes = parser.isSet(kYes);
    if (m_yes && !parser.isSet(kReset)) {
        fail(terminal::yesWithoutReset(m_language));
        return;
    }

    if (parser.isSet(help)) {
        m_request = Request::Help;
        m_message = terminal::help(m_language);
    } else if (parser.isSet(version)) {
        m_request = Request::Version;
        m_message = terminal::version();
    } else if (parser.isSet(kReset)) {
        m_request = Request::Reset;
    } else if (!m_seed) {
        // The option wins over the variable: the variable is only read without it.
        const EnvironmentSeed variable = EnvironmentSeed::read();
        m_seed = variable.seed;
        if (!variable.rejected.isEmpty())
            m_warning = terminal::badSeedVariable(m_language, variable.rejected);
    }
}

std::optional<int> CommandLine::answer(QTextStream& in, QTextStream& out, QTextStream& err) const
{
    switch (m_request) {
    case Request::Help:
    case Request::Version:
        out << m_message;
        return 0;
    case Request::Error:
        err << m_message;
        return 2;
    case Request::Reset:
        return SettingsReset().run(m_yes, m_language, in, out, err);
    case Request::Play:
        break;
    }
    err << m_warning;
    return std::nullopt;
}

std::optional<int> CommandLine::answer() const
{
    QTextStream in(stdin);
    QTextStream out(stdout);
    QTextStream err(stderr);
    return answer(in, out, err);
}

} // namespace korvi
