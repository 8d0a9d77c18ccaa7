#include "shell/Main.h"

#include "board/Artwork.h"
#include "board/BoardFonts.h"
#include "shell/Resolution.h"
#include "shell/StartupProbe.h"

#include <QApplication>
#include <QIcon>

namespace korvi {

int Main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Korvi"));
    QApplication::setDesktopFileName(QStringLiteral("korvi"));
    installFontSubstitutions();
    QApplication::setWindowIcon(QIcon(art::appIcon(64)));
    installStartupProbe({QStringLiteral("FrmNormal"), QStringLiteral("FrmLow")});

    Resolution resolution;
    resolution.Form_Load();
    resolution.Main();
    return app.exec();
}

} // namespace korvi
