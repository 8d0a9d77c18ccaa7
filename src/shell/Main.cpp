#include "shell/Main.h"

#include <QApplication>
#include <QLabel>

namespace korvi {

int Main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    app.setApplicationName(QStringLiteral("Korvi"));
    // Placeholder until the board windows exist.
    QLabel label(QStringLiteral("Korvi"));
    label.resize(350, 674);
    label.show();
    return app.exec();
}

} // namespace korvi
