#include "shell/Main.h"

#include "board/Artwork.h"
#include "board/BoardFonts.h"
#include "platform/Random.h"
#include "shell/CommandLine.h"
#include "shell/Resolution.h"
#include "shell/StartupProbe.h"
#include "shell/Version.h"

#include <QApplication>
#include <QIcon>

namespace korvi {

int Main(int argc, char* argv[])
{
    // Help, version and reset answer on the terminal: they must work where there is no display.
    if (CommandLine::answersOnTerminal(argc, argv) && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvi"));
    QApplication::setApplicationVersion(QStringLiteral(KORVI_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("korvi"));

    // Before anything writes the settings: asking for help leaves no settings file behind.
    CommandLine commandLine(CommandLine::savedLanguage());
    commandLine.parse(QCoreApplication::arguments());
    if (const std::optional<int> status = commandLine.answer()) return *status;

    installFontSubstitutions();
    QApplication::setWindowIcon(QIcon(art::appIcon(64)));
    installStartupProbe({QStringLiteral("FrmNormal"), QStringLiteral("FrmLow")});

    const std::unique_ptr<RandomSource> random = MersenneRandom::fromSeed(commandLine.seed());
    Resolution::Options options;
    options.random = random.get();
    options.board = commandLine.board();
    Resolution resolution(std::move(options));
    resolution.Form_Load();
    resolution.Main();
    return app.exec();
}

} // namespace korvi
