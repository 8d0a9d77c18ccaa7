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
    // Decided before Qt starts. Help, version, reset and a mistake on the command line are
    // answered on the terminal and open no window: no QApplication is made for them, so they work
    // where there is no display, and asking for help leaves no settings file behind.
    CommandLine commandLine(CommandLine::savedLanguage());
    commandLine.parse(CommandLine::programArguments(argc, argv));
    if (const std::optional<int> status = commandLine.answer()) return *status;

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvi"));
    QApplication::setApplicationVersion(QStringLiteral(KORVI_VERSION));
    QApplication::setDesktopFileName(QStringLiteral("korvi"));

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
